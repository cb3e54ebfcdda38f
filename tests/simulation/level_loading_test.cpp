/*
 * Loads level descriptions of many kinds, whole, missing, broken, oversized or full of odd values,
 * and checks what is built and what is logged. WriteLevel stores the description under
 * levelNumber, Load reads it, and Begin sets the game going; Play covers the whole way. TakeLogged
 * counts the matching log lines and removes them, so each call sees only what came since the last.
 * Several tests load more than once to show that nothing is carried over.
 */
#include <climits>
#include <functional>

#include "data/environment_type.h"
#include "data/level_parser.h"
#include "data/objects_data_manager.h"
#include "data/player.h"
#include "engine/drawing/renderer.h"
#include "engine/drawing/sprite.h"
#include "engine/scene/scene_loader.h"
#include "framework/app_timer.h"
#include "frontend/loader/loader.h"
#include "objects/buildings/farm.h"
#include "platform/image.h"
#include "simulation/backdrop/background.h"
#include "simulation/backdrop/background_render_texture.h"
#include "simulation/game_logic_manager.h"
#include "simulation/level_data_manager.h"
#include "simulation/objects_manager.h"
#include "simulation/path_graph.h"
#include "support/level_test.h"

namespace hearthward {
namespace {

using enum ObjectType;
using LevelLoading = LevelTest;

TEST_F(LevelLoading, StartsAfreshWhateverTheLastLevelLeft) {
    Road(2);
    Put(Obj_House02, 0);
    level.start_condition = {.snow = 1, .food = 3};
    Play();
    Player::I().SetFiremanReserved(2);

    // A fresh start condition without snow or food, so anything left of either would come from the
    // level before. The two workers belong to the house, which stays in the description.
    level.start_condition = {.wood = 4};
    WriteLevel();
    Load();
    EXPECT_EQ(Wallet(), (ResourcesAmount{.wood = 4, .worker = 2}));
    EXPECT_EQ(Player::I().FiremanReserved(), 0);
    EXPECT_EQ(Player::I().snow, 0);
    // After Load alone the game time stands still.
    EXPECT_EQ(AppTimer::I().gameTimeScale(), 0);
}

TEST_F(LevelLoading, OnAPhoneFarmsStillGetTheirTimeFromTheActionTable) {
    info.kind = PlatformKind::Android;
    Restart();
    const int farm = Put(Obj_Farm04, Road(1));
    Play();

    // The worst order: the loader starts before anything has asked for the table.
    Destroy(ObjectsDataManager::I());
    Destroy(LevelDataManager::I());
    // Lets the destruction finish before Init makes a new manager.
    RunFrames();
    LevelDataManager::Init();
    ASSERT_TRUE(RunUntil([] { return LevelDataManager::I().IsLoaded(); }));
    // The level was loaded without Begin, so the test has to start the game time itself.
    AppTimer::I().SetGameTimeScale(1);

    RunSeconds(15);
    EXPECT_FALSE(Object<Farm>(farm)->productionCompleted);
    RunSeconds(15);
    EXPECT_TRUE(Object<Farm>(farm)->productionCompleted);
}

TEST_F(LevelLoading, AMissingOrBrokenFileIsNamedAndLeavesTheWayBackOpen) {
    const std::string file = LevelFilePath(levelNumber);
    for (const bool isMissing : {true, false}) {
        // The text breaks off inside the array, so it is not valid JSON. Writing it also brings
        // back the file that the first round removed.
        isMissing ? RemoveData(file) : WriteData(file, R"({"objects": [)");
        Load();
        EXPECT_FALSE(LevelDataManager::I().IsLoaded());
        EXPECT_EQ(TakeLogged(file), 1);

        Begin();
        Press("PauseButton");
        Press("MapButton");
        Press("YesButton");
        ASSERT_TRUE(RunUntil([] { return Player::I().NextScene() == "MetaMap"; }, 5));
        // The way back has set the map as the next scene, so the game scene is put back for the
        // next round.
        Player::I().SetNextScene("Game_temp");
    }
}

TEST_F(LevelLoading, EachFlawOfTheFileIsNamedOnceThoughTheBackdropReadsItToo) {
    // No object type has this number, so the record at index 0 is the one to be skipped.
    Put(static_cast<ObjectType>(999), Road(1));
    WriteLevel();
    Load();
    EXPECT_EQ(TakeLogged("objects[0] is skipped"), 1);

    GoToScene("Game_temp");
    ASSERT_TRUE(RunUntil([] { return GetScenes().ActiveScene() == "Loader"; }));
    ASSERT_TRUE(RunUntil([] { return GetScenes().ActiveScene() == "Game_temp"; }));
    ASSERT_TRUE(RunUntil([] { return LevelDataManager::I().IsLoaded(); }));
    // The first line was taken above, so this one comes from the trip through the loading screen,
    // where the backdrop and the level both read the file.
    EXPECT_EQ(TakeLogged("objects[0] is skipped"), 1);
}

TEST_F(LevelLoading, ALevelOfAVeryLongRoadIsPlayed) {
    constexpr int kNodes = 200'000;
    // The nodes lie 0.01 apart, so the road is about 2000 units long. Ids count up from 0 in an
    // empty level, which makes kNodes - 1 the far end.
    const int first = Road(kNodes, {-900, 0}, {0.01f, 0});
    Put(Obj_House01, first);
    Play();
    ASSERT_TRUE(LevelDataManager::I().IsLoaded());
    PathGraph& graph = PathGraph::I();
    EXPECT_EQ(
        graph.CalculatePath(graph.GetPathPointById(first), graph.GetPathPointById(kNodes - 1)).points.size(),
        kNodes);
}

TEST_F(LevelLoading, ALevelPastALimitIsRefusedWithOneLine) {
    const int node = Road(1);
    const std::string file = LevelFilePath(levelNumber);
    // Makes a step that writes a changed level and then restores the description, so that no case
    // inherits the excess of another. The change is captured by value because the parameter is
    // gone by the time the step runs.
    const auto writeWith = [&](const std::function<void(LDLevel&)>& change) {
        return [&, change] {
            const LDLevel sound = level;
            change(level);
            WriteLevel();
            level = sound;
        };
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"level.objects has more than 5000 records", writeWith([&](LDLevel& big) {
             // One record past the limit, as in the next two cases, so the bound itself is tested.
             big.objects.resize(5'001, {.type = ToNumber(Obst_Stone01), .object_pointId = node});
         })},
        {"level.env_objects has more than 50000 records", writeWith([](LDLevel& big) {
             big.env_objects.resize(50'001, {.type = ToNumber(EnvironmentType::Env_mount_2)});
         })},
        {"level.enemies has more than 1000 records",
         writeWith([](LDLevel& big) { big.enemies.resize(1'001); })},
        {"it has 33554434 bytes",
         [&] {
             // 32 << 20 is 33554432 spaces, and the two braces make 33554434 bytes. Leading spaces
             // are valid JSON, so only the size can be at fault.
             std::string padded(32 << 20, ' ');
             WriteData(file, padded.append("{}"));
         }},
    };
    for (const auto& [fault, write] : cases) {
        SCOPED_TRACE(fault);
        write();
        Load();
        EXPECT_FALSE(LevelDataManager::I().IsLoaded());
        EXPECT_EQ(TakeLogged(fmt::format("{} is not a level description: {}", file, fault)), 1);
        // The expected line has been taken, so any other line about the file would be counted
        // here.
        EXPECT_EQ(TakeLogged(file), 0);
    }
}

TEST_F(LevelLoading, AMissingRowOfTheActionTableIsNamedOnceALevel) {
    WriteData("Config/config.tsv", "header\n");
    const int node = Road(1);
    Put(Obj_Farm01, node);
    Put(Obj_Farm01, node);
    // Two farms lack the same row, yet one line is logged; the second round shows that a new level
    // reports it again.
    for (int round = 0; round < 2; ++round) {
        Play();
        RunSeconds(1);
        EXPECT_EQ(TakeLogged("no production row for Obj_Farm01"), 1);
    }
}

TEST_F(LevelLoading, NoKindWithAnyVariantBreaksTheLevel) {
    for (const int variant : {INT_MIN, -1, 0, 1, 7, INT_MAX}) {
        SCOPED_TRACE(variant);
        level = {};
        StartWith(99);
        Put(Obj_House03, Node({0, 0}));
        Put(Obj_WizardHouse01, 0);
        // Starts at -1 and ends at Obj_MaxIndex itself, so values at both edges of the enum are
        // loaded too. Each kind gets its own node, 16 units from the last and linked to node 0.
        for (int kind = -1; kind <= ToNumber(Obj_MaxIndex); ++kind)
            Put(static_cast<ObjectType>(kind), Node({kind * 16 - 900, 200}, {0}), variant, variant, variant);
        Play();

        const std::vector<BaseObject*> loaded = ObjectsManager::I().ObjectsList();
        // Selecting an object or the second that follows may destroy others of the list. The Refs
        // turn false then, where plain pointers would dangle.
        for (const Ref<BaseObject>& object : std::vector<Ref<BaseObject>>(loaded.begin(), loaded.end())) {
            if (object) GameLogicManager::I().SelectObject(object);
            RunSeconds(1);
        }
        EXPECT_GT(TakeLogged("is left out"), 0);
    }
}

TEST_F(LevelLoading, EachLandHasItsOwnAir) {
    Road(1);
    // The order matters, as the index of a case is also the index of its particle pack. Levels 13
    // and 14, and 38 and 39, lie on either side of a change of land.
    const std::pair<int, std::string> cases[] = {{13, "bg_world_1"},
                                                 {14, "bg_world_2"},
                                                 {38, "bg_world_snow"},
                                                 {39, "bg_world_4"},
                                                 {51, "bg_world_5"}};
    for (std::size_t land = 0; land < std::size(cases); ++land) {
        levelNumber = cases[land].first;
        WriteLevel();
        Load();
        const Background& air = *Find<Background>();
        EXPECT_THAT(air.backSprite->SpriteName(), testing::HasSubstr(cases[land].second));
        EXPECT_TRUE(air.m_ParticlesPacks[land]->IsActive());
    }
}

TEST_F(LevelLoading, EachLevelShowsItsOwnDecorations) {
    platform->GetGraphics().SetScreenSize({320, 200});
    const auto middleOfTheView = [] {
        // Moving particles could cross the pixel, so they are switched off and the ground alone
        // decides its colour.
        Find<Background>()->m_ParticlesPacks[0]->SetActive(false);
        return GetRenderer().Capture().At(160, 100);
    };
    const auto playOnBareGround = [this](int number) {
        levelNumber = number;
        // Without the ready-made pictures the ground has to be drawn from the description. Level
        // 3, for instance, loses level_03.webp and level_03_mask.png.
        RemoveData(fmt::format("Backdrops/level_{:02}.webp", number));
        RemoveData(fmt::format("Backdrops/level_{:02}_mask.png", number));
        Play();
    };
    Road(1);
    playOnBareGround(3);
    const Rgba bare = middleOfTheView();

    level.env_objects = {{.type = ToNumber(EnvironmentType::Env_mount_2), .pos_y = -100}};
    playOnBareGround(4);
    EXPECT_NE(middleOfTheView(), bare);

    level.env_objects.clear();
    playOnBareGround(5);
    // Equal to the first picture, so the mountain of level 4 has not stayed in the backdrop.
    EXPECT_EQ(middleOfTheView(), bare);

    // The loading screen does the baking when the level comes through it.
    Player::I().SetCurrentLevel(4);
    GoToScene("Game_temp");
    RunSeconds(2);
    EXPECT_EQ(BackgroundRenderTexture::I().bakedLevel, 4);
    ASSERT_TRUE(RunUntil([] { return GetScenes().ActiveScene() == "Game_temp"; }));
    Begin();
    EXPECT_NE(middleOfTheView(), bare);
}

}  // namespace
}  // namespace hearthward
