/*
 * Builds the HUD strips and the trophy banner from scene objects and hands their parts to the
 * components that drive them. AddHud makes each strip off screen at its corner, fills it, then
 * gives it show and hide clips, whose animators it stores in the GameGUIManager. AddSlides takes
 * the strip's position at that moment as the hidden one, so it has to be final by then. The banner
 * takes the same path but hides to the side, and goes to an AchievementManager. Positions count
 * from the corner with y upwards, so what hangs from the top has a negative y.
 */
#include "scenes/level/hud.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/animation/curve.h"
#include "engine/animation/tween.h"
#include "engine/drawing/particles.h"
#include "engine/drawing/text.h"
#include "engine/input/collider.h"
#include "engine/widgets/bars.h"
#include "framework/widgets/filled_sprite.h"
#include "framework/widgets/sprite_button.h"
#include "level_ui/game_gui_manager.h"
#include "level_ui/hud/boosts_panel.h"
#include "level_ui/hud/resources_have_panel.h"
#include "level_ui/hud/tasks_panel.h"
#include "level_ui/hud/timer_panel.h"
#include "level_ui/hud/ui_boost_item.h"
#include "level_ui/trophies/achievement_element.h"
#include "level_ui/trophies/achievement_manager.h"
#include "level_ui/trophies/game_achievement_panel.h"
#include "scenes/level/sparkles.h"
#include "scenes/ui/kit.h"
#include "scenes/windows/trophies_window.h"
#include "simulation/task_manager.h"

namespace hearthward {
namespace {

using BoostType = BoostsManager::BoostType;

constexpr float kHudDepth = 1000;
// A smaller depth is nearer: the level's input blocker lies behind the HUD at 1100, so 860 puts
// the banner in front of the strips.
constexpr float kBannerDepth = 860;

constexpr Vec2 kTopLeft{-1, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kBottomLeft{-1, -1};
constexpr Vec2 kBottomRight{1, -1};

/// How far outside the screen a hidden strip waits.
constexpr float kHiddenOffset = 220;
constexpr float kSlideTime = 0.45f;

// The top strip, from its corner.
constexpr float kTopY = -64;
constexpr float kTopHeight = 124;
constexpr float kCountersWidth = 900;
constexpr float kClockWidth = 640;
constexpr float kClockLeft = kCountersWidth + 12;

constexpr Vec2 kTaskCell{590, 58};
constexpr int kTasksToAColumn = 2;

/// An empty strip on a corner of the screen, out of sight.
SceneObject& AddStrip(SceneObject& parent, const std::string& name, Vec2 corner, float depth = kHudDepth) {
    // The anchor stays on the corner and only its child moves, so local (0, 0) is the place of a
    // strip in view. An offset of 220 clears both the clock's tag, which reaches 188 below the top
    // edge, and the tallest task board, which is 174 high.
    return AddAnchor(parent, name + "Anchor", corner, depth).AddChild(name, {0, corner.y * kHiddenOffset, 0});
}

/// The clips `<name>_show` and `<name>_hide`, which slide a hidden strip, and any that go with it, in and
/// out: up or down, or from the side where it is hidden that way.
Animator& AddSlides(SceneObject& strip, const std::string& name,
                    const Ref<SceneObject>& companion = nullptr) {
    // AddStrip hides along y and leaves x at 0, so any other x marks a strip that its builder
    // moved aside. For the rest the clips leave x alone.
    const bool isSideways = strip.localPosition.x != 0;
    const auto slide = [&companion, isSideways](Vec2 from, Vec2 to, Ease ease) {
        // The pose outlives this call, so it captures by value: `[=]` copies the Ref itself,
        // although `companion` came in by reference.
        return Motion{.length = kSlideTime, .pose = [=](SceneObject& object, float time) {
                          const Vec2 at = glm::mix(from, to, Eased(ease, time / kSlideTime));
                          if (isSideways) object.localPosition.x = at.x;
                          object.localPosition.y = at.y;
                          // The height is copied, not added, so a companion has to hide at the
                          // same y as the strip, or it would jump as a clip starts.
                          if (companion) companion->localPosition.y = object.localPosition.y;
                      }};
    };
    Animator& animator = strip.Add<Animator>();
    animator.playAutomatically = false;
    const Vec2 hidden(strip.localPosition);
    // A strip from the side stops short: overshooting, it would reach the clock's tag on a narrow screen.
    animator.AddMotion(name + "_show", slide(hidden, {0, 0}, isSideways ? Ease::OutCubic : Ease::OutBack));
    animator.AddMotion(name + "_hide", slide({0, 0}, hidden, Ease::InCubic));
    return animator;
}

/// A plank that hides the map, and so keeps taps from it.
void AddPlank(SceneObject& parent, Vec2 position, Vec2 size) {
    SceneObject& plank = AddPanel(parent, "panel_wood", position, size).Object();
    plank.Add<Collider>(Rect::Centered(size));
    plank.Add<TapItem>();
}

// Counters stand 208 apart: indexes 0 to 3 give an x of 92, 300, 508 and 716. The last well ends
// at 716 + 72 + 80 = 868, inside the plank's edge at 908.
Text& AddCounter(SceneObject& strip, int index, const std::string& icon) {
    const float x = 92 + 208 * static_cast<float>(index);
    SceneObject& counter = strip.AddChild("Counter", {x, kTopY + 4, 0});
    AddPanel(counter, "panel_well", {72, 0}, {160, 68});
    AddSprite(counter, icon, {}, 0.92f);
    return AddText(counter, {94, 0}, OnWood(44, {96, 56}));
}

void AddCounters(SceneObject& strip) {
    AddPlank(strip, {8 + kCountersWidth / 2, kTopY}, {kCountersWidth, kTopHeight});
    auto& panel = strip.Add<ResourcesHavePanel>();
    panel.valueFood = AddCounter(strip, 0, "resurses_food_1");
    panel.valueWood = AddCounter(strip, 1, "resurses_wood_1");
    panel.valueStone = AddCounter(strip, 2, "resurses_stone_1");
    panel.valueGem = AddCounter(strip, 3, "resurses_cristall_1");
}

/// A star that is about to be lost throbs and trembles.
Animator& AddStarWarning(SceneObject& star) {
    constexpr float kBeat = 0.5f;
    // The scale is read now, so the star must have its final size before this call. A beat begins
    // and ends at that scale with no turn, which lets the loop join without a jump. At 0.25 s the
    // factor peaks at 1.14 + 0.14 = 1.28; the turn has twice the frequency and first reaches 9 at
    // 0.0625 s.
    const auto pose = [rest = star.localScale](SceneObject& object, float time) {
        const float phase = glm::radians(360 * time / kBeat);
        object.localScale = rest * (1.14f - 0.14f * std::cos(phase));
        object.localRotation.z = 9 * std::sin(2 * phase);
    };
    Animator& animator = star.Add<Animator>("warning");
    animator.playAutomatically = false;
    animator.AddMotion("warning", {.length = kBeat, .loop = true, .pose = pose});
    return animator;
}

void AddClock(SceneObject& strip) {
    constexpr float kBarLeft = kClockLeft + 166;
    constexpr float kBarLength = 424;
    constexpr float kY = kTopY + 4;
    constexpr float kStarScale = 0.8f;

    // The level's number hangs on a tag below the clock, clear of the bar's moving end.
    constexpr Vec2 kTag{kClockLeft + kClockWidth / 2, kTopY - kTopHeight / 2};
    auto& clock = strip.Add<TimerPanel>();
    AddPlank(strip, kTag, {280, kTopHeight});
    clock.levelNumberText = AddText(strip, kTag - Vec2(0, 25), OnWood(32, {190, 40}));

    AddPlank(strip, {kClockLeft + kClockWidth / 2, kTopY}, {kClockWidth, kTopHeight});
    clock.timeProgress =
        AddProgressBar(strip, "TimeBar", {kBarLeft + kBarLength / 2, kY}, {kBarLength + 12, 56});
    clock.timeProgressFiller = clock.timeProgress->Object().FindChild("Fill");
    AddSprite(strip, "icon_clock", {kClockLeft + 76, kY}, 0.88f);

    // Each star stands at its share of the bar: a `progressValue` of 0.5 would give 1078 + 212 =
    // 1290, the middle. The values are read here from the newly added TimerPanel. The gold star
    // lies on an empty one, which remains in view when the gold one is hidden.
    for (std::size_t i = 0; i < TimerPanel::kStars; ++i) {
        const Vec2 place{kBarLeft + kBarLength * clock.progressValue[i], kY + 2};
        AddSprite(strip, "star_empty", place, kStarScale);
        clock.stars[i] = AddSprite(strip, "star_gold", place, kStarScale).Object();
        clock.starsAnims[i] = AddStarWarning(*clock.stars[i]);
    }
    clock.hideEffect = AddParticles(strip, StarBurst(14, 320));
    clock.hideEffect->Object().SetActive(false);
}

void AddButtons(SceneObject& strip, GameGUIManager& gui) {
    AddRoundButton(strip, "PauseButton", "icon_pause", {-72, kTopY},
                   Bind(&gui, &GameGUIManager::OpenPausePanel), {.scale = 0.88f});

    constexpr Vec2 kSwitchSize{340, 100};
    SceneObject& tutorialSwitch =
        AddButton(strip, "TutorialButton", "", {-314, kTopY},
                  Bind(&gui, &GameGUIManager::OnChangeTutorialEnabledButton_clicked), {.size = kSwitchSize})
            .Object();
    gui.changeTutorialEnabledButton = tutorialSwitch;
    gui.changeTutorialEnabledLabelText = tutorialSwitch.GetInChildren<Text>();
    gui.changeTutorialEnabledLabelText->SetStyle(OnWood(34, {kSwitchSize.x - 56, 44}));
}

/// A board in the corner that is just large enough, so that a short list hides less of the map.
SceneObject& AddTaskBoard(SceneObject& strip, int tasks) {
    constexpr Vec2 kRim{52, 42};
    constexpr Vec2 kCorner{8, 0};
    const Vec2 cells(tasks > kTasksToAColumn ? 2 : 1, std::min(tasks, kTasksToAColumn));
    const Vec2 paper = kTaskCell * cells + Vec2(16, 16);
    const Vec2 center = kCorner + (paper + kRim) / 2.0f;
    // Where the row of slot 0 belongs. The bottom row stays at y 63, so a second row lifts the
    // first to 121.
    const Vec2 firstRow{80, 63 + kTaskCell.y * (cells.y - 1)};

    // The board's origin is that first row, not its middle, so a list put at the board's position
    // has its rows in place. The plank and the paper are shifted back by `firstRow` to stay in the
    // corner.
    SceneObject& board = strip.AddChild("Board", {firstRow, 0});
    AddPlank(board, center - firstRow, paper + kRim);
    AddPanel(board, "panel_parchment", center - firstRow + Vec2(0, 4), paper);
    return board;
}

void AddTasks(SceneObject& strip) {
    auto& panel = strip.Add<TasksPanel>();
    panel.colorNotSolve = kInk;
    panel.colorSolve = Color::Hex(0x3f7d22);
    // `boards[n - 1]` is the board for n tasks, so the loop has to run upwards from 1.
    for (int tasks = 1; tasks <= TaskManager::maxNumTasks; ++tasks)
        panel.boards.emplace_back(AddTaskBoard(strip, tasks));

    TextStyle style = OnParchment(35, {kTaskCell.x - 72, 48}, Align::Left);
    style.smallestScale = 0.78f;
    const Emitter sweep{.sprite = "fx_star",
                        .colors = GoldTints(),
                        .rate = 70,
                        .loop = true,
                        .area = {10, 36},
                        .lifetime = {0.3f, 0.55f},
                        .speed = {10, 70},
                        .scale = {0.4f, 0.9f},
                        .endScale = 0.2f,
                        .spin = {-300, 300}};

    panel.list = strip.AddChild("List");
    for (int slot = 0; slot < TaskManager::maxNumTasks; ++slot) {
        // Slots fill a column downwards before the next one starts: slot 1 is at (0, -58) from the
        // list's origin, and slot 2 would be at (590, 0).
        const Vec2 cell(slot / kTasksToAColumn, -(slot % kTasksToAColumn));
        SceneObject& row = panel.list->AddChild(fmt::format("Task{}", slot + 1), {kTaskCell * cell, 0});
        panel.rows.push_back({.text = AddText(row, {34, 0}, style),
                              .icon = AddSprite(row, "task_open", {}, 0.9f),
                              .endEffect = AddParticles(row, sweep)});
    }
}

UIBoostItem& AddBoostButton(SceneObject& bar, const std::string& name, const std::string& picture,
                            BoostType type) {
    constexpr float kFace = 160;
    SceneObject& button = bar.AddChild(name);
    button.localScale = {0.92f, 0.92f, 1};
    auto& item = button.Add<UIBoostItem>();
    item.boostType = type;
    // Turns a fill share into a height on the face, whose middle is 0: a share of 0 is -80, the
    // bottom edge, and 1 is +80, the top.
    item.coolDownLine_minPos = {0, kFace * (item.fill_minVal - 0.5f), 0};
    item.coolDownLine_maxPos = {0, kFace * (item.fill_maxVal - 0.5f), 0};
    item.effectSpawnLocalPos = {0, 0, -5};

    // The face is a separate child so that the handlers below can scale the pictures without
    // touching the button's own 0.92 or its timer bar.
    SceneObject& face = button.AddChild("Face");
    item.sprite_background = AddSprite(face, picture + "_dim");
    item.sprite_foreground = face.AddChild("Fill").Add<FilledSprite>(picture);
    item.sprite_foreground->fillDirection = FillDirection::Vertical;
    item.sprite_coolDownLine = face.AddChild("Line").Add<Sprite>(kCream, Vec2(kFace - 10, 4));
    item.sprite_coolDownLine->Object().SetActive(false);
    item.sprite_active = AddSprite(face, picture);
    AddSpin(AddSprite(item.sprite_active->Object(), "boost_active").Object(), 6);
    // The timer's own copy of the bar is on the HUD's page: it lies between this boost's glow and the next
    // boost, and a bar from another page would part them into separate draw calls.
    item.workTimeProgressBar =
        AddProgressBar(button, "WorkTime", {0, -68}, {260, 56}, "boost_bar_fill", "boost_bar_track");
    item.workTimeProgressBar->Object().localScale = {0.5f, 0.5f, 1};

    // The collider is on the button, not on the face: the area that takes taps keeps its size
    // while the face grows to 1.06 or shrinks to 0.95, so a pointer at the rim does not drift in
    // and out of it.
    button.Add<Collider>(Circle{kFace / 2});
    TapItem& tap = button.Add<TapItem>();
    const auto scaleTo = [&face](float scale) {
        return Bind(&face, [&face, scale] { face.localScale = {scale, scale, 1}; });
    };
    tap.event_hoverOver.Add(scaleTo(1.06f));
    tap.event_hoverOut.Add(scaleTo(1));
    tap.event_down.Add(scaleTo(0.95f));
    tap.event_up.Add(scaleTo(1));
    tap.event_click.Add(Bind(&item, &UIBoostItem::OnClick));
    return item;
}

void AddBoosts(SceneObject& strip) {
    struct Kind {
        const char* name;
        const char* picture;
        BoostType type;
        BoostType twin;
    };
    constexpr Kind kRightToLeft[] = {
        {"Upgrade", "boost_upgrade", BoostType::FreeUpgrade, BoostType::FreeUpgradeBonused},
        {"Resources", "boost_resources", BoostType::FreeResources, BoostType::FreeResourcesBonused},
        {"Work", "boost_work", BoostType::WorkSpeed, BoostType::WorkSpeedBonused},
        {"Speed", "boost_speed", BoostType::MovementSpeed, BoostType::MovementSpeedBonused},
        {"Freeze", "boost_freeze", BoostType::FreezeTime, BoostType::FreezeTimeBonused},
    };

    SceneObject& bar = strip.AddChild("BoostBar", {-92, 92, 0});
    auto& panel = bar.Add<BoostsPanel>();
    panel.spacing = 160;
    panel.maxLength = 612;
    for (const auto& [name, picture, type, twin] : kRightToLeft) {
        // Kind k has its boost at index 2k and its twin at 2k + 1, so Freeze is at 8 and 9. The
        // buttons all start at the bar's origin.
        panel.boostItems.emplace_back(AddBoostButton(bar, fmt::format("{}BoostButton", name), picture, type));
        panel.boostItems.emplace_back(AddBoostButton(bar, fmt::format("{}BonusButton", name), picture, twin));
    }
    // The other strips only wait off screen; this one is switched off as well.
    strip.SetActive(false);
}

}  // namespace

void AddHud(SceneObject& parent, GameGUIManager& gui) {
    SceneObject& counters = AddStrip(parent, "ResourcesPanel", kTopLeft);
    SceneObject& clock = AddStrip(parent, "TimerPanel", kTopLeft);
    SceneObject& buttons = AddStrip(parent, "ButtonsPanel", kTopRight);
    SceneObject& tasks = AddStrip(parent, "TasksPanel", kBottomLeft);
    SceneObject& boosts = AddStrip(parent, "BoostsPanel", kBottomRight);

    AddCounters(counters);
    AddClock(clock);
    AddButtons(buttons, gui);
    AddTasks(tasks);
    AddBoosts(boosts);

    // The buttons ride with the counters: both hide at 220, so copying y keeps them level. The
    // `buttons_panel` clips move the buttons alone.
    gui.resourcesPanelAnim = AddSlides(counters, "resource_panel", buttons);
    gui.timerPanelAnim = AddSlides(clock, "timer_panel");
    gui.leftButtonsPanelAnim = AddSlides(buttons, "buttons_panel");
    gui.bottomPanelAnim = AddSlides(tasks, "bottom_panel");
    gui.boostsPanelAnim = AddSlides(boosts, "boosts");
    // The same heights at which AddStrip hides the top and the bottom strips.
    gui.topPanels_hide = kHiddenOffset;
    gui.bottomPanels_hide = -kHiddenOffset;
}

void AddTrophyBanner(SceneObject& parent) {
    // It stands below the pause button, in a corner that the levels hardly use, and comes in from the side:
    // coming down, it would pass over the HUD, and on a narrow screen over the clock.
    constexpr Vec2 kSize{620, 130};
    constexpr Vec2 kCenter{-8 - kSize.x / 2, -220};
    // Shifted by 740, the banner's left edge goes from -628 to 112, past the side of the screen.
    constexpr float kHiddenAside = kSize.x + 120;
    SceneObject& strip = AddStrip(parent, "TrophyBanner", kTopRight, kBannerDepth);
    // Replaces the place above the screen that AddStrip chose. This has to precede AddSlides,
    // which goes sideways because x is not 0; y is 0 already, so the banner moves straight across.
    strip.localPosition = {kHiddenAside, 0, strip.localPosition.z};
    auto& banner = strip.Add<GameAchievementPanel>();
    banner.anim = AddSlides(strip, "game_achievement");
    AddPanel(strip, "panel_header", kCenter, kSize);
    AddLabel(strip, "achievements_txt_earned", kCenter + Vec2(58, 26), OnWood(28, {380, 36})).color = kGold;
    banner.trophyName = AddText(strip, kCenter + Vec2(58, -14), OnWood(40, {380, 50}));
    banner.trophyIcon = AddTrophyIcon(strip, kCenter + Vec2(-220, -4), 0.64f);
    AddTrophyDescription(parent);
    parent.AddChild("AchievementManager").Add<AchievementManager>().panel = banner;
}

}  // namespace hearthward
