/*
 * Builds the general question and message windows, whose wording is filled in while the game runs.
 * Both have the same size and body, and their panels keep the title and body texts to write into.
 * They differ in their buttons: yes and no for a question, a single OK for a message.
 */
#include "engine/drawing/text.h"
#include "engine/drawing/text_layout.h"
#include "engine/scene/scene_object.h"
#include "framework/windows/window_manager.h"
#include "frontend/windows/confirm_panel.h"
#include "frontend/windows/message_panel.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/pieces.h"
#include "scenes/ui/windows.h"

namespace hearthward {
namespace {

constexpr Vec2 kSize{1240, 640};

// The box ends 170 units above and below the middle. The title plank begins at 240 and the buttons
// at -235, so even a full box touches neither.
Text& AddBody(SceneObject& window) {
    TextStyle style = OnParchment(50, {1020, 340});
    style.colorMarks = false;  // It may quote a profile's name.
    return AddText(window, {0, 0}, style);
}

}  // namespace

void AddConfirmWindow(zvWindowManager& manager) {
    auto& panel = AddWindow<ConfirmPanel>(manager, "ConfirmPanel");
    SceneObject& window = panel.Object();
    // Without a title id the plank stays blank until the panel's title is set.
    panel.textTitle = AddWindowFrame(window, kSize);
    panel.textBody = AddBody(window);
    AddButton(window, "YesButton", "btn_yes", {-230, ButtonRow(kSize)},
              Bind(&panel, &ConfirmPanel::OnButtonClick_Yes), {ButtonColor::Green});
    AddButton(window, "NoButton", "btn_no", {230, ButtonRow(kSize)},
              Bind(&panel, &ConfirmPanel::OnButtonClick_No), {ButtonColor::Red});
}

void AddMessageWindow(zvWindowManager& manager) {
    auto& panel = AddWindow<MessagePanel>(manager, "MessagePanel");
    SceneObject& window = panel.Object();
    panel.textTitle = AddWindowFrame(window, kSize);
    panel.textBody = AddBody(window);
    AddOkButton(window, kSize, Bind(&panel, &MessagePanel::OnButtonClick_Ok));
}

}  // namespace hearthward
