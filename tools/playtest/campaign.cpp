/*
 * Leads a new game from level to level by pressing whatever button goes on from the present scene,
 * and hands each level to LevelPlayer once its start window is up. It stops at the first level
 * that is not reached or not won, after telling `onLevel` about it.
 */
#include "playtest/campaign.h"

#include "data/player.h"
#include "engine/engine.h"
#include "engine/scene/scene_loader.h"

namespace hearthward {
namespace {

constexpr float kLongestWait = 60;
constexpr int kMostPressesBetweenLevels = 40;

bool IsIn(std::string_view scene) {
    return GetScenes().ActiveScene().find(scene) != std::string::npos;
}

/// The button that leads on from whatever is on the screen.
const TapItem* WayOnward() {
    if (IsIn("Game_temp")) return Pointer::FindButton("ContinueButton");
    if (IsIn("Comics")) return Pointer::FindButton("NextButton");

    // The first map ends at its last level; the way to the second is a button of its own.
    const bool isFirstMapDone =
        GetScenes().ActiveScene() == "MetaMap" && Player::I().MaxAvailableLevel() > Player::level_world4;
    return Pointer::FindButton(isFirstMapDone ? "NextMapButton" : "PlayButton");
}

bool PressOnUntil(Pointer& pointer, const std::function<bool()>& hasArrived) {
    for (int presses = 0; presses < kMostPressesBetweenLevels; ++presses) {
        // Arrival is asked about before a button is pressed, because the scene arrived at may have
        // a way onward too, as the map has its PlayButton.
        if (!pointer.WaitUntil([&] { return hasArrived() || WayOnward(); }, kLongestWait)) return false;
        if (hasArrived()) return true;
        pointer.Press(WayOnward());
    }
    return false;
}

}  // namespace

bool PlayCampaign(Pointer& pointer, const PlayStyle& style, int lastLevel,
                  const std::function<void(int level, const LevelResult&)>& onLevel) {
    for (int level = 1; level <= lastLevel; ++level) {
        const auto isAtStartWindow = [] { return IsIn("Game_temp") && Pointer::FindButton("OkButton"); };
        // A start window is not enough: if the game has opened another level than the one due, the
        // campaign ends here too.
        if (!PressOnUntil(pointer, isAtStartWindow) || Player::I().CurrentLevel() != level) {
            onLevel(level, {.waitingFor = "a way to it from the scene " + GetScenes().ActiveScene()});
            return false;
        }
        const LevelResult result = LevelPlayer(pointer, style).Play();
        onLevel(level, result);
        if (!result.isWon) return false;
    }
    return PressOnUntil(pointer, [] { return IsIn("MetaMap"); });
}

}  // namespace hearthward
