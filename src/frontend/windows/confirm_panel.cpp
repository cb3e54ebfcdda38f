/*
 * Fills the window from the shared GUIPanelsParams when it is shown and passes the click to the
 * matching callback. The texts are read once, so a caller must set them before it opens the
 * window; the callbacks are looked up at the click.
 */
#include "frontend/windows/confirm_panel.h"

#include "engine/drawing/text.h"
#include "framework/windows/single_window_manager.h"
#include "level_ui/gui_panels_params.h"

namespace hearthward {

void ConfirmPanel::OnStartShow() {
    if (textTitle) textTitle->SetText(GUIPanelsParams::I().confirmTitle);
    textBody->SetText(GUIPanelsParams::I().confirmBody);
    zvWindowCustomClip::OnStartShow();
}

void ConfirmPanel::OnButtonClick_Yes() {
    Answer(GUIPanelsParams::I().OnConfirmYes);
}

void ConfirmPanel::OnButtonClick_No() {
    Answer(GUIPanelsParams::I().OnConfirmNo);
}

void ConfirmPanel::Answer(const Callback<>& callback) {
    if (callback) {
        callback();
    } else {
        zvSingleWindowManager::GetWndManager().HideWnd(*this);
    }
}

}  // namespace hearthward
