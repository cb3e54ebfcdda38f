/*
 * Checks that a guide shows the supplies and the picture of its level, both from the extras menu,
 * where levels not yet reached must stay shut, and from within a level. The tests change level
 * files and pictures before the game is launched, then read the labels of the view.
 */
#include <string>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "data/level_parser.h"
#include "data/player.h"
#include "engine/drawing/sprite.h"
#include "engine/scene/scene.h"
#include "framework/windows/single_window_manager.h"
#include "frontend/frontend_test.h"
#include "platform/files.h"
#include "tutorials/guides/guide_button.h"
#include "tutorials/guides/guide_controller.h"
#include "tutorials/guides/guide_panel.h"
#include "tutorials/guides/guide_view.h"

namespace hearthward {
namespace {

class GuidesTest : public FrontendTest {
protected:
    // One string covers all five labels, so a single comparison catches a wrong or swapped one.
    static std::string Shown(const GuideView& view) {
        return fmt::format("{}: {} {} {} {}", view._levelNumber->GetText(), view._foodCount->GetText(),
                           view._woodCount->GetText(), view._stoneCount->GetText(),
                           view._crystalCount->GetText());
    }

    /// Makes that level a copy of the first, with other supplies.
    void WriteLevel(int number) {
        auto level = nlohmann::json::parse(*ReadFile(info.dataFolder + "/" + LevelFilePath(1)));
        // `update` replaces these four keys and keeps the others. The amounts differ from each
        // other, so that mixed-up labels show.
        level["start_condition"].update({{"food", 1}, {"wood", 2}, {"stone", 3}, {"gem", 4}});
        WriteData(LevelFilePath(number), level.dump());
    }
};

TEST_F(GuidesTest, OnlyTheGuidesOfReachedLevelsOpen) {
    WriteLevel(5);
    RemoveData("Guides/level_05.webp");
    Launch();
    Player::I().SetMaxAvailableLevel(5);
    Enter("MainMenu");
    Press("ExtrasButton");
    Press("GuidesButton");
    const GuideView& view = Find<GuideController>()->view;
    EXPECT_EQ(view._levelNumber->GetText(), "Level 1");
    EXPECT_TRUE(view._guideImage->Frame());

    const auto buttons = FindAll<GuideButton>();
    // The buttons count from 0: the first click opens level 5, the last one reached, and the
    // second, on level 6, must change nothing.
    Click(buttons[4]->Object());
    Click(buttons[5]->Object());
    EXPECT_EQ(Shown(view), "Level 5: 1 2 3 4");
    EXPECT_FALSE(view._guideImage->Frame());
    // The missing picture must be reported once; taking the line also keeps it from failing the
    // test at the end.
    EXPECT_EQ(TakeLogged("Guides/level_05.webp"), 1);
}

TEST_F(GuidesTest, ALevelShowsItsOwnGuideAndGoesBackToThePause) {
    WriteLevel(4);
    Launch();
    Player::I().SetCurrentLevel(4);
    Enter("Game_temp");
    // The panel is opened directly, yet its button must still lead to the pause.
    zvSingleWindowManager::GetWndManager().ChangeWndTo("GuidePanel");
    RunSeconds(1);
    ASSERT_TRUE(IsShown("GuidePanel"));
    EXPECT_EQ(Shown(Find<GuidePanel>()->view), "Level 4: 1 2 3 4");
    Press("OkButton");
    EXPECT_TRUE(IsShown("PausePanel"));
}

}  // namespace
}  // namespace hearthward
