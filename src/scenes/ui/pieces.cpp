/*
 * Builds the larger pieces that front-end screens share, by combining components on child objects.
 * AddOkButton and AddPlayButton go through the kit's plain button, while MakeButton turns a sprite
 * that already exists into one. AddStage and AddScreenParts divide a screen by depth, where a
 * smaller number lies nearer the viewer. AddScreenParts also fills in the fields of the Screen it
 * is given, through which its animator, window manager and fade are reached.
 */
#include "scenes/ui/pieces.h"

#include <utility>

#include "data/audio/button_sound.h"
#include "engine/animation/animator.h"
#include "engine/animation/curve.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/text.h"
#include "engine/drawing/view.h"
#include "engine/input/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/button.h"
#include "framework/widgets/sprite_button.h"
#include "framework/windows/window_manager.h"
#include "frontend/screen.h"
#include "level_ui/scene_fade.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/windows.h"

namespace hearthward {
namespace {

constexpr float kStageDepth = 1000;
constexpr float kPanelDepth = 990;

// The curve tells how far the panel lies below its resting place: 400 is out of sight, 0 is at
// rest, and -14 is 14 units too high. It is captured by value because the pose is run after this
// call has returned.
Motion Slide(Curve drop) {
    return {.length = drop.Length(), .pose = [drop](SceneObject& panel, float time) {
                panel.localPosition.y = -kViewHeight / 2 - drop.Evaluate(time);
            }};
}

}  // namespace

SpriteButton& AddOkButton(SceneObject& window, Vec2 windowSize, Callback<> onClick) {
    return AddButton(window, "OkButton", "btn_ok", {0, ButtonRow(windowSize)}, std::move(onClick),
                     {ButtonColor::Green});
}

void AddPlayButton(SceneObject& parent, Vec2 position, Vec2 size, Callback<> onClick) {
    const SpriteButton& button =
        AddButton(parent, "PlayButton", "btn_play", position, std::move(onClick), {ButtonColor::Green, size});
    Text& label = *button.Object().GetInChildren<Text>();
    // A button 120 units high gets letters of size 54. The new style takes over the label's box,
    // so the text still fits the button.
    label.SetStyle(OnWood(0.45f * size.y, label.Style().box));
}

Button& MakeButton(Sprite& picture) {
    SceneObject& object = picture.Object();
    object.Add<Collider>(picture);
    Button& button = object.Add<Button>();
    button.picture = picture;
    object.Add<ButtonSound>();
    return button;
}

Sprite& AddFramedPicture(SceneObject& parent, Vec2 position, Vec2 size) {
    constexpr float kFrameOverhang = 14;
    Sprite& picture = parent.AddChild("Picture", {position, 0}).Add<Sprite>();
    picture.size = size;
    // Added after the picture, so that the frame covers its rim: a picture of 1664 by 936 gets a
    // frame of 1692 by 964.
    AddPanel(parent, "picture_frame", position, size + 2 * kFrameOverhang);
    return picture;
}

SceneObject& AddStage(SceneObject& root) {
    return root.AddChild("Stage", {0, 0, kStageDepth});
}

SceneObject& AddScreenParts(SceneObject& root, Screen& screen) {
    constexpr float kOutOfSight = 400;
    // The same drop with which the show motion starts and the hide motion ends, so that the panel
    // does not jump.
    SceneObject& panel = root.AddChild("BottomPanel", {0, -kViewHeight / 2 - kOutOfSight, kPanelDepth});
    screen.bottomPanelAnim = panel.Add<Animator>();
    screen.bottomPanelAnim->playAutomatically = false;
    screen.bottomPanelAnim->AddMotion("bottom_panel_show",
                                      Slide({{0.1f, kOutOfSight}, {0.5f, -14}, {0.65f, 0}}));
    screen.bottomPanelAnim->AddMotion("bottom_panel_hide", Slide({{0, 0}, {0.45f, kOutOfSight}}));

    screen.windowManager = AddWindowManager(root);
    screen.windowManager->maxShadowAlpha = 0.62f;  // Or the logo and the Play button would vie with a window.
    screen.windowManager->shadowEffectSpeed = 3;
    screen.shadowScene = root.AddChild("SceneFade").Add<SceneFade>();
    return panel;
}

}  // namespace hearthward
