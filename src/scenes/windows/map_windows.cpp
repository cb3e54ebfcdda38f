/*
 * Builds two windows for the map, the notice about a locked place and the request for a rating.
 * Both follow the same steps: AddWindow makes and registers the panel, AddWindowFrame comes next
 * so that it lies at the back, and the buttons are bound to the panel's handlers last.
 */
#include "scenes/windows/map_windows.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "framework/windows/window_manager.h"
#include "frontend/map/lock_message_panel.h"
#include "frontend/map/rate_us_panel.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/pieces.h"
#include "scenes/ui/windows.h"

namespace hearthward {

void AddLockMessageWindow(zvWindowManager& manager) {
    constexpr Vec2 kSize{1480, 860};
    auto& panel = AddWindow<LockMessagePanel>(manager, "LockMessagePanel");
    SceneObject& window = panel.Object();
    AddWindowFrame(window, kSize, "map_txt_locked_header");
    AddSprite(window, "sp_world05", {-400, 0}, 0.78f);
    // The text spans -115 to 625, right of the picture and inside the margin of 90 units that
    // begins at 650.
    AddLabel(window, "map_dlg_locked", {255, 0}, OnParchment(50, {740, 540}));
    AddOkButton(window, kSize, Bind(&panel, &LockMessagePanel::OnButtonClick_Ok));
}

void AddRatingWindow(zvWindowManager& manager, std::string storeAddress) {
    constexpr Vec2 kSize{1480, 720};
    auto& panel = AddWindow<RateUsPanel>(manager, "RateUsPanel");
    // Taken by value and moved, so the panel keeps its own string and the caller's need not live
    // on.
    panel._urlAndroid = std::move(storeAddress);
    SceneObject& window = panel.Object();
    AddWindowFrame(window, kSize, "rate_txt_header");
    for (const float x : {-260.0f, -130.0f, 0.0f, 130.0f, 260.0f})
        AddSprite(window, "star_gold", {x, 150}, 1.2f);
    AddLabel(window, "rate_dlg_body", {0, -70}, OnParchment(50, {1240, 260}));

    // Narrower than the default of 420, with which buttons 410 apart would overlap. At 390 they
    // leave gaps of 20.
    constexpr Vec2 kButton{390, 120};
    const float y = ButtonRow(kSize);
    AddButton(window, "LaterButton", "rate_btn_later", {-410, y},
              Bind(&panel, &RateUsPanel::OnButtonLater_Clicker), {ButtonColor::Orange, kButton});
    AddButton(window, "RateButton", "rate_btn_now", {0, y}, Bind(&panel, &RateUsPanel::OnButtonNow_Clicker),
              {ButtonColor::Green, kButton});
    AddButton(window, "NoButton", "rate_btn_no", {410, y}, Bind(&panel, &RateUsPanel::OnButtonNotNow_Clicker),
              {ButtonColor::Red, kButton});
}

}  // namespace hearthward
