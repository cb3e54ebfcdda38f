/*
 * Registers a scene for each row of a table of comics and builds it in one of two ways. A book has
 * one framed page, whose picture and caption are handed to its controller together with the list
 * of pages; a strip lays all its pages side by side under one holder. Both take picture paths and
 * caption ids from the same row, and both route the picture and the next button to their
 * controller. The list of pictures a scene needs at its start is worked out apart from the build,
 * so the two must agree.
 */
#include "scenes/frontend/comic_scenes.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "data/audio/button_sound.h"
#include "data/localization/localization_item.h"
#include "engine/assets/assets.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/text.h"
#include "engine/drawing/view.h"
#include "engine/engine.h"
#include "engine/input/collider.h"
#include "engine/input/tap_item.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_object.h"
#include "framework/strings.h"
#include "framework/widgets/sprite_button.h"
#include "frontend/comics/comics_controller.h"
#include "frontend/comics/comics_manager.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/pieces.h"
#include "scenes/ui/windows.h"
#include "scenes/windows/profile_windows.h"

namespace hearthward {
namespace {

struct Comic {
    // Pages count from 1: page 2 of Comics01 is "Comics/Comics01_2.webp".
    std::string Picture(int page) const { return fmt::format("Comics/{}_{}.webp", scene, page); }
    // The scene's name is lowered here but not in the picture's path: page 2 of Comics01 has the
    // id "comics_txt_comics01_2".
    std::string CaptionId(int page) const { return fmt::format("comics_txt_{}_{}", ToLower(scene), page); }

    const char* scene = nullptr;
    int pages = 0;
    bool isStrip = false;
    // Only BuildPages reads this, so setting it on a strip has no effect.
    SceneChange next = SceneChange::None;
};

constexpr std::array kComics{
    Comic{"Comics01", 4},
    Comic{"Comics02", 4},
    Comic{"Comics03", 3},
    Comic{.scene = "Comics04", .pages = 4, .isStrip = true},
    Comic{"Comics05", 4},
    Comic{.scene = "SecondaryComics01", .pages = 3, .next = SceneChange::SecondaryMap},
    Comic{"SecondaryComics02", 4},
};

struct PageView {
    Sprite& picture;
    Text& caption;
};

// Shared by both kinds of comic. The caption and its panel take the same position, and the text's
// box is 128 narrower and 50 lower than the panel, which keeps the words off its edges.
PageView AddPage(SceneObject& parent) {
    constexpr float kCaptionY = -435;
    Sprite& picture = AddFramedPicture(parent, {0, 220}, {1760, 990});
    AddPanel(parent, "panel_parchment", {0, kCaptionY}, {1788, 250});
    return {picture, AddText(parent, {0, kCaptionY}, OnParchment(48, {1660, 200}))};
}

constexpr const char* kTable = "Pictures/comic_table.webp";

SceneObject& AddTable(SceneObject& root) {
    SceneObject& stage = AddStage(root);
    AddPicture(stage, kTable, {}, kWidestView);
    return stage;
}

/// The panel's origin is the middle of the view's bottom edge.
void AddNextButton(SceneObject& panel, Callback<> onClick) {
    AddButton(panel, "NextButton", "btn_next", {0, 110}, std::move(onClick), {ButtonColor::Green})
        .Object()
        .Add<ZqComicsButton>();
}

void BuildPages(SceneObject& root, const Comic& comic) {
    auto& controller = root.AddChild("ComicsController").Add<ComicsController>();
    controller.NextScene = comic.next;
    // The order of pushing is the order of the pages, with each caption's id kept beside its
    // picture.
    for (int page = 1; page <= comic.pages; ++page)
        controller.comicsQuarnArr.push_back({comic.Picture(page), comic.CaptionId(page)});

    SceneObject& stage = AddTable(root);
    const PageView page = AddPage(stage);
    SceneObject& picture = page.picture.Object();
    picture.name = "ZqBG_sprite";
    picture.Add<Collider>(page.picture);
    picture.Add<TapItem>().event_click.Add(Bind(&controller, &ComicsController::OnButtonClick));
    controller.comicsImage = page.picture;
    page.caption.Object().name = "ZqText";
    // No id is given here, unlike in a strip, because this one caption serves every page and the
    // ids lie in the controller's list.
    controller.localizationItem = page.caption.Object().Add<ZqLocalizationItem>();

    // A button sounds its own click.
    AddNextButton(AddAnchor(stage, "BottomPanel", {0, -1}),
                  Bind(&controller, &ComicsController::ChangeComics));
}

void BuildStrip(SceneObject& root, const Comic& comic) {
    constexpr float kPanelSpacing = 2270;  // Even the widest screen shows no scrap of the next caption.
    auto& strip = root.AddChild("ComicsManager").Add<ComicsManager>();
    const Callback<> next = Bind(&strip, &ComicsManager::OnButton_Next);

    strip.panelsHolder = AddTable(root).AddChild("Panels");
    for (int number = 1; number <= comic.pages; ++number) {
        // The first panel stands at the holder's origin and the others follow to the right: four
        // pages stand at x 0, 2270, 4540 and 6810.
        SceneObject& panel =
            strip.panelsHolder->AddChild("Panel", {kPanelSpacing * static_cast<float>(number - 1), 0, 0});
        const PageView page = AddPage(panel);
        // Each page's picture is loaded during the build, which is why FirstPictures must list all
        // of them for a strip.
        page.picture.SetFrame(GetAssets().LoadPicture(comic.Picture(number)));
        page.picture.Object().Add<Collider>(page.picture);
        page.picture.Object().Add<TapItem>().event_click.Add(next);
        page.picture.Object().Add<ButtonSound>();
        page.caption.Object().Add<LocalizationItem>(comic.CaptionId(number));
        strip.panels.emplace_back(panel);
    }
    // AddScreenParts receives the strip and must stay ahead of the two windows, which go into
    // strip.windowManager.
    AddNextButton(AddScreenParts(root, strip), next);
    AddNewPlayerWindow(*strip.windowManager);
    AddMessageWindow(*strip.windowManager);
}

/// What the comic shows as it begins: a strip has all its pages laid out, a book its first one open.
std::vector<std::string> FirstPictures(const Comic& comic) {
    std::vector<std::string> pictures{kTable};
    // A strip of four pages gives five paths, the table included; a book gives two, however long
    // it is.
    for (int page = 1; page <= (comic.isStrip ? comic.pages : 1); ++page)
        pictures.push_back(comic.Picture(page));
    return pictures;
}

}  // namespace

void RegisterComicScenes(SceneLoader& scenes) {
    for (const Comic& comic : kComics) {
        const auto build = comic.isStrip ? BuildStrip : BuildPages;
        // The callbacks hold their own copy of the comic. Its scene pointer leads to a string
        // literal, so it stays good however late the scene is built.
        scenes.AddScene(comic.scene, {[build, comic](SceneObject& root) { build(root, comic); },
                                      {"interface"},
                                      [comic] { return FirstPictures(comic); }});
    }
}

}  // namespace hearthward
