
/*
 * Drives the audio manager through simulated time and judges it by the sounds that the test
 * platform has recorded. Music requests, stops and volume changes go in through the manager,
 * RunSeconds lets the fades pass, and ExpectOnlyTune then asks which single loop is left.
 */
#include "data/audio/audio_manager.h"
#include "data/player.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace hearthward {
namespace {

using enum AudioClipId;

class AudioTest : public EngineTest {
protected:
    // Works on a copy of the record and drops what does not loop or has been stopped. A tune left
    // running beside the new one makes the count 2 and fails, so callers let a fade finish first.
    void ExpectOnlyTune(const std::string& name, float volume = 0.5f) {
        auto tunes = platform->playedSounds;
        std::erase_if(tunes, [](const auto& sound) { return !sound.loop || sound.stopped; });
        ASSERT_EQ(tunes.size(), 1U);
        EXPECT_THAT(tunes[0].name, testing::HasSubstr(name));
        EXPECT_FLOAT_EQ(tunes[0].volume, volume);
    }

    AudioManager& audio = AudioManager::I();
};

TEST_F(AudioTest, ATrackGoesOnWhenAskedForAgainAndStartsOverAtItsEnd) {
    audio.PlayMusic(music_main_menu);
    RunSeconds(2);
    audio.PlayMusic(music_main_menu);
    Player::I().SetMusicVolume(20);
    ExpectOnlyTune("main_menu", 0.2f);
    // Two seconds have passed already, so a whole clip length carries the track past its end: one
    // start and one start over make two.
    RunSeconds(audio.musicAudioClipEntities.front().targetAudioClip->seconds);
    EXPECT_EQ(platform->TimesPlayed("main_menu"), 2);
}

TEST_F(AudioTest, WorldMusicWinsOverThePlaylistInEitherOrder) {
    audio.gameMusicIds = {music_comics};
    const std::pair<int, const char*> worlds[] = {
        {10, "jungle"}, {39, "ice"}, {40, "volcano"}, {51, "world5"}};
    for (const auto& [level, tune] : worlds) {
        audio.PlayMusic(music_main_menu);
        Player::I().SetCurrentLevel(level);
        // Even levels ask for the playlist before the world tune and odd levels after it, so 10
        // and 40 cover one order, 39 and 51 the other. Levels 39 and 40 also mark the border
        // between ice and volcano.
        if (level % 2 == 0) audio.PlayGameMusic();
        audio.StopAllTasks();
        audio.PlayMusic(level);
        if (level % 2 != 0) audio.PlayGameMusic();
        RunSeconds(3);
        ExpectOnlyTune(tune);
    }
}

TEST_F(AudioTest, StoppingInMidFadeLeavesNothingSilentOrStuck) {
    audio.gameMusicIds = {music_comics};
    audio.PlayGameMusic();
    audio.PlaySound(sound_well);
    audio.PlaySound(sound_altar, 1);
    RunSeconds(0.2f);
    // After 0.2 seconds the tune is still fading in and the altar sound is still pending; the stop
    // must drop the second without freezing the first.
    audio.StopAllTasks();
    RunSeconds(3);
    ExpectOnlyTune("comics");
    EXPECT_EQ(platform->TimesPlayed("altar"), 0);

    // An equal count after another sound shows that an existing source was used again.
    const auto sources = audio.Object().GetAllInChildren<AudioSource>().size();
    audio.PlaySound(sound_well);
    EXPECT_EQ(audio.Object().GetAllInChildren<AudioSource>().size(), sources);

    audio.gameMusicIds = {music_world5};
    audio.PlayGameMusic();
    RunSeconds(3);
    ExpectOnlyTune("world5");
}

TEST_F(AudioTest, TheMenuTuneReturnsHoweverAnExtrasTrackEnds) {
    audio.PlayMusic(music_main_menu);
    RunSeconds(2);
    audio.StartPlayExtrasMusic(extras_world5);
    RunSeconds(0.5f);
    audio.StopPlayExtrasMusic();
    RunSeconds(2);
    ExpectOnlyTune("main_menu");

    int stops = 0;
    for (const AudioClipId id : {extras_world5, extras_world3_ice}) {
        audio.StartPlayExtrasMusic(id);
        // One handler is added per start, and each ending must run just one. A handler kept from
        // the first track would take the count from 1 to 3, and the wait for 2 would run out.
        audio.OnExtrasMusicStopPlaying.Add([&] { ++stops; });
        RunSeconds(3);
    }
    ExpectOnlyTune("ice");
    EXPECT_EQ(stops, 1);
    ASSERT_TRUE(RunUntil([&] { return stops == 2; }, 200));
    RunSeconds(2);
    ExpectOnlyTune("main_menu");
}

}  // namespace

}  // namespace hearthward
