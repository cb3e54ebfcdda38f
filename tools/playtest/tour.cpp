#include "playtest/tour.h"

#include <fmt/format.h>

#include "data/player.h"
#include "data/resources_amount.h"
#include "engine/drawing/renderer.h"
#include "engine/engine.h"
#include "engine/input/tap_item.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "frontend/loader/loader.h"
#include "level_ui/popups/action_panels_manager.h"
#include "level_ui/trophies/achievement_manager.h"
#include "objects/buildings/hall.h"
#include "objects/buildings/house.h"
#include "platform/image.h"
#include "playtest/level_player.h"
#include "playtest/pointer.h"

namespace hearthward {
namespace {

constexpr float kPatience = 30;

// Longer than a window's opening clip and the fade of the backdrop behind it.
constexpr float kWindowSettles = 1.2f;

// Long enough for a pop-up to have sprung open, short enough for it to be up still.
constexpr float kPopupSettles = 0.5f;

// The market's pop-up and every kind of warning are seen in this level.
constexpr int kLevelWithMarket = 5;

// No job asks for more kinds of thing than this, nor for as much as a hundred of one.
constexpr int kMostKindsInAPrice = 4;
constexpr int kLargestShortage = 99;

// A name as long as the profile window takes, with letters from beyond ASCII.
constexpr const char* kLongName = "Wilhelmina Größe";

class Tour {
public:
    Tour(Pointer& pointer, std::string folder) : pointer(pointer), folder(std::move(folder)) {}

    void Shot(const std::string& name, float settle = kWindowSettles) {
        pointer.Wait(settle);
        const std::string path = fmt::format("{}/{:02}_{}.png", folder, ++shots, name);
        if (!SavePng(GetRenderer().Capture(), path)) missed.push_back(name + " (cannot write " + path + ")");
    }

    /// Presses the buttons in turn, as soon as each can be reached. False, and noted, if one never can.
    bool Press(std::initializer_list<std::string> buttons, const std::string& stop) {
        for (const std::string& button : buttons) {
            if (!pointer.PressButton(button, kPatience)) {
                missed.push_back(fmt::format("{} (no {} in {})", stop, button, GetScenes().ActiveScene()));
                return false;
            }
        }
        return true;
    }

    /// Presses its way to a window, and takes its picture.
    bool Visit(std::initializer_list<std::string> buttons, const std::string& stop) {
        if (!Press(buttons, stop)) return false;
        Shot(stop);
        return true;
    }

    /// Waits until the button can be reached, and takes the picture of the window that it is in.
    bool Await(const std::string& button, const std::string& stop, float settle = kWindowSettles) {
        if (!pointer.WaitUntil([&] { return Pointer::FindButton(button) != nullptr; }, kPatience)) {
            missed.push_back(fmt::format("{} (no {} in {})", stop, button, GetScenes().ActiveScene()));
            return false;
        }
        Shot(stop, settle);
        return true;
    }

    bool Arrive(const std::string& scene, const std::string& stop) {
        if (pointer.WaitUntil([&] { return GetScenes().ActiveScene() == scene; }, kPatience)) return true;
        missed.push_back(fmt::format("{} (still in {})", stop, GetScenes().ActiveScene()));
        return false;
    }

    void Type(const std::string& text) { pointer.Send(TypingEvent{text}); }

    Pointer& pointer;
    std::vector<std::string> missed;

private:
    std::string folder;
    int shots = 0;
};

/// Holds a press on the trophy nearest the left edge, whose description has the least room.
void SeeTrophyDescription(Tour& tour, const std::string& stop) {
    std::optional<Vec2> place;
    for (const TapItem* item : FindAll<TapItem>()) {
        const auto here = item->Object().name == "Trophy" ? Pointer::PlaceToPress(item) : std::nullopt;
        if (here && (!place || here->x < place->x)) place = here;
    }
    if (!place) {
        tour.missed.push_back(stop + " (no trophy to press)");
        return;
    }
    tour.pointer.Send(PointerEvent{PointerEvent::Kind::Pressed, *place});
    tour.Shot(stop, kPopupSettles);
    tour.pointer.Send(PointerEvent{PointerEvent::Kind::Released, *place});
}

/// The windows that the menu and both maps have alike. `place` names the pictures. Each window of the extras
/// closes them as it closes.
void SeeSharedWindows(Tour& tour, const std::string& place) {
    if (tour.Visit({"TrophiesButton"}, place + "_trophies")) {
        SeeTrophyDescription(tour, place + "_trophy_description");
        tour.Press({"OkButton"}, place);
    }
    if (tour.Visit({"ExtrasButton"}, place + "_extras")) tour.Press({"CloseButton"}, place);
    if (tour.Visit({"ExtrasButton", "MusicButton"}, place + "_music")) tour.Press({"OkButton"}, place);
    if (tour.Visit({"ExtrasButton", "ArtButton"}, place + "_gallery")) {
        tour.Visit({"RightButton"}, place + "_gallery_next");
        tour.Press({"OkButton"}, place);
    }
    if (tour.Visit({"ExtrasButton", "GuidesButton"}, place + "_guides")) {
        if (tour.Visit({"GuideButton"}, place + "_guide")) tour.Press({"OkButton"}, place);
    }
}

void SeeFirstStart(Tour& tour) {
    tour.Shot("splash", 1.5f);
    if (tour.Arrive("MainMenu", "menu")) tour.Shot("menu");
}

void SeeProfileWindows(Tour& tour) {
    if (!tour.Visit({"ProfilesButton"}, "profiles") || !tour.Visit({"NewButton"}, "new_profile")) return;
    tour.Type(kLongName);
    tour.Shot("new_profile_typed", 0.2f);
    if (!tour.Visit({"OkButton"}, "profiles_two") || !tour.Visit({"NewButton"}, "new_profile_again")) return;
    tour.Type(kLongName);
    if (tour.Visit({"OkButton"}, "message_name_taken")) tour.Press({"OkButton", "CancelButton"}, "profiles");
    if (tour.Visit({"DeleteButton"}, "confirm_delete")) tour.Press({"NoButton"}, "profiles");
    tour.Press({"OkButton"}, "menu");
}

void SeeMenuWindows(Tour& tour) {
    SeeProfileWindows(tour);
    if (tour.Visit({"SettingsButton"}, "settings") && tour.Visit({"CreditsButton"}, "credits"))
        tour.Press({"OkButton", "CancelButton"}, "menu");
    SeeSharedWindows(tour, "menu");
    if (tour.Visit({"ExitButton"}, "confirm_quit")) tour.Press({"NoButton"}, "menu");
}

/// From the menu's play button through the first comic to the first map.
void SeeWayToMap(Tour& tour) {
    tour.Press({"PlayButton"}, "comic");
    if (!tour.Arrive("Comics01", "comic") || !tour.Await("NextButton", "comic")) return;
    tour.Visit({"NextButton"}, "comic_page_2");
    while (GetScenes().ActiveScene() == "Comics01" && tour.pointer.PressButton("NextButton", 5)) {
    }
    if (!tour.Arrive("MetaMap", "map")) return;
    tour.Shot("map");
}

void SeeMapWindows(Tour& tour, const std::string& place) {
    if (tour.Visit({"SettingsButton"}, place + "_settings")) tour.Press({"CancelButton"}, place);
    SeeSharedWindows(tour, place);
}

void SeeFirstLevel(Tour& tour) {
    // The hints of the tutorials would stand in front of the windows of the level.
    Player::I().SetTutorialEnabled(false);
    tour.Press({"PlayButton"}, "loader");
    if (!tour.Arrive("Loader", "loader")) return;
    tour.Shot("loader", 0.3f);
    if (!tour.Arrive("Game_temp", "level_start_window") || !tour.Await("OkButton", "level_start_window") ||
        !tour.Visit({"OkButton"}, "level_start_message") || !tour.Visit({"StartButton"}, "level_hud"))
        return;
    if (tour.Visit({"PauseButton"}, "level_pause")) {
        if (tour.Visit({"SettingsButton"}, "level_settings")) tour.Press({"CancelButton"}, "level_pause");
        if (tour.Visit({"GuideButton"}, "level_guide")) tour.Press({"OkButton"}, "level_pause");
        if (tour.Visit({"RestartButton"}, "level_confirm_restart")) tour.Press({"NoButton"}, "level_pause");
        tour.Press({"ContinueButton"}, "level_hud");
    }
    if (tour.Visit({"TutorialButton"}, "level_confirm_tutorial")) tour.Press({"NoButton"}, "level_hud");

    const LevelResult result = LevelPlayer(tour.pointer, {}).Play();
    if (!result.isWon) {
        tour.missed.push_back("level_finish (level 1 is not won, waiting for " + result.waitingFor + ")");
        return;
    }
    // Once its stars have sprung into their sockets.
    tour.Await("ContinueButton", "level_finish", 3);
    tour.Press({"ContinueButton"}, "map_after_level");
    if (tour.Arrive("MetaMap", "map_after_level")) tour.Shot("map_after_level", 2);
}

/// The market's pop-up, each kind of warning, and the banner of a trophy, over a level that has a market.
void SeePopups(Tour& tour) {
    Player::I().SetCurrentLevel(kLevelWithMarket);
    GoToScene("Game_temp");
    if (!tour.Arrive("Game_temp", "level_market") || !LevelPlayer::Begin(tour.pointer)) {
        tour.missed.push_back("level_market (the level does not begin)");
        return;
    }
    const std::vector<Hall*> markets = FindAll<Hall>();
    if (markets.empty() || !tour.pointer.Press(markets.front()->uiItem)) {
        tour.missed.push_back(
            fmt::format("level_market (none of {} markets can be pressed)", markets.size()));
        return;
    }
    tour.Shot("level_market", kPopupSettles);

    // The level begins with nothing that the market takes, so a second press is refused.
    tour.pointer.Press(markets.front()->uiItem);
    tour.Shot("level_market_refused", 0.2f);

    // Whatever object the warnings stand over, their layout is the same.
    const std::vector<House*> houses = FindAll<House>();
    if (houses.empty()) {
        tour.missed.push_back("warnings (no hut to show them over)");
        return;
    }
    BaseObject& object = *houses.front();
    ActionPanelsManager& warnings = ActionPanelsManager::I();
    warnings.ShowPanel_NoWay(object);
    tour.Shot("warning_no_way", kPopupSettles);
    warnings.ShowPanel_NoWell(object);
    tour.Shot("warning_no_well", kPopupSettles);
    warnings.ShowPanel_NoRaptorStation(object);
    tour.Shot("warning_no_warden", kPopupSettles);
    ResourcesAmount shortage = Player::I().ResourcesHave();
    for (int slot = 0; slot < kMostKindsInAPrice; ++slot) {
        shortage[slot] += kLargestShortage - slot;
        warnings.ShowPanel_NotEnoughResources(object, shortage);
        tour.Shot(fmt::format("warning_short_of_{}", slot + 1), kPopupSettles);
    }
    warnings.HideAll();

    AchievementManager::I().EarnAchievement(AchievementType::ConnoisseurOfAntiques);
    tour.Shot("level_trophy_banner", 1.5f);
}

void SeeSecondMap(Tour& tour) {
    GoToScene("SecondaryMetaMap");
    if (!tour.Arrive("SecondaryMetaMap", "second_map")) return;
    tour.Shot("second_map", 2);
    SeeMapWindows(tour, "second_map");
    GoToScene("Comics04");
    if (tour.Arrive("Comics04", "comic_strip")) tour.Shot("comic_strip", 2);
}

}  // namespace

std::vector<std::string> TakeTour(Pointer& pointer, const std::string& folder) {
    Tour tour(pointer, folder);
    SeeFirstStart(tour);
    SeeMenuWindows(tour);
    SeeWayToMap(tour);
    SeeMapWindows(tour, "map");
    SeeFirstLevel(tour);
    SeePopups(tour);
    SeeSecondMap(tour);
    return tour.missed;
}

}  // namespace hearthward
