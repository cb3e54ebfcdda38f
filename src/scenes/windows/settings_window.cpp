/*
 * Builds the settings window, the credits window that it opens and the object that reloads the
 * game. AddSettingsWindow picks the height for the place, and AddRows fills the window from the
 * top down, storing each control in the panel before it connects the control's event. The reloader
 * is set up last, as it needs the full-screen toggle that AddRows has made. The credits are opened
 * by name through the manager.
 */
#include "scenes/windows/settings_window.h"

#include <string>
#include <utility>

#include "engine/drawing/sprite.h"
#include "engine/drawing/text_layout.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/bars.h"
#include "engine/widgets/button.h"
#include "framework/widgets/sprite_button.h"
#include "framework/windows/window_manager.h"
#include "frontend/settings/credits_panel.h"
#include "frontend/settings/reloader.h"
#include "frontend/settings/settings_panel.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/pieces.h"
#include "scenes/ui/windows.h"

namespace hearthward {
namespace {

constexpr float kWidth = 1480;
constexpr float kRowHeight = 140;
// Extra room for the small note under the expert row.
constexpr float kNoteHeight = 30;
constexpr float kLabelX = -610;

// What tells the sound row from the music row. The name is a stem: "Sound" gives "SoundButton" and
// "SoundSlider". The icon must have a second sprite with "_off" at its end.
struct VolumeRow {
    std::string name;
    std::string labelId;
    std::string icon;
    Callback<> onMute;
};

// Makes two buttons in one place, the round one and a muted face on top of it. Both call the same
// onMute, so that handler has to work in both directions.
SpriteButton& AddMuteButton(SceneObject& window, const VolumeRow& row, Vec2 position) {
    SpriteButton& button =
        AddRoundButton(window, row.name + "Button", row.icon, position, row.onMute, {.scale = 0.8f});

    // The disabled face means "muted". It covers the plain icon, and takes the click that brings the sound
    // back.
    Sprite& muted = AddSprite(button.buttonSpriteDisabled->Object(), "button_round_disabled");
    muted.Object().localPosition.z = -1;
    AddSprite(muted.Object(), row.icon + "_off", {0, 4});
    MakeButton(muted).event_click.Add(row.onMute);
    return button;
}

// The pointers are taken from references and so are never null. They do not own anything: the
// button and the slider belong to the window.
std::pair<SpriteButton*, ScrollBar*> AddVolumeRow(SceneObject& window, float y, const VolumeRow& row) {
    AddLabel(window, row.labelId, {kLabelX, y}, OnParchment(50, {380, 70}, Align::Left));
    return {&AddMuteButton(window, row, {-140, y}), &AddSlider(window, row.name + "Slider", {280, y}, 580)};
}

/// The label is the toggle's child, so that the two are hidden together.
Toggle& AddToggleRow(SceneObject& window, float y, std::string name, const std::string& labelId) {
    constexpr float kToggleX = 525;
    Toggle& toggle = AddToggle(window, std::move(name), {kToggleX, y});
    // The position counts from the toggle, so the toggle's own x is taken off: -610 - 525 = -1135,
    // which lines the label up with those of the volume rows.
    AddLabel(toggle.Object(), labelId, {kLabelX - kToggleX, 0}, OnParchment(50, {980, 70}, Align::Left));
    return toggle;
}

void AddCreditsWindow(zvWindowManager& manager) {
    constexpr Vec2 kSize{kWidth, 1100};
    auto& panel = AddWindow<CreditsPanel>(manager, "CreditsPanel");
    SceneObject& window = panel.Object();
    AddWindowFrame(window, kSize, "credits_txt_header");

    float y = 385;
    // A std::string and not a bare literal, because the ids below are joined with + and the
    // comparison with "game" must look at the characters.
    for (const std::string subject : {"game", "font", "instruments"}) {
        TextStyle heading = OnParchment(40, {1240, 56});
        heading.color = kRedInk;
        AddLabel(window, "credits_txt_" + subject, {0, y}, heading);
        AddLabel(window, "credits_txt_" + subject + "_by", {0, y - 68}, OnParchment(52, {1240, 70}));
        TextStyle detail = OnParchment(32, {1240, 130});
        detail.verticalAlign = VerticalAlign::Top;
        AddLabel(window, "credits_txt_" + subject + "_note", {0, y - 114}, detail);
        // A note may reach down to y - 244, so even the smaller step of 255 keeps the next heading
        // clear of it. The headings stand at 385, 130 and -160.
        y -= subject == "game" ? 255 : 290;
    }
    AddOkButton(window, kSize, Bind(&panel, &CreditsPanel::OnButtonOk_Clicked));
}

// Takes the middle of the first row as y and moves it down before each further row. In the front
// end the rows stand at 305, 165, 25, -145 and -285; elsewhere, without the expert row, at 220,
// 80, -60 and -200.
void AddRows(SettingsPanel& panel, float y, SettingsPlace place) {
    SceneObject& window = panel.Object();
    std::tie(panel.soundButton, panel.soundSlider) = AddVolumeRow(
        window, y,
        {"Sound", "settings_txt_sound", "icon_sound", Bind(&panel, &SettingsPanel::OnButtonSound_Clicked)});
    panel.soundSlider->event_changed.Add(Bind(&panel, &SettingsPanel::OnSliderSound_ValueChanged));

    y -= kRowHeight;
    std::tie(panel.musicButton, panel.musicSlider) = AddVolumeRow(
        window, y,
        {"Music", "settings_txt_music", "icon_music", Bind(&panel, &SettingsPanel::OnButtonMusic_Clicked)});
    panel.musicSlider->event_changed.Add(Bind(&panel, &SettingsPanel::OnSliderMusic_ValueChanged));

    // Elsewhere highComplexityToggle is not assigned, so code that uses it must allow for that.
    if (place == SettingsPlace::FrontEnd) {
        y -= kRowHeight;
        panel.highComplexityToggle = AddToggleRow(window, y, "ExpertToggle", "settings_txt_expert");
        panel.highComplexityToggle->event_toggled.Add(
            Bind(&panel, &SettingsPanel::OnToggleHighComplexity_Toggle));
        AddLabel(window, "settings_txt_expert_note", {kLabelX, y - 56},
                 OnParchment(32, {1000, 44}, Align::Left));
        y -= kNoteHeight;
    }

    y -= kRowHeight;
    panel.fullScreenToggle = AddToggleRow(window, y, "FullscreenToggle", "settings_txt_fullscreen");
    panel.fullScreenToggle->event_toggled.Add(Bind(&panel, &SettingsPanel::OnToggleFullscreen_Toggle));

    y -= kRowHeight;
    panel.systemCursorToggle = AddToggleRow(window, y, "CursorToggle", "settings_txt_cursor");
    panel.systemCursorToggle->event_toggled.Add(Bind(&panel, &SettingsPanel::OnToggleSystemCursor_Changed));
}

}  // namespace

void AddSettingsWindow(zvWindowManager& manager, SettingsPlace place) {
    // The added height must equal what the expert row and its note use up in AddRows: 1030 against
    // 860. The last row then stays 230 units above the bottom edge in both cases.
    const Vec2 size(kWidth, 860 + (place == SettingsPlace::FrontEnd ? kRowHeight + kNoteHeight : 0));
    auto& panel = AddWindow<SettingsPanel>(manager, "SettingsPanel");
    SceneObject& window = panel.Object();
    AddWindowFrame(window, size, "settings_txt_header");
    AddRows(panel, size.y / 2 - 210, place);

    constexpr Vec2 kButton{390, 120};
    const float y = ButtonRow(size);
    AddButton(window, "CreditsButton", "credits_txt_header", {-410, y},
              Bind(&panel, &SettingsPanel::OnButtonCredits_Clicked), {ButtonColor::Orange, kButton});
    AddButton(window, "OkButton", "btn_ok", {0, y}, Bind(&panel, &SettingsPanel::OnButtonOk_Clicked),
              {ButtonColor::Green, kButton});
    AddButton(window, "CancelButton", "btn_cancel", {410, y},
              Bind(&panel, &SettingsPanel::OnButtonDecline_Clicked), {ButtonColor::Red, kButton});

    AddCreditsWindow(manager);
    // The name must match the one given in AddCreditsWindow. The manager is captured by reference
    // and has to outlive the event.
    panel.m_ShowCreditsEvent.Add(Bind(&manager, [&manager] { manager.ChangeWndTo("CreditsPanel"); }));

    // Beside the window, not in it: in a level the window is closed by the time the player says yes.
    panel.hideElement = WindowsOf(manager).AddChild("Reloader");
    panel.hideElement->SetActive(false);
    // Needs the toggle that AddRows stored in the panel, so it must come after that call.
    panel.hideElement->Add<ZqReloader>().fullScreenToggle = panel.fullScreenToggle;
}

}  // namespace hearthward
