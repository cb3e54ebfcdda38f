/*
 * Builds the trophies window and its description pop-up out of child objects. AddTrophiesWindow
 * makes the frame first, then fills it with the types that pass the edition filter, in three rows.
 * The tap item of an icon calls that icon's own element on press and on release. The pop-up is
 * built beside the window rather than inside it, and its panel starts inactive.
 */
#include "scenes/windows/trophies_window.h"

#include <algorithm>
#include <vector>

#include "engine/drawing/sprite.h"
#include "engine/drawing/text.h"
#include "engine/input/collider.h"
#include "engine/input/tap_item.h"
#include "level_ui/trophies/achievement_description.h"
#include "level_ui/trophies/achievement_element.h"
#include "level_ui/trophies/achievements_panel.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/windows.h"

namespace hearthward {
namespace {

constexpr float kDescriptionDepth = 850;

/// Roughly in the order in which a player comes to them.
std::vector<AchievementType> TrophiesOnShow() {
    using enum AchievementType;
    std::vector trophies{Sinker,
                         Builder,
                         TimeMashine,
                         Pupil,
                         Boatman,
                         TimeMasters,
                         Wizard,
                         MusicLover,
                         Repeater,
                         TRexBoss,
                         FirstPac,
                         SecondPac,
                         ThirdPac,
                         FourthPac,
                         FathersDaughter,
                         Expert01,
                         Expert02,
                         Expert03,
                         ConnoisseurOfAntiques,
                         Expert04,
                         ManOfTheCentury,
                         AllTrophies};
    // Filtering before the layout lets the rows close up, with no gap where a type is left out.
    std::erase_if(trophies, [](AchievementType type) { return !IsInThisEdition(type); });
    return trophies;
}

void AddTrophyRows(SceneObject& window) {
    constexpr int kRows = 3;
    constexpr Vec2 kSpacing{204, 236};

    const std::vector<AchievementType> trophies = TrophiesOnShow();
    auto next = trophies.begin();
    for (int row = 0; row < kRows; ++row) {
        // The middle row takes what does not divide evenly.
        const int all = static_cast<int>(trophies.size());
        // The three counts add up to the whole list, so `next` stops exactly at its end. All 22
        // types would give rows of 7, 8 and 7.
        const int count = all / kRows + (row == 1 ? all % kRows : 0);
        for (int column = 0; column < count; ++column) {
            // Centres the row on x = 0: with 7 icons the factor runs from -3 to 3, so x runs from
            // -612 to 612, and with 8 it runs from -3.5 to 3.5. From the top row down y is 236, 0
            // and -236, before the 70 that lifts the whole grid.
            const Vec2 place = kSpacing * Vec2(static_cast<float>(2 * column + 1 - count) / 2, 1 - row);
            AchievementElement& icon = AddTrophyIcon(window, place + Vec2(0, 70), 0.94f);
            icon.type = *next++;
            icon.offsetDirection = row == 0 ? 1.1f : -1.1f;
        }
    }
}

}  // namespace

AchievementElement& AddTrophyIcon(SceneObject& parent, Vec2 position, float scale) {
    SceneObject& object = parent.AddChild("Trophy", {position, 0});
    object.localScale = {scale, scale, 1};
    auto& element = object.Add<AchievementElement>();
    element.trophySprite = object.Add<Sprite>();

    object.Add<Collider>(Circle{104});
    TapItem& item = object.Add<TapItem>();
    item.event_down.Add(Bind(&element, &AchievementElement::OnButtonAchievement_Down));
    item.event_up.Add(Bind(&element, &AchievementElement::OnButtonAchievement_Up));
    return element;
}

void AddTrophyDescription(SceneObject& parent) {
    SceneObject& object = parent.AddChild("AchievementDescription", {0, 0, kDescriptionDepth});
    auto& description = object.Add<AchievementDescription>();
    // The component sits on the outer object and only this child is switched off, so the
    // description stays active while its panel is hidden.
    description.panel = object.AddChild("Panel");
    AddPanel(*description.panel, "panel_speech", {}, {610, 230});
    description.titleLabel = AddText(*description.panel, {0, 64}, OnParchment(40, {540, 54}));
    description.titleLabel->color = kRedInk;
    description.bodyLabel = AddText(*description.panel, {0, -26}, OnParchment(32, {540, 126}));
    description.panel->SetActive(false);
}

void AddTrophiesWindow(zvWindowManager& manager) {
    constexpr Vec2 kSize{1860, 1160};
    auto& panel = AddWindow<AchievementsPanel>(manager, "AchievementsPanel");
    SceneObject& window = panel.Object();
    AddWindowFrame(window, kSize, "achievements_txt_header");
    AddTrophyRows(window);
    AddLabel(window, "achievements_txt_hint", {0, -385}, OnParchment(36, {1560, 110}));
    // With a height of 1160 this puts the button at y = -560, 20 units above half the height.
    AddButton(window, "OkButton", "achievements_btn_ok", {0, 20 - kSize.y / 2},
              Bind(&panel, &AchievementsPanel::OnButtonOk_Clicked), {.color = ButtonColor::Green});
    AddTrophyDescription(WindowsOf(manager));
}

}  // namespace hearthward
