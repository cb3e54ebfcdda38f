
/*
 * Exercises the player's profiles, progress, settings and wallet through the shared Player, with
 * events recorded in local lists. Restart stands for closing the game and starting it again, so
 * what is read after it has come from the save.
 */
#include "data/player.h"
#include "support/engine_test.h"

namespace hearthward {
namespace {

using PlayerTest = EngineTest;

TEST_F(PlayerTest, ProgressOnlyRisesAndOutlivesTheRun) {
    Player& player = Player::I();
    player.AddPlayer("Pim");
    player.SetCurrentLevel(61);
    // Level 61 is cut to 60 and raises the highest level reached; going to 0 is lifted to 1 and
    // does not lower it again.
    player.SetCurrentLevel(0);
    player.SetMusicVolume(150);
    player.SetFullscreen(false);
    // The same level is finished with three stars and then with two, and the better result has to
    // stay.
    for (const int stars : {3, 2}) {
        player.currStarsAmount = stars;
        player.SaveLevelData();
    }
    // A setter alone writes nothing to the save, so this volume is lost at the restart and 50
    // comes back.
    player.SetSoundVolume(7);

    Restart();
    EXPECT_EQ(Player::I().CurrentLevel(), 1);
    EXPECT_EQ(Player::I().MaxAvailableLevel(), 60);
    EXPECT_EQ(Player::I().levelStars()[0], 3);
    EXPECT_EQ(Player::I().MusicVolume(), 100);
    EXPECT_EQ(Player::I().SoundVolume(), 50) << "changed after the last save";
    EXPECT_FALSE(Player::I().Fullscreen());
}

TEST_F(PlayerTest, TheNewestProfileStandsInForAMissingSelection) {
    Player& player = Player::I();
    player.AddPlayer("Zoe");
    player.AddPlayer("Abe");
    player.SelectPlayer("Nobody");
    EXPECT_EQ(player.SelectedId(), "Abe");

    std::vector<std::string> selections;
    // Added after the setup, so it hears only the deletions: Abe gives way to Zoe, and Zoe to the
    // empty name.
    player.event_selectedIdChanged.Add([&](const std::string& name) { selections.push_back(name); });
    player.DeletePlayer();
    player.DeletePlayer();
    EXPECT_THAT(selections, testing::ElementsAre("Zoe", ""));
    EXPECT_EQ(player.CurrentLevel(), 1);
}

TEST_F(PlayerTest, TheWalletAnnouncesEveryChangeAndShowsThoseWithAPlace) {
    Player& player = Player::I();
    std::vector<int> food;
    std::vector<ResourcesChange> effects;
    player.event_resourcesAmountChanged.Add(
        [&](const ResourcesAmount& wallet) { food.push_back(wallet.food); });
    player.event_resourcesEffect.Add(
        [&](const ResourcesAmount&, Vec3, ResourcesChange change) { effects.push_back(change); });
    player.AddResources({.food = 2});
    // A place of zero counts as no place, so this gain changes the wallet without an effect. The
    // loss below is shown and may take food under zero, from 3 to -2.
    player.AddResources({.food = 1}, Vec3(0));
    player.DecreaseResources({.food = 5}, Vec3(1, 2, 0));
    EXPECT_THAT(food, testing::ElementsAre(2, 3, -2));
    EXPECT_THAT(effects, testing::ElementsAre(ResourcesChange::Loss));
}

TEST_F(PlayerTest, APhoneIgnoresTheDesktopSettings) {
    info.kind = PlatformKind::Android;
    // The platform kind has to be set before the restart, so that the new Player starts on a
    // phone.
    Restart();
    Player::I().SetFullscreen(false);
    Player::I().SetSystemCursor(true);
    EXPECT_TRUE(Player::I().Fullscreen() && !Player::I().SystemCursor());
}

}  // namespace

}  // namespace hearthward
