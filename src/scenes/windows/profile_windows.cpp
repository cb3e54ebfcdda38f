/*
 * Builds the window that lists the player profiles and the one that asks for a new name. The list
 * gets a fixed number of slots, and PlayersPanel holds their names and borders in two lists that
 * AddSlot fills in step. In the other window the input line and the OK button share one handler.
 * Names are drawn with NameStyle in both, so a profile looks the same while it is typed and when
 * it is listed.
 */
#include "scenes/windows/profile_windows.h"

#include <fmt/core.h>

#include "data/audio/button_sound.h"
#include "data/player.h"
#include "engine/core/color.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/text.h"
#include "engine/drawing/text_layout.h"
#include "engine/input/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text_input.h"
#include "framework/widgets/sprite_button.h"
#include "framework/windows/window_manager.h"
#include "frontend/profiles/new_player_panel.h"
#include "frontend/profiles/players_panel.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/pieces.h"
#include "scenes/ui/windows.h"

namespace hearthward {
namespace {

/// Shows a name just as it was typed.
TextStyle NameStyle(Vec2 box) {
    TextStyle style = OnParchment(52, box);
    // Or characters in a name that happen to form a colour mark would be taken as one.
    style.colorMarks = false;
    return style;
}

// Adds one slot, counted from 0 at the top. The plate, the border and the name are made in this
// order, so that the border lies over the plate and the name over both. Slots are 112 high and 128
// apart, which puts the first three at 325, 197 and 69.
void AddSlot(PlayersPanel& panel, int index) {
    constexpr Vec2 kSlot{1080, 112};
    const Vec2 position(0, 325 - 128.0f * static_cast<float>(index));
    Sprite& plate = AddPanel(panel.Object(), "panel_inset", position, kSlot);
    SceneObject& border = AddPanel(panel.Object(), "panel_selected", position, kSlot + 8.0f).Object();

    Text& name = AddText(panel.Object(), position, NameStyle({1000, 72}));
    SceneObject& slot = name.Object();
    // Numbered from 1: index 0 becomes "Profile1".
    slot.name = fmt::format("Profile{}", index + 1);
    // The name's own object is what gets clicked. Its collider has the size of the plate, not of
    // the text, so a slot with a short or empty name is as easy to hit.
    slot.Add<Collider>(Rect::Centered(kSlot));
    Button& button = slot.Add<Button>();
    button.picture = plate;
    button.event_click.Add(Bind(&panel, &PlayersPanel::OnPlayerElement_Clicked));
    slot.Add<ButtonSound>();

    // Both lists grow together, so that one index finds the name and the border of the same slot.
    // Slots must be added in ascending order for it to match their place on screen.
    panel.playersElements.emplace_back(name);
    panel.elementsBorders.emplace_back(border);
}

TextInput& AddNameInput(SceneObject& window, Vec2 position) {
    SceneObject& field = AddPanel(window, "input_field", position, {1000, 104}).Object();
    TextInput& input = field.Add<TextInput>();

    // From the left, so that the caret of an empty line does not stand in the middle of the hint.
    TextStyle style = NameStyle({900, 72});
    style.align = Align::Left;
    input.label = AddText(field, {-455, 0}, style);
    // A child of the label, so that it moves and hides with the text.
    input.caret = input.label->Object().AddChild("Caret");
    input.caret->Add<Sprite>(kInk, Vec2(4, 60));

    style.color = Color::Hex(0xb9a48c);
    // Starts 15 units to the right of the typed text, which leaves room for the caret before the
    // hint.
    input.placeholder = AddLabel(field, "profiles_dlg_type_here", {-440, 0}, style);
    return input;
}

}  // namespace

void AddPlayersWindow(zvWindowManager& manager) {
    constexpr Vec2 kSize{1400, 1060};
    auto& panel = AddWindow<PlayersPanel>(manager, "PlayersPanel");
    SceneObject& window = panel.Object();
    AddWindowFrame(window, kSize, "profiles_txt_header");
    for (int index = 0; index < Player::MAX_IDS; ++index) AddSlot(panel, index);

    constexpr Vec2 kButton{370, 120};
    const float y = ButtonRow(kSize);
    // The panel keeps the New and Delete buttons, but not OK, which it knows through the click
    // handler alone.
    panel.buttonNew =
        AddButton(window, "NewButton", "profiles_btn_new", {-390, y},
                  Bind(&panel, &PlayersPanel::OnButtonCreate_Clicked), {ButtonColor::Orange, kButton});
    AddButton(window, "OkButton", "btn_ok", {0, y}, Bind(&panel, &PlayersPanel::OnButtonOk_Clicked),
              {ButtonColor::Green, kButton});
    panel.buttonDelete =
        AddButton(window, "DeleteButton", "profiles_btn_delete", {390, y},
                  Bind(&panel, &PlayersPanel::OnButtonDelete_Clicked), {ButtonColor::Red, kButton});
}

void AddNewPlayerWindow(zvWindowManager& manager) {
    constexpr Vec2 kSize{1240, 640};
    auto& panel = AddWindow<NewPlayerPanel>(manager, "NewPlayerPanel");
    SceneObject& window = panel.Object();
    AddWindowFrame(window, kSize, "profiles_txt_header_new");
    AddLabel(window, "profiles_txt_ask_name", {0, 95}, OnParchment(50, {1020, 70}));

    // One callback for two ways to finish, so that submitting the line and clicking OK cannot come
    // to differ.
    const Callback<> accept = Bind(&panel, &NewPlayerPanel::OnButtonOk_Clicked);
    panel.nameInput = AddNameInput(window, {0, -50});
    panel.nameInput->event_submitted.Add(accept);
    AddButton(window, "OkButton", "btn_ok", {-230, ButtonRow(kSize)}, accept, {ButtonColor::Green});
    panel.cancelButton = AddButton(window, "CancelButton", "btn_cancel", {230, ButtonRow(kSize)},
                                   Bind(&panel, &NewPlayerPanel::OnButtonCancel_Clicked), {ButtonColor::Red});
}

}  // namespace hearthward
