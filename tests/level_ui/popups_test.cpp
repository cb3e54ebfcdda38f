/*
 * Checks the bubbles that belong to objects on the map: warnings, the countdown of work, and the
 * panel that tells what an object needs and gives. Most tests start a level and then call the
 * managers directly, while one taps objects in real level files. Texts are read from what is
 * shown, and places are compared as rectangles after half a second has passed. Warnings live on
 * game time, so the time scale decides whether they run out, and the wallet decides which amounts
 * are listed as missing.
 */
#include "data/localization/localization_manager.h"
#include "data/objects_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/view.h"
#include "level_ui/level_ui_test.h"
#include "level_ui/popups/action_panels_manager.h"
#include "level_ui/popups/info_panel.h"
#include "level_ui/popups/info_panel_manager.h"
#include "level_ui/popups/object_info.h"
#include "level_ui/popups/work_panel.h"
#include "objects/base_map_object.h"
#include "objects/structures/restorable.h"

namespace hearthward {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Popups = LevelUiTest;

TEST_F(Popups, AWarningListsWhatIsMissingForTwoSecondsOfGameTime) {
    level.start_condition.wood = 5;
    level.start_condition.food = 9;
    StartLevel();
    Wallet().worker = 1;
    ActionPanelsManager& warnings = ActionPanelsManager::I();
    auto& object = *Object<BaseMapObject>(hut);

    // The second warning follows at once and has to take the place of this one, whose texts may
    // not turn up in the list below.
    warnings.ShowPanel_NoWay(object);
    // Only shortfalls are listed: wizard 1, worker 4 - 1 = 3, wood 25 - 5 = 20. Food is covered by
    // the 9 in the wallet and has no entry.
    warnings.ShowPanel_NotEnoughResources(object, {.food = 9, .wood = 25, .worker = 4, .wizard = 1});
    // Three seconds would outlast the warning, but with game time standing still it must remain,
    // and it keeps the info panel away meanwhile.
    AppTimer::I().SetGameTimeScale(0);
    RunSeconds(3);
    EXPECT_THAT(
        Texts(*warnings.panelsContainer),
        ElementsAre(LocalizationManager::GetLocalizedString("game_wrn_no_resources"), "1", "3", "20"));
    EXPECT_FALSE(warnings.IsCanShowInfo(object));

    AppTimer::I().SetGameTimeScale(1);
    RunSeconds(2.1f);
    EXPECT_THAT(Texts(*warnings.panelsContainer), IsEmpty());
    EXPECT_TRUE(warnings.IsCanShowInfo(object));

    // Game time ends with the win, so a warning would outstay the level.
    warnings.ShowPanel_NoWay(object);
    Win();
    EXPECT_THAT(Texts(*warnings.panelsContainer), IsEmpty());
}

TEST_F(Popups, TheWidestWarningStaysClearOfTheHudAndTheEdgeOfTheScreen) {
    platform->GetGraphics().SetScreenSize({1024, 768});
    const int highest = Put(ObjectType::Res_Food, Node({950, 320}));
    const int tooHigh = Put(ObjectType::Res_Food, Node({-950, 460}));
    StartLevel();

    for (const int id : {highest, tooHigh}) {
        // Asks for all nine resources at once, which makes the bubble as wide as it gets: nine
        // amounts and the title are the ten texts counted below.
        ActionPanelsManager::I().ShowPanel_NotEnoughResources(*Object(id), {9, 9, 9, 9, 9, 9, 9, 9, 9});
        RunSeconds(0.5f);
        const SceneObject& bubble = *FindObject("NoResources");
        const Rect area = bubble.WorldTransform()(bubble.Get<Sprite>()->Bounds());
        EXPECT_EQ(Texts(bubble).size(), 10);
        EXPECT_LE(area.max.y, 580);
        // The world has x = 0 in its middle, so taking the larger of the two distances checks the
        // left and the right edge together.
        EXPECT_LE(std::max(-area.min.x, area.max.x), 1025);
        // The bubble stands above the first object. Over the second there is no room left, so it
        // has to go below.
        EXPECT_EQ(area.Center().y > Object(id)->Position().y, id == highest);
    }
}

TEST_F(Popups, TheWayIsBlockedStandsClearOfWhatBlocksItAndOfTheHud) {
    // Objects on the map and parts of the HUD can only be compared once both are in screen
    // coordinates.
    const auto onScreen = [](const Sprite& sprite) {
        return LocalToScreen(sprite.Object())(sprite.Bounds());
    };
    for (const auto& [levelFile, tapped, blocker] : {std::tuple{1, 14, 13}, {2, 4, 3}}) {
        PlayLevelFile(levelFile);
        Tap(tapped);
        RunSeconds(0.5f);
        const SceneObject& warning = *ActionPanelsManager::I().noWayPanel;
        // A hidden warning would overlap nothing worth checking, so the test stops here if none
        // came up.
        ASSERT_TRUE(warning.IsActive()) << levelFile;
        const Rect area = onScreen(*warning.Get<Sprite>());

        EXPECT_FALSE(area.Overlaps(onScreen(*Object(blocker)->spriteObject))) << levelFile;
        for (const Animator* strip : {Gui().bottomPanelAnim, Gui().resourcesPanelAnim, Gui().timerPanelAnim,
                                      Gui().leftButtonsPanelAnim, Gui().boostsPanelAnim}) {
            for (const Sprite* part : strip->Object().GetAllInChildren<Sprite>()) {
                // Strips are compared sprite by sprite and hidden sprites are passed over, so the
                // bubble may lie in a gap between two parts.
                EXPECT_FALSE(part->IsLive() && area.Overlaps(onScreen(*part)))
                    << levelFile << " " << part->Object().name;
            }
        }
    }
}

TEST_F(Popups, TheCountdownRoundsUpAndCallsWhenASecondOverdue) {
    StartLevel();
    // A panel made just for this test, so that its time comes only from the calls below.
    WorkPanel& panel = *Instantiate(ActionPanelsManager::I().workPanel).Get<WorkPanel>();
    int calls = 0;
    panel.TimerCallEvent = [&] { ++calls; };

    // Seconds are rounded up: 75.4 becomes 76 and shows 01:16, 59.5 becomes a full minute. Just
    // below zero the label holds at 00:01, and the call comes at -1.0, not at 0. Every later
    // update calls again, so -3.0 makes it two.
    for (const auto& [remaining, shown, callsSoFar] : {std::tuple{75.4f, "01:16", 0},
                                                       {59.5f, "01:00", 0},
                                                       {0.3f, "00:01", 0},
                                                       {-0.9f, "00:01", 0},
                                                       {-1.0f, "00:00", 1},
                                                       {-3.0f, "00:00", 2}}) {
        panel.UpdateTimer(remaining);
        EXPECT_EQ(panel.timerLabel->GetText(), shown);
        EXPECT_EQ(calls, callsSoFar) << remaining;
    }
}

TEST_F(Popups, InfoOffersAnUpgradeOnlyWhereTheLevelAllowsIt) {
    // With 2 allowed, the info gives the needs and the reward of the next house. With 1 there is
    // nothing to pay, and the reward is that of the house standing there.
    for (const auto& [allowed, described] :
         {std::pair{2, ObjectType::Obj_House02}, {1, ObjectType::Obj_House01}}) {
        level.start_condition.house01 = allowed;
        StartLevel();
        const ObjectInfo info = ObjectInfo::Of(*Object<BaseMapObject>(hut)).value();
        EXPECT_EQ(info.need.haveResources(), allowed == 2);
        EXPECT_EQ(info.give, ObjectsDataManager::I().GetReward(described, ActionType::Act_Obj_Build));
    }
}

TEST_F(Popups, InfoFollowsTheWalletAndHasNothingToSayOfWhatIsRestored) {
    const int bridge = Put(ObjectType::Obst_Bridge02, 1);
    const int statue = Put(ObjectType::Obj_Statue, 2);
    StartLevel();
    Object(bridge)->additionalInfo_2 = 0;
    InfoPanelManager::I().ShowInfoPanel(*Object<BaseMapObject>(bridge));

    const InfoPanel& panel = *Find<InfoPanel>();
    // Kept as a reference, so that the colour is read again after the wallet has changed.
    const Text& lastAmount = *panel.needSlots.back().value;
    EXPECT_EQ(panel.textTitle->GetText(), "Broken bridge (1/2)");
    EXPECT_EQ(lastAmount.color, panel.notEnoughColor);
    // The panel is not opened anew, so the change of colour has to come from the wallet itself.
    Player::I().AddResources({99, 99, 99, 99});
    EXPECT_EQ(lastAmount.color, panel.enoughColor);

    EXPECT_TRUE(ObjectInfo::Of(*Object<BaseMapObject>(statue)));
    Object<Restorable>(statue)->Restore();
    // The same statue had an info two lines above; being restored is what empties the result.
    EXPECT_FALSE(ObjectInfo::Of(*Object<BaseMapObject>(statue)));
}

}  // namespace

}  // namespace hearthward
