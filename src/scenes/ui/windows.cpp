/*
 * Sets up the window manager of a scene and gives windows their common look and behaviour.
 * AddWindowManager makes the "Windows" object, under which AddWindow puts a window before handing
 * it to RegisterWindow. The window's own builder then calls AddWindowFrame first, so that the
 * contents come to lie in front of the frame.
 */
#include "scenes/ui/windows.h"

#include "engine/drawing/sprite.h"
#include "engine/drawing/view.h"
#include "framework/widgets/opacity_adapter.h"
#include "framework/windows/single_window_manager.h"
#include "framework/windows/window_custom_clip.h"
#include "scenes/ui/kit.h"

namespace hearthward {
namespace {

/// Springs open, a little past its size.
zvCustomClip OpeningClip() {
    // The values are offsets from full size: the window starts at 0.75, overshoots to 1.03 at 0.16
    // seconds and settles at 1.
    const Curve scale{{0, -0.25f, 0, 2.5f}, {0.16f, 0.03f}, {0.26f, 0}};
    return {.scaleX = scale, .scaleY = scale, .alphaValue = Curve::Linear({{0, 0}, {0.1f, 1}})};
}

zvCustomClip ClosingClip() {
    const Curve scale{{0, 0}, {0.14f, -0.15f, -2}};
    return {.scaleX = scale, .scaleY = scale, .alphaValue = Curve::Linear({{0.03f, 1}, {0.14f, 0}})};
}

}  // namespace

zvWindowManager& AddWindowManager(SceneObject& root) {
    SceneObject& object = root.AddChild("Windows");
    zvWindowManager& manager = object.Add<zvWindowManager>();
    object.Add<zvSingleWindowManager>().wndManager = manager;

    manager.shadow = object.AddChild("Shadow");
    // The backdrop starts switched off and fully transparent, as no window is open yet.
    manager.shadow->SetActive(false);
    manager.shadow->Add<Sprite>(kBlack.WithAlpha(0), kWidestView);
    return manager;
}

SceneObject& WindowsOf(zvWindowManager& manager) {
    return manager.Object();
}

void RegisterWindow(zvWindowManager& manager, zvWindowCustomClip& window) {
    window.Object().SetActive(false);
    window.Object().Add<OpacityAdapter>();
    window.animShowClip = OpeningClip();
    window.animHideClip = ClosingClip();
    manager.windows.emplace_back(window);
}

Text& AddWindowFrame(SceneObject& window, Vec2 size, const std::string& titleId) {
    constexpr float kPlankHeight = 130;
    // A window 1240 wide gets a plank of 840; one of 1480 would get 1080 and is held to 1000.
    const float plankWidth = std::clamp(size.x - 400, 600.0f, 1000.0f);
    // At a height of 640 the plank's middle is at 305, so it rises 50 units above the window's top
    // edge.
    const float plankY = size.y / 2 - 15;

    AddPanel(window, "panel_window", {}, size);
    AddSprite(window, "sprig_left", {-plankWidth / 2 - 30, plankY});
    AddSprite(window, "sprig_right", {plankWidth / 2 + 30, plankY});
    // After the sprigs, so that it covers their inner ends.
    AddPanel(window, "panel_header", {0, plankY}, {plankWidth, kPlankHeight});
    return AddLabel(window, titleId, {0, plankY + 2}, OnWood(60, {plankWidth - 130, 70}));
}

}  // namespace hearthward
