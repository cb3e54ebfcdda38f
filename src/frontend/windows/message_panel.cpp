/*
 * Copies the caller's title and body from GUIPanelsParams as the window is shown, so they must be
 * set beforehand. OK looks up its callback only when clicked.
 */
#include "frontend/windows/message_panel.h"

#include "engine/drawing/text.h"
#include "framework/windows/single_window_manager.h"
#include "level_ui/gui_panels_params.h"

namespace hearthward {

void MessagePanel::OnStartShow() {
    if (textTitle) textTitle->SetText(GUIPanelsParams::I().messageTitle);
    textBody->SetText(GUIPanelsParams::I().messageBody);
    zvWindowCustomClip::OnStartShow();
}

void MessagePanel::OnButtonClick_Ok() {
    if (const auto& onOk = GUIPanelsParams::I().OnMessageOk) {
        onOk();
    } else {
        zvSingleWindowManager::GetWndManager().HideWnd(*this);
    }
}

}  // namespace hearthward
