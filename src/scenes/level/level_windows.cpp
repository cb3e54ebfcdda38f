/*
 * Builds the windows of a level and registers them with one window manager, which AddLevelWindows
 * returns. Each Add function creates a panel through AddWindow, lays out its frame, texts and
 * buttons, binds the buttons to the panel's own methods and stores in the panel's fields the parts
 * that it has to change later. Positions count from the middle of a window, with y upwards.
 */
#include "scenes/level/level_windows.h"

#include <fmt/core.h>

#include "data/build_type.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/text.h"
#include "framework/widgets/sprite_button.h"
#include "framework/windows/single_window_manager.h"
#include "level_ui/trophies/achievement_element.h"
#include "level_ui/windows/finish_panel.h"
#include "level_ui/windows/pause_panel.h"
#include "level_ui/windows/start_message.h"
#include "level_ui/windows/start_panel.h"
#include "scenes/level/sparkles.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/windows.h"
#include "scenes/windows/guide_windows.h"
#include "scenes/windows/settings_window.h"
#include "scenes/windows/trophies_window.h"
#include "simulation/task_manager.h"

namespace hearthward {
namespace {

constexpr ButtonLook kMainButton{ButtonColor::Green, {480, 120}};

void AddStartWindow(zvWindowManager& manager) {
    constexpr Vec2 kSize{1800, 1060};
    constexpr float kColumnX = 330;
    constexpr float kColumnWidth = 920;

    auto& panel = AddWindow<StartPanel>(manager, "StartPanel");
    SceneObject& window = panel.Object();
    panel.textTitleUI = AddWindowFrame(window, kSize);
    panel.startPictureSprite = AddSprite(window, "sp_world01", {-480, 0}, 1.08f);

    TextStyle story = OnParchment(44, {kColumnWidth, 330}, Align::Left);
    story.verticalAlign = VerticalAlign::Top;
    // A left-aligned text is placed by its left edge, so x is the column's middle less half its
    // width: 330 - 460 = -130.
    panel.startLevelTextUI = AddText(window, {kColumnX - kColumnWidth / 2, 384}, story);

    AddLabel(window, "goal_txt_tasks", {kColumnX - kColumnWidth / 2, 6},
             OnParchment(44, {kColumnWidth, 60}, Align::Left))
        .color = kRedInk;
    // Rows are 82 high and 90 apart, which leaves gaps of 8: slot 0 is at y -78, slot 1 at -168.
    // `tasksTexts` has the same order as the slots.
    for (int slot = 0; slot < TaskManager::maxNumTasks; ++slot) {
        SceneObject& row = window.AddChild(fmt::format("Goal{}", slot + 1), {kColumnX, -78 - 90 * slot, 0});
        AddPanel(row, "panel_inset", {}, {kColumnWidth, 82});
        AddSprite(row, "task_open", {48 - kColumnWidth / 2, 0});
        panel.tasksTexts.emplace_back(
            AddText(row, {94 - kColumnWidth / 2, 0}, OnParchment(40, {kColumnWidth - 120, 56}, Align::Left)));
    }
    // The button's middle is 20 above the window's lower edge, at -510, so with a height of 120 it
    // straddles that edge.
    AddButton(window, "OkButton", "goal_btn_ok", {0, 20 - kSize.y / 2},
              Bind(&panel, &StartPanel::OnButtonOk_Click), kMainButton);
}

/// It lies where the tasks will be, and so leaves the whole map in view.
void AddStartMessage(zvWindowManager& manager) {
    auto& message = AddWindow<StartMessage>(manager, "StartMessage");
    // The manager's object must already carry a zvSingleWindowManager, since the result of Get is
    // used without a check.
    manager.Object().Get<zvSingleWindowManager>()->_StartMessage = message;

    SceneObject& window = message.Object();
    window.localPosition.y = -680;
    AddPanel(window, "panel_wood", {}, {1560, 168});
    AddLabel(window, "start_txt_message", {-215, 5}, OnWood(42, {1000, 110}));
    AddButton(window, "StartButton", "start_btn_start", {525, 4},
              Bind(&message, &StartMessage::OnButtonOk_Click), {ButtonColor::Green, {400, 116}});
}

void AddPauseWindow(zvWindowManager& manager) {
    struct Entry {
        const char* name;
        const char* stringId;
        const char* icon;
        void (PausePanel::*onClick)();
    };
    // The order is that of the rows from the top. The guide has to stay last: the shorter window
    // has no room for a fifth row, and hiding any other entry would leave a gap.
    constexpr Entry kEntries[] = {
        {"RestartButton", "pause_btn_restart", "icon_restart", &PausePanel::OnButtonRestart_Click},
        {"SettingsButton", "pause_btn_settings", "icon_settings", &PausePanel::OnButtonSettings_Clicked},
        {"MapButton", "pause_btn_map", "icon_map", &PausePanel::OnButtonMap_Clicked},
        {"MenuButton", "pause_btn_menu", "icon_home", &PausePanel::OnButtonMenu_Clicked},
        {"GuideButton", "pause_btn_guide", "icon_guide", &PausePanel::OnButtonGuide_Click},
    };
    constexpr float kRowHeight = 144;
    // The standard edition hides the last entry.
    const Vec2 size(920, BuildType::IsCollectEdition() ? 1000 : 1000 - kRowHeight);
    constexpr Vec2 kButton{640, 120};

    auto& panel = AddWindow<PausePanel>(manager, "PausePanel");
    SceneObject& window = panel.Object();
    AddWindowFrame(window, size, "pause_txt_header");

    // In the window of 1000 the rows start at 296 and end at -280. In the shorter one, 856 high,
    // they start at 224, and the guide's would fall at -352, on the continue button at -408.
    for (float y = size.y / 2 - 204; const auto& [name, stringId, icon, onClick] : kEntries) {
        SceneObject& button =
            AddButton(window, name, stringId, {0, y}, Bind(&panel, onClick), {.size = kButton}).Object();
        Text& label = *button.GetInChildren<Text>();
        label.SetStyle(OnWood(48, {kButton.x - 180, 70}));
        label.Object().localPosition.x = 30;
        // The icon goes on the label's own parent, so the two stay together if that parent moves.
        // It sits at 76 - 320 = -244, left of the label, which spans -200 to 260.
        AddSprite(*label.Object().Parent(), icon, {76 - kButton.x / 2, 0}, 0.85f);
        y -= kRowHeight;
    }
    panel.guideBtn = window.FindChild("GuideButton");
    AddButton(window, "ContinueButton", "pause_btn_continue", {0, 20 - size.y / 2},
              Bind(&panel, &PausePanel::OnButtonContinue_Click), kMainButton);
}

/// A star that springs, sparkling, into its empty socket when it is switched on.
SceneObject& AddResultStar(SceneObject& window, Vec2 position, float scale, float tilt) {
    SceneObject& socket = AddSprite(window, "star_big_empty", position, scale).Object();
    socket.localRotation.z = tilt;

    // The star is a child of the socket and so takes over its scale and tilt. Burst and picture
    // both belong to it, which lets one SetActive start them together. The pop-in works on the
    // picture's own object, so it does not scale the burst.
    SceneObject& star = socket.AddChild("Star");
    star.Add<ParticleSystem>(StarBurst(22, 700));
    AddPopIn(AddSprite(star, "star_big").Object(), 0.3f);
    star.SetActive(false);
    return star;
}

/// The finish window lays the icons out for the trophies that it shows.
void AddTrophyShelf(FinishPanel& panel, float y) {
    panel.trophiesShelf = panel.Object().AddChild("Trophies", {0, y, 0});
    panel.trophiesBoard =
        AddPanel(*panel.trophiesShelf, "panel_wood", {}, {3 * panel.trophySpacing + panel.trophiesRim, 196});
    panel.trophiesGroup = panel.trophiesShelf->AddChild("Row");
    // One icon for each AchievementType, in the order of ValuesOf, whether or not the trophy is
    // won. They all start on the same spot, and stay piled up until they are laid out.
    for (std::size_t i = 0; i < ValuesOf<AchievementType>().size(); ++i) {
        AchievementElement& trophy = AddTrophyIcon(*panel.trophiesGroup, {0, 6}, panel.trophyScale);
        trophy.offsetDirection = -1;
        panel.trophies.emplace_back(trophy);
    }
}

void AddFinishWindow(zvWindowManager& manager) {
    constexpr Vec2 kSize{1300, 860};
    constexpr float kButtonsY = 20 - kSize.y / 2;
    constexpr Vec2 kVerdictPlace{0, -185};
    const TextStyle verdict = OnParchment(46, {900, 190});

    auto& panel = AddWindow<FinishPanel>(manager, "FinishPanel");
    SceneObject& window = panel.Object();
    window.localPosition.y = 110;  // The trophy shelf clears the tasks.

    const Text& title = AddWindowFrame(window, kSize, "finish_txt_header");
    panel.textTitle = title.Object();
    // Both titles have the same place and style, so they overlap unless one of them is hidden.
    panel.textTitleLose =
        AddLabel(window, "finish_txt_header_lose", title.Object().localPosition, title.Style()).Object();

    // The two verdicts share one place as well. Each has a group of its own, so switching the
    // expert group also switches its glitter.
    panel.buttonGroupNormal = window.AddChild("Normal");
    AddLabel(*panel.buttonGroupNormal, "finish_txt_normal", kVerdictPlace, verdict);
    panel.buttonGroupExpert = window.AddChild("Expert");
    AddLabel(*panel.buttonGroupExpert, "finish_txt_expert", kVerdictPlace, verdict);
    panel.buttonGroupExpert->AddChild("Glitter", {0, 120, 0})
        .Add<ParticleSystem>(Emitter{.sprite = "fx_spark",
                                     .colors = {kGold, Color::Hex(0xffaa1e)},
                                     .rate = 16,
                                     .loop = true,
                                     .area = {1020, 340},
                                     .lifetime = {0.8f, 1.4f},
                                     .speed = {10, 40},
                                     .direction = {60, 120},
                                     .scale = {0.6f, 1.3f},
                                     .spin = {-60, 60},
                                     .fadeIn = 0.3f,
                                     .followsObject = true});

    // From left to right, with the middle star higher and larger and the outer two tilted in
    // mirror image.
    panel.stars = {AddResultStar(window, {-310, 90}, 1.1f, 12), AddResultStar(window, {0, 135}, 1.35f, 0),
                   AddResultStar(window, {310, 90}, 1.1f, -12)};

    // Only the size is taken from the main look, so this button keeps the default colour and the
    // green one stands out. Both are 480 wide, at -260 and 260, which leaves 40 between them.
    AddButton(window, "RestartButton", "finish_btn_restart", {-260, kButtonsY},
              Bind(&panel, &FinishPanel::OnButtonRestart_Click), {.size = kMainButton.size});
    panel.buttonContinue = AddButton(window, "ContinueButton", "finish_btn_continue", {260, kButtonsY},
                                     Bind(&panel, &FinishPanel::OnButtonContinue_Click), kMainButton)
                               .Object();
    // This puts the shelf at -410 - 185 = -595. Its board is 196 high and so begins at -497, 27
    // below the buttons' lower edge at -470.
    AddTrophyShelf(panel, kButtonsY - 185);
}

}  // namespace

zvWindowManager& AddLevelWindows(SceneObject& parent) {
    zvWindowManager& manager = AddWindowManager(parent);
    AddStartWindow(manager);
    AddStartMessage(manager);
    AddPauseWindow(manager);
    AddSettingsWindow(manager, SettingsPlace::Level);
    AddLevelGuideWindow(manager);
    AddConfirmWindow(manager);
    AddFinishWindow(manager);
    return manager;
}

}  // namespace hearthward
