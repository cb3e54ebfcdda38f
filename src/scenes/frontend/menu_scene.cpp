/*
 * Builds the main menu from a painted valley, a title, corner buttons and a bottom panel, with the
 * windows they open. The menu manager is created first, because most buttons are bound to its
 * methods and several objects are stored in its fields as they are made. The screen parts supply
 * the bottom panel and must be added before the windows, which go into the manager's window
 * manager. Two things lie outside the manager: the extras button and the link to more games each
 * call a component of their own.
 */
#include "scenes/frontend/menu_scene.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "data/audio/button_sound.h"
#include "data/build_type.h"
#include "data/localization/logo_localization.h"
#include "data/widgets/settings_labels.h"
#include "engine/animation/animator.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/text.h"
#include "engine/drawing/text_layout.h"
#include "engine/drawing/view.h"
#include "engine/input/collider.h"
#include "engine/input/tap_item.h"
#include "engine/scene/scene_object.h"
#include "framework/widgets/sprite_button.h"
#include "framework/windows/window_manager.h"
#include "frontend/menu/ktq_button.h"
#include "frontend/menu/main_menu_manager.h"
#include "frontend/menu/our_games.h"
#include "frontend/menu/sky_cloud.h"
#include "frontend/menu/welcome_label.h"
#include "frontend/windows/show_wnd_button.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/pieces.h"
#include "scenes/ui/windows.h"
#include "scenes/windows/extras_windows.h"
#include "scenes/windows/profile_windows.h"
#include "scenes/windows/settings_window.h"
#include "scenes/windows/trophies_window.h"

namespace hearthward {
namespace {

void AddValley(SceneObject& stage) {
    // The layer picks the cloud's picture and is also passed to SkyCloud, so each number used here
    // needs a sprite "menu_cloud_N".
    struct Cloud {
        int layer;
        Vec2 position;
    };
    // Layers 1 to 3 have two clouds each, the second far to the left of the first; layer 4 has
    // one.
    constexpr std::array kClouds{Cloud{1, {-820, 330}}, Cloud{2, {420, 270}},   Cloud{3, {-1050, 600}},
                                 Cloud{4, {760, 560}},  Cloud{1, {-2100, 260}}, Cloud{2, {-1900, 400}},
                                 Cloud{3, {-2900, 500}}};

    AddPicture(stage, "Pictures/menu_sky.webp", {}, kWidestView);
    for (const Cloud& cloud : kClouds)
        AddSprite(stage, fmt::format("menu_cloud_{}", cloud.layer), cloud.position)
            .Object()
            .Add<SkyCloud>(cloud.layer);
    // Added after the clouds, as the sky is added before them: the order goes from the back of the
    // view to the front.
    AddPicture(stage, "Pictures/menu_land.webp", {}, kWidestView);

    SceneObject& fire = stage.AddChild("Fire", {0, -250, 0});
    fire.Add<Sprite>();
    fire.Add<Animator>("menu_fire");
}

void AddTitle(SceneObject& stage, MainMenuManager& menu) {
    SceneObject& logo = stage.AddChild("Logo", {0, 500, 0});
    logo.Add<Sprite>();
    logo.Add<ZqLogoLocalization>();
    // The manager keeps the label's object, not its text, which is put in by its id.
    menu.gameNameText = AddLabel(stage, "title_txt_game_name", {0, 250}, OnWood(56, {1100, 76})).Object();
}

/// A round button of the bottom panel, with its name beneath it.
SceneObject& AddMenuButton(SceneObject& panel, std::string name, const std::string& icon,
                           const std::string& labelId, float x, Callback<> onClick) {
    // The label is a child of the button, so it moves and hides with it. Its offset counts from
    // the button: 165 - 98 puts the name 67 above the panel's origin.
    SceneObject& button = AddRoundButton(panel, std::move(name), icon, {x, 165}, std::move(onClick)).Object();
    AddLabel(button, labelId, {0, -98}, OnWood(34, {270, 46}));
    return button;
}

SceneObject& AddGreeting(SceneObject& panel) {
    SceneObject& well = AddPanel(panel, "panel_well", {0, 275}, {640, 68}).Object();
    // A copy of the wood style, so the two settings below touch the greeting alone.
    TextStyle style = OnWood(38, {590, 50});
    style.colorMarks = false;
    style.smallestScale = 0.5f;
    well.Add<WelcomeLabel>().label = AddText(well, {}, style);
    // The well is returned rather than the text, so what the manager holds as welcomeLabel is the
    // whole greeting, panel included.
    return well;
}

void FillBottomPanel(SceneObject& panel, MainMenuManager& menu) {
    menu.welcomeLabel = AddGreeting(panel);
    AddPlayButton(panel, {0, 140}, {540, 170}, Bind(&menu, &MainMenuManager::MoveToMap));

    menu.profilesButton = AddMenuButton(panel, "ProfilesButton", "icon_profiles", "profiles_txt_header", -740,
                                        Bind(&menu, &MainMenuManager::OpenPlayerPanel));
    AddMenuButton(panel, "SettingsButton", "icon_settings", "settings_txt_header", -460,
                  Bind(&menu, &MainMenuManager::OpenSettingsPanel));
    menu.trophyButton = AddMenuButton(panel, "TrophiesButton", "icon_trophy", "title_btn_trophies", 460,
                                      Bind(&menu, &MainMenuManager::OpenAchievementsPanel));
    // The component sits on the panel, not on the button, and names the window to open. The button
    // is bound to its main menu handler instead of to the manager.
    auto& showExtras = panel.Add<ShowWndButton>("ExtrasPanel");
    AddMenuButton(panel, "ExtrasButton", "icon_extras", "extras_txt_header", 740,
                  Bind(&showExtras, &ShowWndButton::HandleOnButtonClickInMainMenu))
        .Add<OffStandardEdition>();
}

void AddCorners(SceneObject& stage, MainMenuManager& menu, const GameOptions& options) {
    // Offsets within an anchor count from its corner of the view, so the exit button's -105 on
    // both axes leads inwards, left and down.
    SceneObject& right = AddAnchor(stage, "TopRight", {1, 1});
    menu.exitButton = AddRoundButton(right, "ExitButton", "icon_exit", {-105, -105},
                                     Bind(&menu, &MainMenuManager::OnButtonQuit_Click))
                          .Object();

    SceneObject& bottom = AddAnchor(stage, "BottomRight", {1, -1});
    AddText(bottom, {-16, 22}, OnWood(24, {1200, 34}, Align::Right)).Object().Add<CopyrightText>();

    SceneObject& left = AddAnchor(stage, "TopLeft", {-1, 1});
    SceneObject& link = left.AddChild("PublisherButton", {240, -300, 0});
    Sprite& picture = link.Add<Sprite>();
    link.Add<Collider>(picture);
    link.Add<TapItem>();
    link.Add<ButtonSound>();
    link.Add<KTQbutton>().picture = picture;

    // Without an address neither the component nor the button exists. Whatever must appear in
    // every case has to be added above this line.
    if (options.moreGamesAddress.empty()) return;
    auto& ourGames = left.Add<OurGames>();
    ourGames._urlAndroid = options.moreGamesAddress;
    AddButton(left, "MoreGamesButton", "title_btn_more_games", {240, -100},
              Bind(&ourGames, &OurGames::OpenOurGames));
}

void Build(SceneObject& root, const GameOptions& options) {
    auto& menu = root.AddChild("MainMenuManager").Add<MainMenuManager>();
    SceneObject& stage = AddStage(root);
    AddValley(stage);
    AddTitle(stage, menu);
    AddCorners(stage, menu, options);
    // AddScreenParts is given the manager and must run before menu.windowManager is used below.
    FillBottomPanel(AddScreenParts(root, menu), menu);

    zvWindowManager& windows = *menu.windowManager;
    AddPlayersWindow(windows);
    AddNewPlayerWindow(windows);
    AddSettingsWindow(windows, SettingsPlace::FrontEnd);
    AddTrophiesWindow(windows);
    // The map adds the same windows with false here; the flag tells them which of the two scenes
    // they serve.
    AddExtrasWindows(windows, /*inMainMenu=*/true);
    AddConfirmWindow(windows);
    AddMessageWindow(windows);
}

}  // namespace

SceneDefinition MenuScene(const GameOptions& options) {
    // Copies the options, since the scene may be built long after the reference passed in has
    // ended.
    return {[options](SceneObject& root) { Build(root, options); },
            {"interface", "menu", "trophies"},
            [] {
                // Names the large pictures only; the clouds, the icons and the fire are not in
                // this list.
                return std::vector<std::string>{"Pictures/menu_sky.webp", "Pictures/menu_land.webp",
                                                ZqLogoLocalization::DefaultLogoPath()};
            }};
}

}  // namespace hearthward
