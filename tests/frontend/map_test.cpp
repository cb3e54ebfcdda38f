/*
 * Plays the two maps and the comics through their buttons and checks where each press leads. Visit
 * starts the game afresh with a given level and opens a scene; the profile is kept across such
 * starts, so some tests visit twice to see what is remembered. Levels up to 50 have their spots on
 * the first map and those from 51 on the second. Destinations are read from the loading screen, so
 * a test need not wait for the scene itself.
 */
#include <algorithm>
#include <array>
#include <string>

#include <fmt/core.h>

#include "data/localization/localization_manager.h"
#include "data/player.h"
#include "engine/animation/animator.h"
#include "engine/assets/preferences.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/view.h"
#include "engine/scene/scene.h"
#include "framework/strings.h"
#include "frontend/comics/comics_controller.h"
#include "frontend/comics/comics_manager.h"
#include "frontend/frontend_test.h"
#include "frontend/map/map_environment_object.h"
#include "frontend/map/map_level_button.h"
#include "frontend/map/meta_map_manager.h"
#include "platform/input_event.h"
#include "scenes/game.h"

namespace hearthward {
namespace {

class MapTest : public FrontendTest {
protected:
    // The level is set between the start and the scene: Launch begins the game anew, and the map
    // must find the level when it opens.
    void Visit(const std::string& map, int level, const GameOptions& options = {}) {
        Launch(options);
        Player::I().SetCurrentLevel(level);
        Enter(map);
    }

    // Needs the map with this level to be open, since the spot is looked up by name.
    static MapLevelButton& Spot(int level) {
        return *FindObject(fmt::format("Spot{}", level))->Get<MapLevelButton>();
    }
};

TEST_F(MapTest, TheFlagOfTheCurrentLevelLeavesEveryOtherNumberInSight) {
    for (const auto& [map, level] : {std::pair{"MetaMap", 1}, {"SecondaryMetaMap", 51}}) {
        Visit(map, level);
        const std::vector<MapLevelButton*> spots = FindAll<MapLevelButton>();
        for (const MapLevelButton* flagged : spots) {
            const Sprite& flag = *flagged->flag->Get<Sprite>();
            const Rect flagArea = LocalToScreen(flag.Object())(flag.Bounds());
            for (const MapLevelButton* other : spots) {
                const Sprite& button = *other->buttonSprite;
                const Rect face = LocalToScreen(button.Object())(button.Bounds());
                // The middle half of the button stands for its number: a face of 80 by 80 keeps 40
                // by 40 around its centre. A flag may cover the rim.
                const Rect number = Rect::Centered(face.Size() / 2.0f, face.Center());
                EXPECT_TRUE(other == flagged || !flagArea.Overlaps(number))
                    << flagged->Object().name << "'s flag hides " << other->Object().name;
            }
        }
    }
}

TEST_F(MapTest, SpotsShowTheProfileAndOnlyReachedOnesCanBeChosen) {
    Visit("MetaMap", 5);
    std::ranges::copy(std::array{3, 2, 1, 0}, Player::I().levelStars().begin());
    // Level 6 is not reached yet, so this press must choose nothing and the flag stays on 5.
    Press("Spot6");
    std::string pictures;
    // The last character of each picture's name tells its state: 2 plus the stars for a reached
    // level, so 3, 2, 1 and 0 stars give 5, 4, 3 and 2, and 1 for level 6, still closed.
    for (int level = 1; level <= 6; ++level) pictures += Spot(level).buttonSprite->SpriteName().back();
    EXPECT_EQ(pictures, "543221");
    EXPECT_TRUE(Spot(5).flag->IsActive());
    EXPECT_FALSE(Spot(5).starsGroup->IsActive());

    Press("Spot2");
    EXPECT_FALSE(Spot(5).flag->IsActive());
    EXPECT_EQ(
        std::ranges::count_if(Spot(2).stars, [](const auto& star) { return star->IsActiveInHierarchy(); }),
        2);
    EXPECT_EQ(MetaMapManager::I().selectEffect->Position(), Spot(2).Position());
    EXPECT_TRUE(Reads("Level 2"));
    Press("PlayButton");
    EXPECT_EQ(Destination(), "Game_temp");
    EXPECT_EQ(Player::I().CurrentLevel(), 2);
}

TEST_F(MapTest, EverySpotCanBeClickedOnTheNarrowestScreen) {
    Visit("MetaMap", 60);
    // Level 60 lies on the second map, so the first one falls back to its last level.
    EXPECT_EQ(Player::I().CurrentLevel(), 50);
    platform->GetGraphics().SetScreenSize({1024, 768});
    for (int level = 1; level <= Player::MAX_LEVEL; ++level) {
        if (level == 51) Enter("SecondaryMetaMap");
        Click(Spot(level).Object());
        EXPECT_EQ(Player::I().CurrentLevel(), level);
    }
}

TEST_F(MapTest, HearthsAreLitAsThePlayerReachesThem) {
    const auto litAt = [&](int level) {
        Visit("MetaMap", level);
        RunSeconds(2);
        return std::ranges::count_if(FindAll<MapEnvironmentObject>(),
                                     [](const auto* hearth) { return hearth->anim->IsPlaying(); });
    };
    EXPECT_EQ(litAt(5), 0);
    EXPECT_EQ(litAt(6), 1);
}

TEST_F(MapTest, TheSecondMapOpensWithItsComicOnceTheFirstIsWon) {
    Visit("MetaMap", 50);
    Press("NextMapButton");
    EXPECT_TRUE(IsShown("LockMessagePanel"));

    // The first pass plays the comic and the second goes straight to the map: having seen it is
    // remembered across the new start in Visit.
    for (const char* destination : {"SecondaryComics01", "SecondaryMetaMap"}) {
        Visit("MetaMap", 51);
        Press("NextMapButton");
        EXPECT_EQ(Destination(), destination);
    }

    Visit("MetaMap", 51, {.standardEdition = true});
    EXPECT_FALSE(IsShown("NextMapButton"));
}

TEST_F(MapTest, PlayOnTheSecondMapTellsItsStoryFirst) {
    Visit("SecondaryMetaMap", 51);
    for (const char* destination : {"SecondaryComics01", "Game_temp"}) {
        Press("PlayButton");
        EXPECT_EQ(Destination(), destination);
        // Comes back without a new start; the story has been told, so the next press leads to the
        // level.
        Enter("SecondaryMetaMap");
    }
}

TEST_F(MapTest, ARatingIsAskedForAtSomeLevelsUntilItIsGiven) {
    const GameOptions options{.ratingAddress = "https://example.org/rate"};
    const auto asks = [&](int level, const GameOptions& with) {
        Visit("MetaMap", level, with);
        return IsShown("RateUsPanel");
    };
    // The order of these calls matters, as the profile carries over from one to the next: the very
    // first visit does not ask, and must be used up before the others mean anything.
    EXPECT_FALSE(asks(8, options)) << "on the very first visit";
    EXPECT_FALSE(asks(8, {})) << "without an address";
    EXPECT_FALSE(asks(3, options));
    EXPECT_FALSE(asks(9, options));
    ASSERT_TRUE(asks(13, options));
    // Putting it off keeps the question alive, while rating, further down, ends it.
    Press("LaterButton");
    ASSERT_TRUE(asks(13, options));
    Press("RateButton");
    EXPECT_THAT(platform->openedUrls, testing::ElementsAre(options.ratingAddress));
    EXPECT_FALSE(asks(13, options));
}

TEST_F(MapTest, TheDeveloperKeyNeedsItsSwitch) {
    for (const int cheats : {0, 1}) {
        // Written before Visit, whose start of the game reads the settings.
        WriteData("settings.txt", fmt::format("cheats = {}", cheats));
        Visit("MetaMap", 1);
        platform->Inject(KeyEvent{Key::O});
        RunFrames();
        EXPECT_EQ(Spot(48).buttonSprite->SpriteName(), cheats ? "spot_5" : "spot_1");
        EXPECT_EQ(Spot(49).buttonSprite->SpriteName(), cheats ? "spot_3" : "spot_1");
    }
}

TEST_F(MapTest, EachComicShowsItsPagesAndLeadsOn) {
    struct Case {
        const char* comic;
        int level;
        int pages;
        const char* destination;
    };
    for (const auto& [comic, level, pages, destination] :
         {Case{"Comics01", 1, 4, "MetaMap"},
          {"Comics02", 11, 4, "Game_temp"},
          {"Comics03", 26, 3, "MetaMap"},
          {"Comics04", 41, 4, "Game_temp"},
          {"Comics05", 51, 4, "MetaMap"},
          {"SecondaryComics01", 51, 3, "SecondaryMetaMap"},
          {"SecondaryComics02", 60, 4, "SecondaryMetaMap"}}) {
        Visit(comic, level);
        for (int page = 1; page <= pages; ++page) {
            RunSeconds(1);
            ASSERT_EQ(Scene(), comic);
            // For page 1 of Comics01 the key is comics_txt_comics01_1.
            EXPECT_TRUE(Reads(LocalizationManager::GetLocalizedString(
                fmt::format("comics_txt_{}_{}", ToLower(comic), page))));
            Press("NextButton");
        }
        EXPECT_EQ(Destination(), destination) << comic;
        EXPECT_EQ(platform->TimesPlayed("sound_btn_click"), pages);
    }
}

TEST_F(MapTest, EveryWindowOfTheExtrasOpensAndClosesOnAMap) {
    Visit("MetaMap", 3);
    for (const std::string gallery : {"Art", "Music", "Guides"}) {
        Press("ExtrasButton");
        Press(gallery + "Button");
        EXPECT_TRUE(IsShown(gallery + "Panel"));
        Press("OkButton");
        EXPECT_FALSE(IsShown(gallery + "Panel"));
    }
    Press("ExtrasButton");
    Press("CloseButton");
    EXPECT_FALSE(IsShown("ExtrasPanel"));
}

TEST_F(MapTest, OnlyTheThirdRatingRuleAsksOnTheSecondMap) {
    // The rules that ask are 1 to 3; 0 and 4 lie just outside and never do.
    for (int variant = 0; variant <= 4; ++variant) {
        EXPECT_EQ(MetaMapManager::CheckRate(48, variant), variant >= 1 && variant <= 3);
        EXPECT_EQ(MetaMapManager::CheckRate(53, variant), variant == 3);
        EXPECT_FALSE(MetaMapManager::CheckRate(3, variant));
    }
}

TEST_F(MapTest, AComicsOpenPanelHoldsItsPagesStill) {
    Visit("Comics01", 1);
    const Sprite& page = *Find<ComicsController>()->comicsImage;
    // A bare animator will do as the panel, since what matters here is that it is open.
    Animator& panel = CreateObject("Panel").Add<Animator>();

    ComicsController::OpenPanel(panel);
    Press("NextButton");
    EXPECT_EQ(page.SpriteName(), "Comics/Comics01_1.webp");

    ComicsController::ClosePanel(panel);
    Press("NextButton");
    EXPECT_EQ(page.SpriteName(), "Comics/Comics01_2.webp");
}

TEST_F(MapTest, TheStripIgnoresClicksWhileItSlides) {
    Visit("Comics04", 41);
    Press("NextButton");
    // Comes 0.6 seconds after the first press, while the strip still slides; had it counted, the
    // second panel would not rest at 0.
    Press("NextButton");
    RunSeconds(3);
    EXPECT_EQ(ComicsManager::I().panels[1]->Position().x, 0);
}

}  // namespace
}  // namespace hearthward
