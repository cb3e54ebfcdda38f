/*
 * Puts the texts of a level into the labels that show them and checks, language by language, that
 * they are translated and fit. The fixture restarts the game in the language under test and plays
 * into level 1, so that real labels are measured. A test then takes a label, sets one candidate
 * text after another and has each judged, or goes through a tree of objects and judges what stands
 * there. This way long lists of names and stories are covered without loading a level for each.
 */
#include <fmt/core.h>

#include "data/localization/localization_manager.h"
#include "level_ui/hud/tasks_panel.h"
#include "level_ui/level_ui_test.h"
#include "level_ui/popups/info_panel.h"
#include "level_ui/popups/info_panel_manager.h"
#include "level_ui/task_text.h"
#include "level_ui/trophies/achievement_description.h"
#include "level_ui/trophies/game_achievement_panel.h"
#include "level_ui/windows/start_panel.h"
#include "scenes/ui/windows.h"
#include "scenes/windows/trophies_window.h"

namespace hearthward {
namespace {

// The parameter is the language: the four tests below run once for each of the four values at the
// end, which makes 16 runs.
class LevelTexts : public LevelUiTest, public testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        // Set before Restart, so that the game comes up in this language and the level is loaded
        // with its texts.
        info.language = GetParam();
        Restart();
        levelNumber = 1;
        StartLevel();
    }

    /// An id that the table lacks is shown as it is, and only ids have underscores.
    static void ExpectSound(const Text& text) {
        EXPECT_THAT(text.GetText(), testing::Not(testing::HasSubstr("_")));
        EXPECT_TRUE(text.Fits()) << text.GetText();
    }

    // Takes in hidden labels as well, unlike Texts, so a window can still be checked after a
    // button has closed it.
    static void ExpectAllSound(const SceneObject& object) {
        for (const Text* text : object.GetAllInChildren<Text>()) ExpectSound(*text);
    }

    // The box keeps the last text it was given, which callers may read back, as the strikethrough
    // check does.
    static void Try(Text& box, std::string text) {
        box.SetText(std::move(text));
        ExpectSound(box);
    }

    static std::string Localized(const std::string& id) {
        return LocalizationManager::GetLocalizedString(id);
    }
};

TEST_P(LevelTexts, EveryTaskObjectAndTrophyHasANameThatFits) {
    Text& startRow = *Window("StartPanel").Object().Get<StartPanel>()->tasksTexts[0];
    for (const TaskType task : ValuesOf<TaskType>()) {
        // Task types without a name have no text to show, so there is nothing to measure.
        if (GameConsts::TaskToString(task).empty()) continue;
        Try(startRow, TaskText(ToNumber(task), 20));
        // The row in the HUD is tried with the same text struck through, as it looks once the task
        // is solved.
        Try(*Find<TasksPanel>()->rows[0].text, TasksPanel::GetStrikethroughText(startRow.GetText()));
    }

    const InfoPanel& popup = *InfoPanelManager::I().panels[0];
    for (const ObjectType type : ValuesOf<ObjectType>()) {
        Try(*popup.textTitle, Localized(GameConsts::ObjectTypeToInfoName(type)));
    }
    // The number is padded to two digits, so area 1 asks for game_hnt_build_area01.
    for (int area = 1; area <= 9; ++area)
        Try(*popup.textTitle, Localized(fmt::format("game_hnt_build_area{:02}", area)));
    for (const char* label : {"game_hnt_build", "game_hnt_upgrade", "game_hnt_need", "game_hnt_give"})
        Try(*popup.textNeed, Localized(label));

    for (const AchievementType trophy : ValuesOf<AchievementType>()) {
        const GameConsts::TrophyStrings ids = GameConsts::GetTrophyStrings(trophy);
        // The title appears in two labels, on the banner and in the description, and has to fit
        // both.
        Try(*Find<GameAchievementPanel>()->trophyName, Localized(ids.title));
        Try(*AchievementDescription::I().titleLabel, Localized(ids.title));
        Try(*AchievementDescription::I().bodyLabel, Localized(ids.body));
    }
}

TEST_P(LevelTexts, EveryLevelHasAStoryThatFits) {
    Text& story = *Window("StartPanel").Object().Get<StartPanel>()->startLevelTextUI;
    // The last level is included, and number 1 gives the id start_txt_level01.
    for (int number = 1; number <= Player::MAX_LEVEL; ++number) {
        Try(story, Localized(fmt::format("start_txt_level{:02}", number)));
    }
}

TEST_P(LevelTexts, EveryQuestionFits) {
    levelNumber = 9;
    // Turning hints on and turning them off are two different questions, so both states have to be
    // opened.
    for (const bool isOn : {true, false}) {
        tutorials = isOn;
        StartLevel();
        Gui().hasTutorial = [](int) { return true; };
        Gui().UpdateChangeTutorialButton();
        ExpectSound(*Gui().changeTutorialEnabledLabelText);
        Click(*FindObject("TutorialButton"));
        Press("ConfirmPanel", "NoButton");
        // The texts stay in the window after the answer, so they can be judged although it is
        // closing.
        ExpectAllSound(Window("ConfirmPanel").Object());
        // Gives the window time to go before the next level or the pause button is clicked.
        RunSeconds(0.5f);
    }

    Click(*FindObject("PauseButton"));
    // Each No brings the pause window back, so opening it once is enough for all three questions.
    for (const char* button : {"RestartButton", "MapButton", "MenuButton"}) {
        Press("PausePanel", button);
        Press("ConfirmPanel", "NoButton");
        ExpectAllSound(Window("ConfirmPanel").Object());
    }
}

TEST_P(LevelTexts, EveryFixedLabelFits) {
    // The trophies window is not part of the level, so it is built here as a tree of its own.
    SceneObject& trophies =
        Instantiate({"Trophies", [](SceneObject& root) { AddTrophiesWindow(AddWindowManager(root)); }});

    // Left out below, because the story test measures this label with its real texts.
    const Text* story = Window("StartPanel").Object().Get<StartPanel>()->startLevelTextUI;

    // A label takes its text when it is first shown.
    for (SceneObject* root : {FindObject("Interface"), FindObject("Warnings"), &trophies}) {
        for (const Text* text : root->GetAllInChildren<Text>()) {
            // Switches on the label and everything above it up to the root, since an object under
            // an inactive parent is not shown.
            for (SceneObject* object = &text->Object(); object; object = object->Parent())
                object->SetActive(true);
            if (text != story) ExpectSound(*text);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LevelTexts,
                         testing::Values(Language::English, Language::French, Language::German,
                                         Language::Russian));

}  // namespace

}  // namespace hearthward
