/*
 * Builds the extras window and those that it leads to, and registers them with one manager. Each
 * builder makes its panel with AddWindow, adds the frame and contents, and stores in the panel the
 * pieces it works with. The flag inMainMenu changes nothing in the layout; it decides which
 * handlers the buttons are bound to. The music window gets a recipe for its rows instead of
 * finished rows.
 */
#include "scenes/windows/extras_windows.h"

#include <string>
#include <utility>

#include <fmt/core.h>

#include "data/audio/button_sound.h"
#include "data/localization/localization_item.h"
#include "engine/assets/assets.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/text.h"
#include "engine/drawing/text_layout.h"
#include "engine/input/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/button.h"
#include "framework/widgets/sprite_button.h"
#include "framework/windows/window_manager.h"
#include "frontend/extras/art_panel.h"
#include "frontend/extras/extras_music_button.h"
#include "frontend/extras/extras_panel.h"
#include "frontend/extras/music_panel.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/pieces.h"
#include "scenes/ui/windows.h"
#include "scenes/windows/guide_windows.h"

namespace hearthward {
namespace {

// The files are numbered from 1 without gaps, so a new picture needs the next number as well as a
// higher count here.
constexpr int kGalleryPictures = 6;

// A round button of 210 units with its caption below. The caption is 350 wide and the choices
// stand 370 apart, which leaves 20 units between neighbouring captions.
void AddChoice(SceneObject& window, float x, const std::string& name, const std::string& icon,
               const std::string& labelId, Callback<> onClick) {
    AddRoundButton(window, name, icon, {x, 50}, std::move(onClick), {.scale = 1.5f});
    AddLabel(window, labelId, {x, -115}, OnParchment(46, {350, 64}));
}

void AddExtrasWindow(zvWindowManager& manager, bool inMainMenu) {
    constexpr Vec2 kSize{1320, 680};
    auto& panel = AddWindow<ExtrasPanel>(manager, "ExtrasPanel");
    SceneObject& window = panel.Object();
    AddWindowFrame(window, kSize, "extras_txt_header");
    // The handlers come in pairs, one for the main menu and one for a map. Both must be members of
    // ExtrasPanel with the same signature, since the conditional expression needs a single type.
    AddChoice(window, -370, "ArtButton", "icon_gallery", "extras_txt_art",
              Bind(&panel, inMainMenu ? &ExtrasPanel::OnButtonClick_Art_InMainMenu
                                      : &ExtrasPanel::OnButtonClick_Art));
    AddChoice(window, 0, "MusicButton", "icon_music", "extras_txt_music",
              Bind(&panel, inMainMenu ? &ExtrasPanel::OnButtonClick_Music_InMainMenu
                                      : &ExtrasPanel::OnButtonClick_Music));
    AddChoice(window, 370, "GuidesButton", "icon_guide", "extras_txt_guides",
              Bind(&panel, inMainMenu ? &ExtrasPanel::OnButtonClick_Guides_InMainMenu
                                      : &ExtrasPanel::OnButtonClick_Guides));
    AddButton(window, "CloseButton", "btn_close", {0, ButtonRow(kSize)},
              Bind(&panel, inMainMenu ? &ExtrasPanel::OnButtonClick_Cancel_InMainMenu
                                      : &ExtrasPanel::OnButtonClick_Cancel),
              {ButtonColor::Green});
}

void AddArtWindow(zvWindowManager& manager, bool inMainMenu) {
    constexpr Vec2 kSize{1900, 1220};
    auto& panel = AddWindow<ArtPanel>(manager, "ArtPanel");
    SceneObject& window = panel.Object();
    AddWindowFrame(window, kSize, "extras_txt_art");
    // Stores paths, not loaded pictures: "Gallery/gallery_1.webp" up to "Gallery/gallery_6.webp",
    // in the order of their numbers.
    for (int number = 1; number <= kGalleryPictures; ++number)
        panel.images.push_back(fmt::format("Gallery/gallery_{}.webp", number));
    // With its frame the picture is 1692 wide, which keeps the contents 90 units from the edges of
    // a window of 1900. It gets no image here.
    panel.currentImage = AddFramedPicture(window, {0, 5}, {1664, 936});
    // The arrows are given no click handler here, but the panel holds both of them. They share the
    // bottom row with the OK button: that one reaches 210 units from the middle, and the arrows
    // begin at 270.
    panel.LeftButton = AddRoundButton(window, "LeftButton", "icon_left", {-340, ButtonRow(kSize)}, {});
    panel.RightButton = AddRoundButton(window, "RightButton", "icon_right", {340, ButtonRow(kSize)}, {});
    AddOkButton(
        window, kSize,
        Bind(&panel, inMainMenu ? &ArtPanel::OnButtonClick_Ok_InMainMenu : &ArtPanel::OnButtonClick_Ok));
}

// Fills one row of the track list. It takes nothing but the row's object, as AddMusicWindow hands
// it over as a template and no track is known here. What differs from track to track is left open:
// the text starts empty and the icon shows the play sprite.
void BuildTrackRow(SceneObject& row) {
    auto& track = row.Add<ExtrasMusicButton>();
    track.playSprite = "music_play";
    track.pauseSprite = "music_pause";

    constexpr Vec2 kPlate{1000, 116};
    AddPanel(row, "panel_inset", {}, kPlate);
    Sprite& icon = AddSprite(row, track.playSprite, {-430, 0}, 0.92f);
    AddText(row, {-350, 0}, OnParchment(48, {810, 68}, Align::Left)).Object().Add<LocalizationItem>();

    // The whole row is the button.
    row.Add<Collider>(Rect::Centered(kPlate));
    // The button's picture is the small icon, not the plate, although the collider spans the full
    // 1000 by 116 units.
    row.Add<Button>().picture = icon;
    row.Add<ButtonSound>();
}

void AddMusicWindow(zvWindowManager& manager, bool inMainMenu) {
    constexpr Vec2 kSize{1240, 1060};
    auto& panel = AddWindow<MusicPanel>(manager, "MusicPanel");
    SceneObject& window = panel.Object();
    AddWindowFrame(window, kSize, "extras_txt_music");
    panel.container = window.AddChild("Tracks", {0, 330, 0});
    // The plates are 116 high, so this step leaves 14 units between two rows.
    panel.rowHeight = 130;
    // The name and the builder of a row. No row is built here.
    panel.extrasMusicTemplate = {"Track", BuildTrackRow};
    AddOkButton(
        window, kSize,
        Bind(&panel, inMainMenu ? &MusicPanel::OnButtonClick_Ok_InMainMenu : &MusicPanel::OnButtonClick_Ok));
}

}  // namespace

void AddExtrasWindows(zvWindowManager& manager, bool inMainMenu) {
    AddExtrasWindow(manager, inMainMenu);
    AddArtWindow(manager, inMainMenu);
    AddMusicWindow(manager, inMainMenu);
    AddGuidesWindow(manager, inMainMenu);
}

}  // namespace hearthward
