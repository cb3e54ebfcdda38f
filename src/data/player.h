#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/game_data.h"
#include "data/resources_amount.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace hearthward {

enum class ResourcesChange { Gain, Loss };

/// The game's one way to the player: the wallet of the running level, the selected profile's progress, the
/// settings and the list of profiles. Nothing reaches the disk until `Save`.
class Player {
public:
    static constexpr int MAX_IDS = 6;
    static constexpr int MIN_LEVEL = 1;
    static constexpr int MAX_LEVEL = PlayerData::kLevels;
    static constexpr int MAX_STARS = PlayerData::kMaxStars;
    static constexpr int MAX_COMICS = PlayerData::kComics;

    // The last level of each world.
    static constexpr int level_world1 = 10;
    static constexpr int level_world2 = 20;
    static constexpr int level_world3 = 39;
    static constexpr int level_world4 = 50;
    static constexpr int level_world5 = 60;

    /// The trophies that only the collector's edition has.
    static constexpr std::array collectedAchievements{
        AchievementType::Expert04, AchievementType::ManOfTheCentury, AchievementType::ConnoisseurOfAntiques};

    static Player& I();
    static Player& Instance() { return I(); }

    Player();

    void Load();
    void Save();

    /// True the first time it is asked after the save file could not be opened, so that the player is told
    /// once that nothing will be saved.
    bool TakeCannotOpenNotice();

    ResourcesAmount& ResourcesHave() { return resourcesHave; }
    void SetResourcesHave(const ResourcesAmount& amount) { resourcesHave = amount; }

    /// With a position other than the origin, the amount is shown rising there.
    void AddResources(ResourcesAmount resources, std::optional<Vec3> position = {});

    /// Always succeeds, below zero if need be: whether a job can be paid is checked before it is queued.
    bool DecreaseResources(ResourcesAmount resources, std::optional<Vec3> position = {});

    int FiremanReserved() const { return firemanReserved; }
    void SetFiremanReserved(int count) { firemanReserved = count; }

    const std::string& NextScene() const { return nextScene; }
    void SetNextScene(std::string name) { nextScene = std::move(name); }

    int CurrentLevel() { return Profile().currentLevel; }

    /// Also unlocks the level.
    void SetCurrentLevel(int level);

    int MaxAvailableLevel() { return Profile().maxAvailableLevel; }

    /// Never lowers it.
    void SetMaxAvailableLevel(int level);

    // The selected profile's own arrays, to be changed in place and not kept.
    PlayerData::Stars& levelStars() { return Profile().levelStars; }
    PlayerData::Achievements& achievements() { return Profile().achievements; }
    PlayerData::Comics& comicsShowed() { return Profile().comicsShowed; }

    bool TutorialEnabled() { return Profile().tutorialEnabled; }
    void SetTutorialEnabled(bool enabled);

    /// Keeps `currStarsAmount` if it betters the current level's stars, and saves.
    void SaveLevelData();

    // Volumes run from 0 to 100. Unmuting sets 100.
    int MusicVolume() const { return data.musicVolume; }
    void SetMusicVolume(int volume);
    int SoundVolume() const { return data.soundVolume; }
    void SetSoundVolume(int volume);
    bool IsMuteMusic() const { return data.musicVolume == 0; }
    void SetIsMuteMusic(bool mute) { SetMusicVolume(mute ? 0 : GameData::kMaxVolume); }
    bool IsMuteSound() const { return data.soundVolume == 0; }
    void SetIsMuteSound(bool mute) { SetSoundVolume(mute ? 0 : GameData::kMaxVolume); }

    /// Expert mode: the level clock runs and trophies are earned.
    bool HighComplexity() const { return data.highComplexity; }
    void SetHighComplexity(bool expert) { data.highComplexity = expert; }

    // A phone ignores changes to these two.
    bool Fullscreen() const { return data.fullscreen; }
    void SetFullscreen(bool fullscreen);
    bool SystemCursor() const { return data.systemCursor; }
    void SetSystemCursor(bool systemCursor);

    bool HaveProfiles() const { return !data.ids.empty(); }
    std::vector<std::string> Ids() const { return data.ids.Names(); }
    ProfileMap& currentIDS() { return data.ids; }

    /// When the stored name is not a profile's, the newest profile becomes the selected one.
    const std::string& SelectedId();
    void SetSelectedId(std::string name);
    void SelectPlayer(std::string name) { SetSelectedId(std::move(name)); }

    /// Makes a profile, selects it and saves.
    void AddPlayer(const std::string& name);

    /// Removes the selected profile and selects the newest that is left.
    void DeletePlayer();

    // Of the running level, and never saved.
    int snow = 0;
    int currStarsAmount = 0;

    Event<const ResourcesAmount&> event_resourcesAmountChanged;

    /// An amount was gained or spent at a place on the map. The level shows it there.
    Event<const ResourcesAmount&, Vec3, ResourcesChange> event_resourcesEffect;

    Event<const std::string&> event_selectedIdChanged;
    Event<> event_sound_volume_changed;
    Event<> event_music_volume_changed;
    Event<> event_tutorial_enabled_changed;

private:
    PlayerData& Profile();
    void Announce(const ResourcesAmount& resources, std::optional<Vec3> position, ResourcesChange change);

    GameData& data;
    PlayerData guest;  // Stands in while there is no profile.
    ResourcesAmount resourcesHave;
    int firemanReserved = 0;
    std::string nextScene = "Game_temp";
};

}  // namespace hearthward
