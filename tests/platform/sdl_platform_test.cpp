/*
 * Opens the SDL platform on drivers chosen by name, so that drawing, sound, frame pacing and
 * signals can be tried without a screen or a loudspeaker. Each test opens a platform of its own
 * through Open and closes it by letting the pointer go. The signal tests first reset the handler
 * and then open the platform, in that order.
 */
#include "platform/sdl/sdl_platform.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdlib>

#include <unistd.h>

#include "platform/audio.h"
#include "platform/files.h"
#include "platform/graphics.h"

namespace hearthward {
namespace {

std::unique_ptr<Platform> Open(const char* soundDriver) {
    // SDL reads these variables when it starts, so they must be set before the platform is made.
    // The final 1 overrides what the surroundings have set.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", soundDriver, 1);
    return CreateSdlPlatform({.title = "Test", .persistentFolder = "unused"});
}

TEST(SdlPlatform, DrawsInSoftwareWhereThereIsNoGpu) {
    const auto platform = Open("dummy");
    Graphics& graphics = platform->GetGraphics();
    constexpr Rgba kOrange{255, 128, 0, 255};
    constexpr Rgba kUntinted{255, 255, 255, 255};
    const auto texture = graphics.CreateTexture(Image(4, 4, kOrange));
    const std::array<Vertex, 3> corners{
        {{{0, 0}, kUntinted, {0, 0}}, {{100, 0}, kUntinted, {1, 0}}, {{0, 100}, kUntinted, {0, 1}}}};

    graphics.Begin(nullptr, {0, 0, 0, 255});
    graphics.Draw(texture.get(), BlendMode::Premultiplied, corners, std::array{0, 1, 2});
    const Image screen = graphics.ReadPixels();
    // The slanted side runs where x + y = 100: (20, 20) adds up to 40 and lies inside, (80, 80) to
    // 160 and lies outside.
    EXPECT_EQ(screen.At(20, 20), kOrange);
    EXPECT_EQ(screen.At(80, 80), (Rgba{0, 0, 0, 255}));
}

TEST(SdlPlatform, PlaysWithASoundDeviceAndIsSilentWithout) {
    for (const bool hasDevice : {true, false}) {
        const auto platform = Open(hasDevice ? "dummy" : "none");
        for (const char* file : {"/assets/Music/music_comics.ogg", "/assets/Sounds/sound_btn_click.ogg"}) {
            const std::string path = ProgramFolder() + file;
            // value() throws when the length cannot be read, so a missing file fails the test even
            // where silence is expected.
            const auto voice = platform->GetAudio().Play({file, path, OggSeconds(path).value()}, 0.5f, false);
            EXPECT_EQ(voice != nullptr, hasDevice) << file;
        }
    }
}

TEST(SdlPlatform, WithoutASoundDeviceTheSoundLibraryWritesNothingOnTheTerminal) {
    testing::internal::CaptureStderr();
    // The returned platform is destroyed at the end of this statement, so both its opening and its
    // closing are captured.
    Open("alsa");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// A lower bound only, which a busy machine cannot break.
TEST(SdlPlatform, FramesComeNoFasterThanTheTarget) {
    const auto platform = Open("dummy");
    platform->SetTargetFrameRate(40);
    // Not counted, as it has no full frame before it.
    platform->WaitForFrame();
    double seconds = 0;
    for (int frame = 0; frame < 5; ++frame) seconds += platform->WaitForFrame();
    // At 40 a second a frame takes 0.025 seconds. Four full ones make 0.1, less a little for
    // rounding.
    EXPECT_GT(seconds, 0.099);  // The first of the five may be making up for a late start.
}

TEST(SdlPlatform, ASignalAsksTheGameToQuit) {
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, SIG_DFL);  // A shell's background job starts with SIGINT ignored.
        const auto platform = Open("dummy");
        // The handler has run by the time raise returns, so the next poll can already report it.
        std::raise(signal);
        const std::vector<InputEvent> events = platform->PollInput();
        // Stops here if there is nothing, as back() on an empty vector is undefined.
        ASSERT_FALSE(events.empty());
        EXPECT_TRUE(std::holds_alternative<QuitEvent>(events.back()));
    }
}

// In a process of its own, a game whose frame never ends.
TEST(SdlPlatform, ASignalEndsAGameThatIsStillRunningASecondLater) {
    // This style starts the test program anew for the child instead of going on in a bare fork,
    // which matters once threads may be running.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    // The game here never polls its input, so the request to quit goes unseen and the process has
    // to be ended from elsewhere. Its exit code must be 128 + 15 = 143, with the message on the
    // error stream.
    EXPECT_EXIT(
        {
            std::signal(SIGTERM, SIG_DFL);
            const auto platform = Open("dummy");
            std::raise(SIGTERM);
            for (;;) pause();
        },
        testing::ExitedWithCode(128 + SIGTERM), "ending now");
}

}  // namespace
}  // namespace hearthward
