/*
 * Builds either of two maps from a layout file that tells where the level spots and the
 * decorations stand. The manager comes first, because the panel's buttons are bound to it and it
 * keeps the selection ring and the trophy button. Spots are all placed before their flags are
 * turned, since each flag is tested against its neighbours. The screen parts come next and the
 * windows last, as these go into the manager's window manager. One number, 1 or 2, picks both the
 * layout and the picture.
 */
#include "scenes/frontend/map_scene.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "data/build_type.h"
#include "data/player.h"
#include "engine/animation/animator.h"
#include "engine/animation/curve.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/text.h"
#include "engine/drawing/view.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "framework/widgets/sprite_button.h"
#include "framework/windows/window_manager.h"
#include "frontend/map/current_level_label.h"
#include "frontend/map/map_environment_object.h"
#include "frontend/map/map_level_button.h"
#include "frontend/map/meta_map_manager.h"
#include "platform/files.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/pieces.h"
#include "scenes/windows/extras_windows.h"
#include "scenes/windows/map_windows.h"
#include "scenes/windows/settings_window.h"
#include "scenes/windows/trophies_window.h"

namespace hearthward {
namespace {

/// Where the painter has put the road's spots and the decorations.
struct MapLayout {
    // Serves both lists. A spot uses only the level and the position; the sprite and the clip
    // matter to decorations alone.
    struct Place {
        int level;
        Vec2 position;
        std::string sprite;
        std::string clip;
    };

    std::vector<Place> spots;
    std::vector<Place> decorations;
};

// Never fails outwardly: a missing file is parsed as empty text, which throws like any malformed
// one, and the error is logged and an empty layout returned. The map then opens without spots or
// decorations. Both lists are required, so a file that lacks one of them loses the other as well.
MapLayout ReadLayout(const std::string& path) {
    const auto placesOf = [](const nlohmann::json& list) {
        std::vector<MapLayout::Place> places;
        for (const auto& each : list) {
            // A level left out counts as 0 and, like any number out of range, is brought to the
            // nearer limit, so later code gets only levels within the game's range.
            const int level = std::clamp(each.value("level", 0), Player::MIN_LEVEL, Player::MAX_LEVEL);
            places.push_back({level,
                              {each.value("x", 0.0f), each.value("y", 0.0f)},
                              each.value("sprite", ""),
                              each.value("clip", "")});
        }
        return places;
    };
    try {
        const auto root = nlohmann::json::parse(ReadFile(GetAssets().DataPath(path)).value_or(""));
        return {placesOf(root.at("spots")), placesOf(root.at("decorations"))};
    } catch (const nlohmann::json::exception& error) {
        LogError("Cannot read {}: {}", path, error.what());
        return {};
    }
}

// The object itself carries the still picture, while its child "Life" carries a second sprite for
// the clip to animate. The clip does not start by itself; the decoration is given the animator to
// play.
void AddDecoration(SceneObject& stage, const MapLayout::Place& place) {
    SceneObject& object = AddSprite(stage, place.sprite, place.position).Object();
    auto& decoration = object.Add<MapEnvironmentObject>(place.level);
    decoration.envObject = object.AddChild("Life");
    decoration.envObject->Add<Sprite>();
    decoration.anim = decoration.envObject->Add<Animator>(place.clip);
    decoration.anim->playAutomatically = false;
}

SceneObject& AddSelection(SceneObject& stage) {
    // Begins and ends at 0.95, so the loop of 1.2 seconds closes without a jump. It is static
    // because the pose function uses it without a capture, long after this function has returned.
    static const Curve kPulse{{0, 0.95f}, {0.6f, 1.15f}, {1.2f, 0.95f}};
    SceneObject& ring = AddSprite(stage, "spot_select").Object();
    ring.Add<Animator>("pulse").AddMotion(
        "pulse", {.length = kPulse.Length(), .loop = true, .pose = [](SceneObject& object, float time) {
                      object.localScale = {Vec2(kPulse.Evaluate(time)), 1};
                  }});
    return ring;
}

// Fills in the parts that MapLevelButton works with: its own sprite, the flag, the group of stars
// and the gold stars. The number is text on the button and is not kept.
MapLevelButton& AddSpot(SceneObject& stage, const MapLayout::Place& place) {
    SceneObject& object = stage.AddChild(fmt::format("Spot{}", place.level), {place.position, 0});
    auto& spot = object.Add<MapLevelButton>(place.level);
    spot.buttonSprite = object.Add<Sprite>("spot_1");
    MakeButton(*spot.buttonSprite);
    AddText(object, {}, OnWood(36), std::to_string(place.level));

    // The flag and the stars stand in front of the neighbouring spots.
    spot.flag = AddSprite(object, "spot_flag", {50, 80}).Object();
    spot.flag->localPosition.z = -1;
    spot.starsGroup = object.AddChild("Stars", {0, 0, -1});
    // Each place gets an empty star and a gold one at the same point and scale. Only the gold ones
    // are kept in spot.stars, from left to right, so an index there is also a place in the row.
    for (const Vec2& position : {Vec2(-38, -44), Vec2(0, -56), Vec2(38, -44)}) {
        constexpr float kScale = 0.44f;
        AddSprite(*spot.starsGroup, "star_empty", position, kScale);
        spot.stars.emplace_back(AddSprite(*spot.starsGroup, "star_gold", position, kScale).Object());
    }
    return spot;
}

/// A flag stands to the right of its spot, or to the left where it would hide a neighbour's number there.
void TurnFlagsFromNeighbours(const std::vector<MapLevelButton*>& spots) {
    // The number is taken to fill the middle half of the face each way: a face of 100 by 80 counts
    // as 50 by 40. A flag may therefore cover a neighbour's rim. Positions are local, which works
    // because all the spots share one parent.
    const auto numberOf = [](const MapLevelButton& spot) {
        const Rect face = spot.buttonSprite->Bounds();
        return Rect::Centered(face.Size() / 2.0f, Vec2(spot.Object().localPosition) + face.Center());
    };
    for (MapLevelButton* spot : spots) {
        SceneObject& flag = *spot->flag;
        const Rect picture = flag.Get<Sprite>()->Bounds();
        // Gives the flag's area as it would be on the right (1) or mirrored to the left (-1). With
        // the flag at x 50 and a picture from -20 to 60, the right side covers 30 to 110 from the
        // spot and the left side -110 to -30.
        const auto hidesANumber = [&](float side) {
            const Vec2 at =
                Vec2(spot->Object().localPosition) + Vec2(side * flag.localPosition.x, flag.localPosition.y);
            const Rect area{at + Vec2(side > 0 ? picture.min.x : -picture.max.x, picture.min.y),
                            at + Vec2(side > 0 ? picture.max.x : -picture.min.x, picture.max.y)};
            return std::ranges::any_of(spots, [&](const MapLevelButton* other) {
                return other != spot && area.Overlaps(numberOf(*other));
            });
        };
        // Where both sides would hide a number, the flag stays on the right.
        if (hidesANumber(1) && !hidesANumber(-1)) {
            // Both signs must change together: the position takes the flag across and the scale
            // mirrors its picture, which is the area tested above.
            flag.localPosition.x = -flag.localPosition.x;
            flag.localScale.x = -flag.localScale.x;
        }
    }
}

// The argument is the map being built, and it chooses the icon as well as being passed to the
// button's component.
void AddMapSwitch(SceneObject& panel, Vec2 position, CurrentScene which) {
    SceneObject& object = panel.AddChild("MapSwitch", {position, 0});
    auto& button = object.Add<ZqNextMetaMapButton>(which);
    AddRoundButton(object, "NextMapButton", which == CurrentScene::MetaMap ? "icon_cave" : "icon_valley", {},
                   Bind(&button, &ZqNextMetaMapButton::HandleOnButtonClick));
    button.disabledOverlay = AddSprite(object, "icon_lock", {44, -36}, 0.8f).Object();
}

void FillBottomPanel(SceneObject& panel, MetaMapManager& map, CurrentScene which) {
    constexpr float kY = 92;
    AddPanel(panel, "panel_wood", {0, kY - 8}, {1980, 176});
    AddRoundButton(panel, "MenuButton", "icon_home", {-860, kY}, Bind(&map, &MetaMapManager::MoveToMainMenu));
    AddRoundButton(panel, "SettingsButton", "icon_settings", {-705, kY},
                   Bind(&map, &MetaMapManager::OpenSettingsPanel));
    map.trophyButton = AddRoundButton(panel, "TrophiesButton", "icon_trophy", {-550, kY},
                                      Bind(&map, &MetaMapManager::OpenAchievementsPanel))
                           .Object();
    AddRoundButton(panel, "ExtrasButton", "icon_extras", {705, kY},
                   Bind(&map, &MetaMapManager::OpenExtrasPanel))
        .Object()
        .Add<OffStandardEdition>();
    AddMapSwitch(panel, {860, kY}, which);

    AddPanel(panel, "panel_well", {-205, kY - 2}, {380, 84});
    AddText(panel, {-205, kY - 2}, OnWood(48, {330, 64})).Object().Add<CurrentLevelLabel>();
    AddPlayButton(panel, {270, kY - 2}, {500, 140}, Bind(&map, &MetaMapManager::MoveToGame));
}

// Any scene other than MetaMap counts as the second map. The number is part of file names,
// "Maps/map_1.json" and "Pictures/map_1.webp" for the first, so changing it means renaming both.
int NumberOf(CurrentScene which) {
    return which == CurrentScene::MetaMap ? 1 : 2;
}

std::string PicturePath(CurrentScene which) {
    return fmt::format("Pictures/map_{}.webp", NumberOf(which));
}

void Build(SceneObject& root, CurrentScene which, const GameOptions& options) {
    const int number = NumberOf(which);
    const MapLayout layout = ReadLayout(fmt::format("Maps/map_{}.json", number));

    auto& map = root.AddChild("MetaMapManager").Add<MetaMapManager>();
    SceneObject& stage = AddStage(root);
    AddPicture(stage, PicturePath(which), {}, kWidestView);
    for (const auto& place : layout.decorations) AddDecoration(stage, place);
    map.selectEffect = AddSelection(stage);
    std::vector<MapLevelButton*> spots;
    for (const auto& place : layout.spots) spots.push_back(&AddSpot(stage, place));
    // Needs the complete list: a flag turned before the last spot was added could still hide that
    // spot's number.
    TurnFlagsFromNeighbours(spots);
    FillBottomPanel(AddScreenParts(root, map), map, which);

    zvWindowManager& windows = *map.windowManager;
    AddSettingsWindow(windows, SettingsPlace::FrontEnd);
    AddTrophiesWindow(windows);
    AddExtrasWindows(windows, /*inMainMenu=*/false);
    // Only the first map gets this window, so code that runs on the second must not count on
    // finding it.
    if (which == CurrentScene::MetaMap) AddLockMessageWindow(windows);
    if (!options.ratingAddress.empty()) AddRatingWindow(windows, options.ratingAddress);
}

}  // namespace

SceneDefinition MapScene(CurrentScene which, const GameOptions& options) {
    // The options are copied into the builder, which runs after the caller's reference may have
    // gone.
    return {[which, options](SceneObject& root) { Build(root, which, options); },
            {"interface", "map_", "trophies", "start_pictures"},
            [which] { return std::vector<std::string>{PicturePath(which)}; }};
}

}  // namespace hearthward
