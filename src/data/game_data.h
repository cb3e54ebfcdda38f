#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/achievement_type.h"

namespace hearthward {

/// One profile's progress. A new record is a new player's.
struct PlayerData {
    static constexpr int kLevels = 60;
    static constexpr int kComics = 9;
    static constexpr int kMaxStars = 3;
    static constexpr int kNeverFinished = -1;

    using Stars = std::array<int, kLevels>;
    using Achievements = std::array<int, ToNumber(AchievementType::MAX)>;
    using Comics = std::array<int, kComics>;

    PlayerData() { levelStars.fill(kNeverFinished); }
    bool operator==(const PlayerData&) const = default;

    bool tutorialEnabled = true;
    int currentLevel = 1;
    int maxAvailableLevel = 1;
    Stars levelStars{};           ///< The best result of each level; level 1 is at index 0.
    Achievements achievements{};  ///< By AchievementType; above 0 once earned.
    Comics comicsShowed{};        ///< Not 0 once shown.
};

/// Profiles by name, in the order in which they were added.
class ProfileMap {
public:
    using Entry = std::pair<std::string, PlayerData>;

    /// Null when there is no such profile. Valid until the next Add or Remove.
    PlayerData* Find(std::string_view name);
    bool Contains(std::string_view name) const;

    /// A name that is taken keeps its record.
    void Add(std::string name, const PlayerData& record = {});
    void Remove(std::string_view name);

    std::vector<std::string> Names() const;

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    auto size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    bool operator==(const ProfileMap&) const = default;

private:
    std::vector<Entry> entries;
    std::map<std::string, std::size_t, std::less<>> places;  // Of each name in `entries`, for a save of many.
};

/// All that the save file holds. A new record is the first start's.
struct GameData {
    static constexpr int kMaxVolume = 100;

    int musicVolume = 50;
    int soundVolume = 50;
    bool fullscreen = true;
    bool systemCursor = false;
    bool highComplexity = true;  ///< Expert mode: the level clock runs and trophies are earned.
    std::string selectedId;
    ProfileMap ids;
    ProfileMap easy;  ///< A second record for each profile, stored but not played on.

    bool operator==(const GameData&) const = default;
};

}  // namespace hearthward
