/*
 * Earns trophies by deeds, by wins and by direct calls, and checks which ones enter the list, what
 * is saved and how the finish window, the banner and the description show them. The manager keeps
 * the earned list in the order of earning, and most tests compare against it. For the cups, the
 * stars of earlier levels are filled in after StartLevel and before Win, so that the win itself
 * supplies the last level. Tests of placement turn the bounds of visible sprites into screen
 * rectangles and compare those.
 */
#include "data/build_type.h"
#include "data/localization/localization_manager.h"
#include "data/project_settings.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/view.h"
#include "level_ui/level_ui_test.h"
#include "level_ui/trophies/achievement_element.h"
#include "level_ui/trophies/achievement_manager.h"
#include "level_ui/trophies/game_achievement_panel.h"
#include "level_ui/windows/finish_panel.h"

namespace hearthward {
namespace {

using enum AchievementType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Trophies : public LevelUiTest {
protected:
    // The list belongs to the level being played: a trophy earned in one level is no longer in it
    // after the next StartLevel.
    static const std::vector<AchievementType>& Earned() { return AchievementManager::I().EarnedList(); }
    static void GiveThreeStars(int first, int last) {
        // Levels count from 1 and the array from 0, so level 15 is at index 14. Both ends of the
        // range are filled.
        for (int number = first; number <= last; ++number) Player::I().levelStars()[number - 1] = 3;
    }
};

TEST_F(Trophies, ADeedEarnsItsTrophyOnceAndOnlyInExpertMode) {
    const int rock = Put(ObjectType::Obst_Stone01, 1);
    StartWith(50);
    // The same deed is done three times: outside expert mode it earns nothing, then it earns the
    // trophy, and the third time the trophy is already owned.
    for (const auto& [isExpert, earned] : {std::pair{false, 0}, {true, 1}, {true, 0}}) {
        Player::I().SetHighComplexity(isExpert);
        StartLevel();
        ASSERT_TRUE(Work(rock));
        // The parentheses make a vector of `earned` copies, so 0 stands for an empty list.
        EXPECT_EQ(Earned(), std::vector(earned, Sinker));
    }
    // No level was won here, so the value read back shows that earning a trophy saves it by
    // itself.
    Player::I().Load();
    EXPECT_EQ(Player::I().achievements()[ToNumber(Sinker)], 1);
}

TEST_F(Trophies, TheLaunchSettingsCanSwitchThemOff) {
    ProjectSettings::I().isTrophiesEnabled = false;
    levelNumber = 12;
    StartLevel();
    Win();
    EXPECT_THAT(Earned(), IsEmpty());
}

TEST_F(Trophies, TheLevelJustWonCountsTowardsACup) {
    levelNumber = 15;
    StartLevel();
    // Fourteen levels are filled in and the win adds the fifteenth, so its stars must be stored
    // before the cups are counted.
    GiveThreeStars(1, 14);
    Win();
    EXPECT_THAT(Earned(), ElementsAre(Expert01, FirstPac));

    const FinishPanel& panel = *Find<FinishPanel>();
    // Two trophies stand evenly about the middle, one at x and the other at -x, and the unused
    // third place stays hidden.
    EXPECT_NEAR(panel.trophies[0]->Position().x, -panel.trophies[1]->Position().x, 0.1f);
    EXPECT_FALSE(panel.trophies[2]->IsLive());
}

TEST_F(Trophies, TheLastLevelEarnsTheWholeJourney) {
    levelNumber = 60;
    StartLevel();
    // Levels 1 to 50 get no stars, which is why Expert04 is the only Expert cup in the list.
    GiveThreeStars(51, 59);
    Win();
    EXPECT_THAT(Earned(), ElementsAre(ManOfTheCentury, FathersDaughter, FirstPac, SecondPac, ThirdPac,
                                      FourthPac, Expert04));
}

TEST_F(Trophies, TheFinishWindowShowsEveryTrophyOfTheWinReadablyOnASmallScreen) {
    // Smaller than this, a trophy's picture can no longer be told from the others.
    constexpr float kReadableWidth = 64;
    const Rect screen{{0, 0}, {1024, 768}};
    platform->GetGraphics().SetScreenSize(glm::ivec2(screen.max));
    levelNumber = 60;
    StartLevel();
    GiveThreeStars(51, 59);
    // Adds one trophy to the seven that this win brings, which gives the eight asserted below.
    AchievementManager::I().EarnAchievement(Builder);
    Win();
    ASSERT_EQ(Earned().size(), 8);

    std::vector<AchievementType> shown;
    std::vector<Rect> places;
    for (const AchievementElement* icon : Find<FinishPanel>()->trophies) {
        // Places without a trophy are hidden and must not be measured.
        if (!icon->IsLive()) continue;
        shown.push_back(icon->type);
        places.push_back(LocalToScreen(icon->Object())(icon->trophySprite->Bounds()));
    }
    // Compares the order too, so the icons have to stand in the order of earning.
    EXPECT_EQ(shown, Earned());
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_GE(places[i].Size().x, kReadableWidth) << i;
        // Two opposite corners are enough, as the rectangles lie parallel to the edges of the
        // screen.
        EXPECT_TRUE(screen.Contains(places[i].min) && screen.Contains(places[i].max)) << i;
        if (i > 0) {
            EXPECT_FALSE(places[i].Overlaps(places[i - 1])) << i;
        }
    }
}

TEST_F(Trophies, TheStandardEditionIsCompleteWithoutTheCollectorsTrophies) {
    CreateObject("BuildType").Add<BuildType>();
    StartLevel();
    for (const AchievementType type : ValuesOf<AchievementType>()) {
        // AllTrophies is never asked for, nor anything after it in the enum. Finding it last in
        // the list therefore shows that the manager added it by itself once the rest was complete.
        if (type < AllTrophies) AchievementManager::I().EarnAchievement(type);
    }
    ASSERT_EQ(Earned().size(), 19);
    EXPECT_EQ(Earned().back(), AllTrophies);
}

TEST_F(Trophies, TheBannerNeverCoversTheHudOnANarrowOrALowScreen) {
    // Collects one rectangle per visible sprite, so that gaps between the parts of a panel do not
    // count as covered.
    const auto onScreen = [](const SceneObject& root) {
        std::vector<Rect> all;
        for (const Sprite* part : root.GetAllInChildren<Sprite>()) {
            if (part->IsLive()) all.push_back(LocalToScreen(part->Object())(part->Bounds()));
        }
        return all;
    };
    // What lies off the screen covers nothing.
    const auto covers = [](const Rect& one, const Rect& other) {
        // The part shared by both has to reach into the viewport, so a banner waiting beyond the
        // edge may overlap a panel there.
        return one.Overlaps(other) && Viewport().Overlaps(one.Intersection(other));
    };

    info.language = Language::German;
    Restart();
    for (const glm::ivec2& screen : {glm::ivec2{1024, 768}, glm::ivec2{1366, 768}}) {
        SCOPED_TRACE(screen.x);
        platform->GetGraphics().SetScreenSize(screen);
        StartLevel();
        AchievementManager::I().EarnAchievement(Builder);

        // Frame by frame, as it comes and goes.
        int frames = 0;
        // The first pass runs in any case, since the banner may not be moving before a frame has
        // gone by. The cap of 600 ends a loop whose banner never comes to rest, and the check
        // after it reports that.
        for (; frames < 600 && (frames == 0 || Find<GameAchievementPanel>()->IsAnimate()); ++frames) {
            RunFrames(1);
            for (const Rect& banner : onScreen(*FindObject("TrophyBanner"))) {
                for (const char* strip : {"TimerPanel", "ResourcesPanel", "ButtonsPanel"}) {
                    for (const Rect& part : onScreen(*FindObject(strip)))
                        ASSERT_FALSE(covers(banner, part)) << strip << " at frame " << frames;
                }
            }
        }
        EXPECT_LT(frames, 600);
    }
}

TEST_F(Trophies, TheBannerWaitsWhileItsTrophyIsHeld) {
    StartLevel();
    AchievementManager::I().EarnAchievement(Builder);
    // The second trophy has to wait until the banner is done with the first.
    AchievementManager::I().EarnAchievement(Pupil);
    RunSeconds(1);

    // The banner uses the same icon for both trophies, so this reference can be read again after
    // the change.
    const AchievementElement& icon = *Find<GameAchievementPanel>()->trophyIcon;
    const Vec2 place = ScreenPosition(icon.Object());
    // Pressed without a release, the pointer counts as held for the whole six seconds.
    platform->Inject(PointerEvent{PointerEvent::Kind::Pressed, place});
    RunSeconds(6);
    EXPECT_EQ(icon.type, Builder);
    EXPECT_THAT(Texts(*FindObject("AchievementDescription")),
                Contains(LocalizationManager::GetLocalizedString("achievements_txt_goal03_name")));

    platform->Inject(PointerEvent{PointerEvent::Kind::Released, place});
    // Once let go, the banner has a second and a half to leave and come back with the next trophy.
    RunSeconds(1.5f);
    EXPECT_EQ(icon.type, Pupil);
}

}  // namespace

}  // namespace hearthward
