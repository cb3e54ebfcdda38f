/*
 * Builds the two guide windows: one with a scrolling list of levels beside the guide, and one with
 * a single guide. Both fill their page through AddGuideView, which returns the pieces as a
 * GuideView for the panel to keep. The rows of the list are described by BuildGuideRow, which is
 * stored as a template and not run here.
 */
#include "scenes/windows/guide_windows.h"

#include <string>

#include "data/player.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/text.h"
#include "engine/drawing/text_layout.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/scroll_area.h"
#include "framework/windows/window_manager.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/pieces.h"
#include "scenes/ui/windows.h"
#include "tutorials/guides/guide_button.h"
#include "tutorials/guides/guide_controller.h"
#include "tutorials/guides/guide_panel.h"
#include "tutorials/guides/guide_view.h"

namespace hearthward {
namespace {

constexpr float kHeight = 1260;
// A shape of 16 to 9. The width also sets that of the guide's text.
constexpr Vec2 kPicture{1248, 702};
constexpr Vec2 kRow{380, 96};

// One resource with its number, centred near x: the well runs from x - 70 to x + 120, and the icon
// laps over its left end. The four counts stand 280 units apart.
Text& AddCount(SceneObject& page, float x, const std::string& icon) {
    constexpr float kY = -440;
    AddPanel(page, "panel_well", {x + 25, kY}, {190, 68});
    AddSprite(page, icon, {x - 65, kY});
    return AddText(page, {x + 45, kY}, OnWood(44, {120, 56}));
}

// The title belongs to the window's frame and is passed in, while the rest is made here under one
// page object that x moves as a whole. Values in braces are evaluated from left to right, so the
// pieces are also layered in the order written.
GuideView AddGuideView(SceneObject& window, float x, Text& title) {
    SceneObject& page = window.AddChild("Guide", {x, 0, 0});
    return {._levelNumber = title,
            ._guideImage = AddFramedPicture(page, {0, 140}, kPicture),
            ._guideText = AddText(page, {0, -305}, OnParchment(38, {kPicture.x, 130})),
            ._foodCount = AddCount(page, -420, "resurses_food_1"),
            ._woodCount = AddCount(page, -140, "resurses_wood_1"),
            ._stoneCount = AddCount(page, 140, "resurses_stone_1"),
            ._crystalCount = AddCount(page, 420, "resurses_cristall_1")};
}

void BuildGuideRow(SceneObject& row) {
    // The sprite sits on the row's own object, so MakeButton puts the collider, the button and the
    // sound there too.
    MakeButton(row.Add<Sprite>("panel_inset", kRow));
    auto& button = row.Add<GuideButton>();

    // In front of the frame that marks the chosen row.
    SceneObject& face = row.AddChild("Face", {0, 0, -0.2f});
    button._levelName = AddText(face, {-160, 0}, OnParchment(40, {260, 56}, Align::Left));
    button.padlock = AddSprite(face, "icon_lock", {142, 0}, 0.7f).Object();
}

}  // namespace

void AddGuidesWindow(zvWindowManager& manager, bool inMainMenu) {
    constexpr Vec2 kSize{1960, kHeight};
    auto& panel = AddWindow<GuideController>(manager, "GuidesPanel");
    SceneObject& window = panel.Object();
    // The frame is made while the arguments are evaluated, hence before the page, and so lies
    // behind it. At 248 the framed picture spans -390 to 886, clear of the list on the left.
    panel.view = AddGuideView(window, 248, AddWindowFrame(window, kSize));

    ScrollArea& list = AddScrollArea(window, "List", {-685, 12}, {kRow.x + 12, 988});
    panel.rowHeight = kRow.y + 8;
    // A row takes 104 units, so ten levels need 1040, more than the 988 in view. A level added to
    // MAX_LEVEL lengthens the list by itself.
    list.contentHeight = panel.rowHeight * Player::MAX_LEVEL;
    panel._guideParent = list.Object().FindChild("Content");
    panel._buttonTemplate = {"GuideButton", BuildGuideRow};
    // A child of the content, so that the mark scrolls with the rows. It is 4 units larger than a
    // row on every side.
    panel.selection = AddPanel(*panel._guideParent, "panel_selected", {}, kRow + 8.0f).Object();
    // For rows at depth 0 this lies between their plates and their faces, which stand at -0.2.
    panel.selection->localPosition.z = -0.1f;
    AddOkButton(window, kSize,
                Bind(&panel, inMainMenu ? &GuideController::OnButtonClick_Ok_InMainMenu
                                        : &GuideController::OnButtonClick_Ok));
}

void AddLevelGuideWindow(zvWindowManager& manager) {
    constexpr Vec2 kSize{1480, kHeight};
    auto& panel = AddWindow<GuidePanel>(manager, "GuidePanel");
    SceneObject& window = panel.Object();
    // No list here, so the page stands in the middle.
    panel.view = AddGuideView(window, 0, AddWindowFrame(window, kSize));
    AddOkButton(window, kSize, Bind(&panel, &GuidePanel::OnButtonOk_Clicked));
}

}  // namespace hearthward
