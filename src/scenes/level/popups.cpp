/*
 * Builds the pop-ups over the map ahead of time, switched off, and hands them to two managers: one
 * for warnings, one for info panels. Panels whose width depends on the number of resources are
 * made once for each count from 1 to ResourcesAmount::kSlots, so the panel for n slots has index n
 * - 1. The work countdown is the exception: its manager gets a template and no finished panel.
 * AddBubble and AddAmountSlot supply the frame and the icon with number that the layouts share.
 */
#include "scenes/level/popups.h"

#include "data/resources_amount.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/text.h"
#include "level_ui/popups/action_panels_manager.h"
#include "level_ui/popups/game_icon_view.h"
#include "level_ui/popups/info_panel.h"
#include "level_ui/popups/info_panel_manager.h"
#include "level_ui/popups/no_resources_panel.h"
#include "level_ui/popups/work_panel.h"
#include "scenes/level/sparkles.h"
#include "scenes/ui/kit.h"

namespace hearthward {
namespace {

/// Low enough for the tallest pop-up to stay clear of the HUD.
constexpr float kUpperLimit = 420;

// Warnings are in front of the info pop-ups, and both in front of the countdowns and the floating amounts.
constexpr float kWarningDepth = -300;
constexpr float kInfoDepth = -200;
// A lower depth is nearer: -300 + 250 puts the countdown at -50, behind the info pop-ups at -200.
constexpr float kCountdownSetback = 250;  // From the warnings' depth, at which a countdown is made.

constexpr float kWarningHeight = 170;
constexpr float kPopTime = 0.18f;

SceneObject& AddContainer(SceneObject& root, std::string name, float depth) {
    SceneObject& container = root.AddChild(std::move(name), {0, 0, depth});
    container.layer = Layer::Popups;
    return container;
}

/// An empty bubble, switched off, that stands on the container's origin.
SceneObject& AddBubble(SceneObject& container, std::string name, const std::string& sprite, Vec2 size,
                       float scale = 1) {
    SceneObject& bubble = container.AddChild(std::move(name), {0, 70, 0});
    // Has to be set before AddPopIn, which takes the current scale as the one to end at. A bubble
    // with scale 1.1 springs up to 1.1 and not to 1.
    bubble.localScale = {scale, scale, 1};
    bubble.Add<Sprite>(sprite, size);
    AddPopIn(bubble, kPopTime);
    bubble.SetActive(false);
    return bubble;
}

SceneObject& AddWarning(SceneObject& container, std::string name, const std::string& icon,
                        const std::string& stringId) {
    // The panel reaches from -235 to 235. The label, 300 wide around 60, begins at -90 and so
    // leaves the left end to the icon.
    SceneObject& bubble = AddBubble(container, std::move(name), "panel_warning", {470, 150});
    AddSprite(bubble, icon, {-156, 2});
    AddLabel(bubble, stringId, {60, 2}, OnParchment(36, {300, 110}));
    return bubble;
}

NoResourcesPanel& AddShortage(SceneObject& container, int slots) {
    constexpr float kSlotWidth = 170;
    const float rowWidth = kSlotWidth * static_cast<float>(slots);
    // One slot would give 170 + 50 = 220, too narrow for the heading, so 280 is the least. Two
    // slots give 390.
    const float width = std::max(rowWidth + 50, 280.0f);

    SceneObject& bubble = AddBubble(container, "NoResources", "panel_warning", {width, kWarningHeight});
    auto& panel = bubble.Add<NoResourcesPanel>();
    AddLabel(bubble, "game_wrn_no_resources", {0, 50}, OnParchment(32, {width - 40, 44}));

    TextStyle number = OnParchment(54, {80, 72});
    number.color = kRedInk;
    // An outline in the colour of the number itself makes its strokes thicker.
    number.outline = 1;
    number.outlineColor = kRedInk;
    for (int slot = 0; slot < slots; ++slot) {
        // The row is centred on the bubble, and 52 leads from the left edge of a slot to the
        // middle of its icon. With two slots the icons stand at -118 and 52.
        const float x = kSlotWidth * static_cast<float>(slot) - rowWidth / 2 + 52;
        panel.slots.push_back(AddAmountSlot(bubble, {x, -19}, 86, number));
    }
    return panel;
}

void BuildCountdown(SceneObject& object) {
    object.layer = Layer::Popups;
    // The setback is on the child, so it holds wherever the object itself is put. Unlike the other
    // bubbles this one is not switched off: it springs up as soon as it is made.
    SceneObject& bubble = object.AddChild("Bubble", {0, 0, kCountdownSetback});
    AddPanel(bubble, "panel_popup", {8, 0}, {156, 62});
    AddSprite(bubble, "icon_clock", {-62, 1}, 0.56f);
    object.Add<WorkPanel>().timerLabel = AddText(bubble, {24, 1}, OnParchment(32));
    AddPopIn(bubble, kPopTime);
}

void AddWarnings(SceneObject& root) {
    auto& manager = root.AddChild("ActionPanelsManager").Add<ActionPanelsManager>();
    SceneObject& container = AddContainer(root, "Warnings", kWarningDepth);
    manager.panelsContainer = container;
    manager.noWayPanel = AddWarning(container, "NoWay", "icon_no_way", "game_wrn_no_way");
    manager.noWellPanel = AddWarning(container, "NoWell", "icon_no_well", "game_wrn_no_well");
    manager.noRaptorStationPanel =
        AddWarning(container, "NoFiremanHouse", "icon_no_warden", "game_wrn_no_fireman_house");
    // Counts upwards because the place in the list stands for the number of slots.
    for (int slots = 1; slots <= ResourcesAmount::kSlots; ++slots) {
        manager.noResourcesPanels.emplace_back(AddShortage(container, slots));
    }
    manager.workPanel = {"WorkPanel", BuildCountdown};
}

InfoPanel& AddInfoLayout(SceneObject& container, int slots) {
    constexpr float kSlotWidth = 92;
    constexpr float kLabelWidth = 170;
    constexpr float kIconSize = 42;
    const float rowWidth = kLabelWidth + kSlotWidth * static_cast<float>(slots);
    // One slot makes a row of 262, which with its margins is less than 390, so the minimum
    // applies. Two slots give 354 + 50 = 404.
    const float width = std::max(rowWidth + 50, 390.0f);
    // The right end of the label column, 10 short of the first slot. With one slot that is 170 -
    // 131 - 10 = 29. The labels are aligned to the right, so translations of any length end there.
    const Vec2 labelEnd{kLabelWidth - rowWidth / 2 - 10, 0};
    const TextStyle label = OnParchment(25, {kLabelWidth, 36}, Align::Right);
    const TextStyle number = OnParchment(28, {46, 40});

    SceneObject& bubble = AddBubble(container, "InfoPanel", "panel_popup", {width, 164}, 1.1f);
    auto& panel = bubble.Add<InfoPanel>();
    panel.enoughColor = kInk;
    panel.notEnoughColor = kRedInk;
    panel.textTitle = AddText(bubble, {}, OnParchment(28, {width - 36, 38}));

    panel.needGroup = bubble.AddChild("Need");
    panel.textNeed = AddText(*panel.needGroup, labelEnd, label);
    for (int slot = 0; slot < slots; ++slot) {
        // The middle of the icon is 34 past the label. Half the icon takes 21 of that, which
        // leaves a gap of 13.
        const float x = labelEnd.x + 34 + kSlotWidth * static_cast<float>(slot);
        panel.needSlots.push_back(AddAmountSlot(*panel.needGroup, {x, 0}, kIconSize, number));
    }

    panel.giveGroup = bubble.AddChild("Give");
    panel.textGive = AddText(*panel.giveGroup, labelEnd, label);
    // There is a single slot here whatever `slots` is, at the x of the first slot above, so that
    // both rows line up.
    panel.giveSlot = AddAmountSlot(*panel.giveGroup, {labelEnd.x + 34, 0}, kIconSize, number);
    return panel;
}

void AddInfoPanels(SceneObject& root) {
    auto& manager = root.AddChild("InfoPanelManager").Add<InfoPanelManager>();
    // Set before the loop, which adds its panels to this container.
    manager.panelsContainer = AddContainer(root, "InfoPanels", kInfoDepth);
    for (int slots = 1; slots <= ResourcesAmount::kSlots; ++slots) {
        manager.panels.emplace_back(AddInfoLayout(*manager.panelsContainer, slots));
    }
}

}  // namespace

AmountSlot AddAmountSlot(SceneObject& parent, Vec2 position, float iconSize, TextStyle style) {
    SceneObject& icon = parent.AddChild("Icon", {position, 0});
    // Aligned to the left, a number begins right beside its icon however many digits it has. The
    // style is a copy, so the caller's own alignment stays as it was.
    style.align = Align::Left;
    // The number starts 3 past the edge of the icon: 24 from the middle of an icon of 42, and 46
    // from that of an icon of 86.
    return {.icon = icon.Add<GameIconView>(icon.Add<Sprite>(), iconSize),
            .value = AddText(parent, position + Vec2(iconSize / 2 + 3, 0), style)};
}

void AddPopups(SceneObject& root) {
    root.AddChild("UpperLimitMarker", {0, kUpperLimit, 0});
    AddWarnings(root);
    AddInfoPanels(root);
}

}  // namespace hearthward
