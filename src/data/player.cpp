/*
 * Works on the saved data in memory: `data` refers straight into PlayerProfile, and events tell
 * listeners about the wallet, volumes, selection and tutorial switch. Progress goes through
 * Profile, which looks up the selected name on each call, so a new selection redirects level, star
 * and tutorial calls at once. The wallet lies outside `data`, so Save does not write it.
 */
#include "data/player.h"

#include <algorithm>

#include "data/player_profile.h"
#include "engine/core/per_engine.h"
#include "engine/engine.h"
#include "platform/platform.h"

namespace hearthward {

Player& Player::I() {
    return PerEngine<Player>();
}

// The store has read the file when it was made, so it is not read again: each of its flaws is named once.
Player::Player() : data(PlayerProfile::I().data) {
    SetFullscreen(data.fullscreen);
}

void Player::Load() {
    PlayerProfile::I().Load();
    // Load assigns into the same GameData object, so the reference `data` stays valid, and the
    // display then follows the loaded flag.
    SetFullscreen(data.fullscreen);
}

void Player::Save() {
    PlayerProfile::I().Save();
}

bool Player::TakeCannotOpenNotice() {
    return PlayerProfile::I().TakeCannotOpenNotice();
}

void Player::AddResources(ResourcesAmount resources, std::optional<Vec3> position) {
    resourcesHave.AddResources(resources);
    Announce(resources, position, ResourcesChange::Gain);
}

bool Player::DecreaseResources(ResourcesAmount resources, std::optional<Vec3> position) {
    resourcesHave.DecreaseResources(resources, true);
    Announce(resources, position, ResourcesChange::Loss);
    return true;
}

void Player::Announce(const ResourcesAmount& resources, std::optional<Vec3> position,
                      ResourcesChange change) {
    event_resourcesAmountChanged.Raise(resourcesHave);
    if (position && !Approximately(*position, Vec3(0)))
        event_resourcesEffect.Raise(resources, *position, change);
}

void Player::SetCurrentLevel(int level) {
    Profile().currentLevel = std::clamp(level, MIN_LEVEL, MAX_LEVEL);
    SetMaxAvailableLevel(level);
}

void Player::SetMaxAvailableLevel(int level) {
    // The present maximum is the lower bound: with 12 unlocked, a request for 5 gives 12.
    Profile().maxAvailableLevel = std::clamp(level, MaxAvailableLevel(), MAX_LEVEL);
}

void Player::SetTutorialEnabled(bool enabled) {
    Profile().tutorialEnabled = enabled;
    event_tutorial_enabled_changed.Raise();
}

void Player::SaveLevelData() {
    // Levels count from 1 and slots from 0, so level 1 uses slot 0.
    int& best = levelStars().at(static_cast<std::size_t>(CurrentLevel() - 1));
    best = std::max(best, currStarsAmount);
    Save();
}

void Player::SetMusicVolume(int volume) {
    data.musicVolume = std::clamp(volume, 0, GameData::kMaxVolume);
    event_music_volume_changed.Raise();
}

void Player::SetSoundVolume(int volume) {
    data.soundVolume = std::clamp(volume, 0, GameData::kMaxVolume);
    event_sound_volume_changed.Raise();
}

void Player::SetFullscreen(bool fullscreen) {
    // Leaves before the field is touched, so a phone keeps the flag as it was loaded.
    if (GetPlatform().Info().IsPhone()) return;
    data.fullscreen = fullscreen;
    GetPlatform().SetFullscreen(fullscreen);
}

void Player::SetSystemCursor(bool systemCursor) {
    if (!GetPlatform().Info().IsPhone()) data.systemCursor = systemCursor;
}

const std::string& Player::SelectedId() {
    if (HaveProfiles() && !data.ids.Contains(data.selectedId)) data.selectedId = Ids().back();
    return data.selectedId;
}

void Player::SetSelectedId(std::string name) {
    data.selectedId = name;
    event_selectedIdChanged.Raise(name);
}

void Player::AddPlayer(const std::string& name) {
    data.ids.Add(name);
    data.easy.Add(name);
    SetSelectedId(name);
    Save();
}

void Player::DeletePlayer() {
    // Resolved before the removal, since SelectedId would answer with another profile once this
    // one has left `ids`.
    const std::string name = SelectedId();
    data.ids.Remove(name);
    data.easy.Remove(name);
    SetSelectedId(HaveProfiles() ? Ids().back() : "");
}

PlayerData& Player::Profile() {
    PlayerData* profile = data.ids.Find(SelectedId());
    // The guest record lies outside `data`, so progress made without a profile is never saved.
    return profile ? *profile : guest;
}

}  // namespace hearthward
