
/*
 * Runs the services that read the data folder, and the components that show their results, once as
 * a desktop and once as a phone. A test writes the files it needs, starts the service or restarts
 * the engine, and lets a few frames pass, because loading and the start of components take time.
 * Then it reads labels, sprites and the log. The last test, for the screen shooter, stands apart
 * and uses the plain fixture.
 */
#include "data/build_type.h"
#include "data/localization/localization_item.h"
#include "data/localization/localization_manager.h"
#include "data/localization/logo_localization.h"
#include "data/objects_data_manager.h"
#include "data/project_settings.h"
#include "data/widgets/screen_shooter.h"
#include "data/widgets/settings_labels.h"
#include "engine/drawing/renderer.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/text.h"
#include "platform/files.h"
#include "platform/image.h"
#include "support/engine_test.h"

namespace hearthward {
namespace {

using enum ObjectType;
using enum ActionType;

/// Everything that reads the data folder, on a desktop and on a phone.
class ServicesTest : public EngineTest, public testing::WithParamInterface<PlatformKind> {
protected:
    // The kind and the language are set before the restart, so that the services come up with
    // them.
    ServicesTest() {
        info.kind = GetParam();
        info.language = Language::German;
        Restart();
    }
};

INSTANTIATE_TEST_SUITE_P(Platforms, ServicesTest,
                         testing::Values(PlatformKind::Linux, PlatformKind::Android));

// Suspends until the table is loaded and then writes through the pointer, so the variable behind
// it has to outlive the routine.
Routine AskForMillTime(int* seconds) {
    co_await ObjectsDataManager::WaitUntilLoaded();
    *seconds = ObjectsDataManager::I().GetProductionTime(Obj_Mill01);
}

TEST_P(ServicesTest, TheActionTableIsThereForWhoeverWaitsForIt) {
    WriteData("Config/config.tsv",
              "header\n"
              "act_production_food01\t0\t0\t0\t0\t0\t0\t0\t0\t12\t3\t0\t0\t0\n"
              "act_build_quarry02\t0\t2\t0\t0\t0\t4\t0\t0\t6\t0\t0\t0\t0\n"
              "act_build_worker_house03\t0\t1\t0\t0\t0\t4\t0\t0\t6\t9\t0\t0\t0\n"
              "act_remove_humanwarrior\t0\t1\t0\t0\t0\t0\t0\t0\t2\t0\t1\t0\t0\n"
              "act_production_altar\t0\t0\t0\t0\t0\t0\t0\t0\t0\t2\t2\t2\t2\n");
    int seconds = 0;
    // The routine starts before the table is ready, and the 12 can arrive only if it is resumed
    // after loading.
    CreateObject("Loader").Add<Component>().StartRoutine(AskForMillTime(&seconds));
    RunFrames(3);
    EXPECT_EQ(seconds, 12);

    const ObjectsDataManager& table = ObjectsDataManager::I();
    // The time of an upgrade stands in the row of the level that is built, so the first quarry
    // reads act_build_quarry02.
    EXPECT_EQ(table.GetActionTime(Obj_Quarry01, Act_Obj_Upgrade), 6);
    // Not all amounts are plain copies of a row. The third house gives three workers and not the 9
    // food of its row, the warrior adds a fireman to the 1 wood of the table, and the altar hands
    // out only the kind asked for although its row lists 2 of each.
    const std::pair<ResourcesAmount, ResourcesAmount> cases[] = {
        {table.GetUpgradeCost(Obj_Quarry01), {.wood = 4, .worker = 2}},
        {table.GetUpgradeCost(Obj_Quarry03), {}},
        {table.GetReward(Obj_Mill01, Act_Obj_Work), {.food = 3}},
        {table.GetReward(Obj_House03, Act_Obj_Build), {.worker = 3}},
        {table.GetReward(Obst_HumanWarrior, Act_Obst_Remove), {.wood = 1, .fireman = 1}},
        {table.GetAltarReward(Res_Stone), {.stone = 2}},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_P(ServicesTest, MissingSettingsAllowPlayAndABadLaunchTypeDoesNot) {
    RemoveData("settings.txt");
    ProjectSettings::Init();
    RunFrames(2);
    EXPECT_TRUE(ProjectSettings::I().isInit && platform->hasOwnCursor);
    EXPECT_EQ(platform->targetFrameRate, 60);
    EXPECT_EQ(TakeLogged("settings.txt"), 1);

    WriteData("settings.txt", "launch_type = 3\nversion = 1");
    Restart();
    SceneObject& message = CreateObject("Message");
    // Hidden beforehand, so that finding it active proves that the refused launch type has shown
    // it.
    message.SetActive(false);
    Instantiate(
        {"Settings", [&](SceneObject& object) { object.Add<ProjectSettings>().messagePanel = message; }});
    RunFrames(2);
    EXPECT_TRUE(message.IsActive() && !ProjectSettings::I().isInit);

    // Refs are used because one label is expected to go: a Ref turns false when its object is
    // gone. Of two version labels the first stays, and it shows the version of the platform, not
    // the 1 from the settings.
    const Ref<Text> first = CreateObject("Version").Add<Text>(TextStyle{});
    const Ref<Text> second = CreateObject("Version").Add<Text>(TextStyle{});
    for (Text* label : {first, second}) label->Object().Add<VersionText>();
    RunFrames();
    EXPECT_EQ(first->GetText(), info.version);
    EXPECT_FALSE(second);
}

TEST_P(ServicesTest, TextsComeFromTheLanguageAndOnlyADesktopFallsBack) {
    WriteData("Localization_de/string_table.csv", "play,Spielen");
    WriteData("Localization/string_table.csv", "play,Play");
    LocalizationManager::Init();
    RunFrames(2);
    auto& text = CreateObject("Label").Add<Text>(TextStyle{});
    text.Object().Add<LocalizationItem>("play");
    RunFrames();
    EXPECT_EQ(text.GetText(), "Spielen");

    // With the German table gone, a desktop takes the text from the common folder. A phone does
    // not look there, although the file exists, and returns the key itself.
    RemoveData("Localization_de/string_table.csv");
    LocalizationManager::I().LoadLocalization();
    RunFrames(2);
    EXPECT_EQ(LocalizationManager::GetLocalizedString("play"), info.IsPhone() ? "play" : "Play");
}

TEST_P(ServicesTest, CaptionsBreakTheirLinesAndTheCopyrightComesFromTheSettings) {
    // The file holds a backslash and an n, two characters that the caption has to turn into one
    // line break.
    WriteData("Localization_de/string_table.csv", "page,Eins\\nZwei");
    WriteData("settings.txt", "copyright = Ours");
    LocalizationManager::Init();
    ProjectSettings::Init();
    RunFrames(2);

    auto& caption = CreateObject("ZqText").Add<Text>(TextStyle{});
    // The item sits on an object of its own and still fills the caption made above.
    CreateObject("Comic").Add<ZqLocalizationItem>().SetText("page");
    auto& copyright = CreateObject("Copyright").Add<Text>(TextStyle{});
    copyright.Object().Add<CopyrightText>();
    RunFrames();
    EXPECT_EQ(caption.GetText(), "Eins\nZwei");
    EXPECT_EQ(copyright.GetText(), "Ours");
}

TEST_P(ServicesTest, TheEditionPicksTheLogoAndHidesWhatItLacks) {
    for (const bool isStandard : {true, false}) {
        Restart();
        Instantiate({"Edition", [&](SceneObject& object) {
                         auto& build = object.Add<BuildType>();
                         // The automatic choice wins over the type set below it: with it on, the
                         // standard logo appears although the type says CollectEdition. With it
                         // off, the type counts.
                         build.autoSet = isStandard;
                         build.type = BuildTypes::CollectEdition;
                     }});
        // What only the other edition has is switched off in the standard one, so the two flags
        // must differ.
        EXPECT_NE(CreateObject("Extras").Add<OffStandardEdition>().Object().IsActive(), isStandard);
        auto& logo = CreateObject("Logo").Add<Sprite>();
        logo.Object().Add<ZqLogoLocalization>();
        RunFrames(3);
        EXPECT_THAT(logo.SpriteName(),
                    testing::EndsWith(isStandard ? "_de/game_logo.png" : "_de/ce_logo.png"));
    }
}

using ScreenShooterTest = EngineTest;

TEST_F(ScreenShooterTest, TwoQuickPressesMakeOnePictureWithoutTheInterfaceWhichRunsOn) {
    // The white sprite covers the centre of the screen and makes it easy to tell whether the
    // interface is in a picture.
    auto& hud = CreateObject("Hud").Add<Sprite>(kWhite, Vec2(400));
    bool hasRunOn = false;
    // The call falls due around the time of the picture, so it shows that an interface left out of
    // the picture still runs its timers.
    hud.Invoke([&] { hasRunOn = true; }, 0.2f);
    CreateObject("Shooter").Add<ScreenShooter>()._userInterface = {hud.Object()};
    // The second press comes two frames after the first, while the first picture is still being
    // made, and must not start another.
    for (int press = 0; press < 2; ++press) {
        platform->Inject(KeyEvent{Key::S});
        RunFrames(2);
    }
    RunSeconds(1);
    EXPECT_TRUE(hasRunOn);

    const std::vector<std::string> files = ListFiles(info.persistentFolder + "/Screenshots", ".png");
    ASSERT_THAT(files, testing::ElementsAre(testing::HasSubstr("/level1_")));
    EXPECT_EQ(TakeLogged("Saved "), 1);
    // The pixel in row 400 and column 640 of a picture 1280 wide, which is index 512640.
    constexpr std::size_t kCentre = 400 * 1280 + 640;
    std::string fault;
    EXPECT_EQ(DecodeImage(ReadFile(files[0]).value(), fault).value().pixels[kCentre].r, 0) << fault;
    // The interface has to be back on the screen afterwards, so the same pixel is white here and
    // black in the file.
    EXPECT_EQ(GetRenderer().Capture().pixels[kCentre].r, 255);
}

}  // namespace
}  // namespace hearthward
