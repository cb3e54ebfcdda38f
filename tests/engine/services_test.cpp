#include "engine/assets/assets.h"
#include "engine/assets/local_file.h"
#include "engine/assets/preferences.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace hearthward {
namespace {

using Services = EngineTest;

TEST_F(Services, ADesktopReadsAtOnceAndAPhoneThroughARequest) {
    WriteData("note.txt", "hello");
    for (const PlatformKind kind : {PlatformKind::Linux, PlatformKind::Android}) {
        info.kind = kind;
        Restart();
        LocalFile file = LocalFile::InData("note.txt");
        CreateObject("reader").Add<Component>().StartRoutine(file.Read());
        EXPECT_EQ(file.Contents().has_value(), !info.IsPhone());

        RunFrames();
        EXPECT_EQ(file.Contents(), "hello");
        EXPECT_EQ(std::ranges::count(platform->fetchedAddresses, "file://" + file.Path()),
                  info.IsPhone() ? 1 : 0);
    }
}

TEST_F(Services, PreferencesOutliveTheRun) {
    GetPreferences().Set("two words", -3);
    Restart();
    EXPECT_EQ(GetPreferences().Get("two words"), -3);
    EXPECT_EQ(GetPreferences().Get("other"), std::nullopt);
}

TEST_F(Services, ASourcePlaysForItsClipsLengthNotCountingPauses) {
    AudioSource& source = CreateObject("speaker").Add<AudioSource>();
    source.clip = GetAssets().FindAudio("Music/music_comics.ogg");
    ASSERT_THAT(source.clip->seconds, testing::AllOf(testing::Gt(60), testing::Lt(120)));
    source.Play();
    source.SetPaused(true);
    RunSeconds(5);
    source.SetPaused(false);

    RunSeconds(source.clip->seconds - 0.1f);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace hearthward
