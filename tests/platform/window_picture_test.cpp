/*
 * Tells WindowPicture what has happened to the window and writes down, a letter a frame, whether
 * it wants the next frame drawn whole or in parts. TakeFrame moves its count on, so the order of
 * Note and TakeFrame calls is what is being tested.
 */
#include "platform/window_picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hearthward {
namespace {

using Change = WindowPicture::Change;

/// One letter a frame: W drawn whole, p in parts.
std::string Frames(WindowPicture& picture, int count) {
    std::string frames;
    for (int frame = 0; frame < count; ++frame) frames += picture.TakeFrame() ? 'W' : 'p';
    return frames;
}

TEST(WindowPicture, NoFrameIsDrawnInPartsBetweenShowingAgainAndBeingUncovered) {
    struct Case {
        const char* name;
        std::vector<Change> changes;
        int framesBefore;  // Between the first change and the rest.
        std::string frames;
    };
    const std::vector<Case> cases{
        {"restored, then uncovered after an animation",
         {Change::Shown, Change::Exposed},
         10,
         "WWWWWWWWWWWppp"},
        {"uncovered at once", {Change::Shown, Change::Exposed}, 0, "Wppp"},
        {"exposed", {Change::Exposed}, 0, "Wppp"},
        {"resized", {Change::Resized}, 0, "Wppp"},
    };
    for (const auto& [name, changes, framesBefore, frames] : cases) {
        WindowPicture picture;
        // Uses up a new picture's first frame, so that the letters show the effect of the changes
        // alone.
        Frames(picture, 1);
        picture.Note(changes.front());
        std::string seen = Frames(picture, framesBefore);
        for (std::size_t change = 1; change < changes.size(); ++change) picture.Note(changes[change]);
        // Takes as many frames as are still expected. In the first case 10 were seen before the
        // exposure, leaving 14 - 10 = 4: one more whole frame, then three in parts.
        seen += Frames(picture, static_cast<int>(frames.size() - seen.size()));
        EXPECT_EQ(seen, frames) << name;
    }
}

TEST(WindowPicture, WhereNoExposureIsToldWholeFramesStop) {
    WindowPicture picture;
    picture.Note(Change::Shown);
    // Without an exposure, this number of frames is the limit after which drawing in parts may
    // begin again.
    Frames(picture, WindowPicture::kFramesToUncover);
    EXPECT_EQ(Frames(picture, 3), "ppp");
}

}  // namespace
}  // namespace hearthward
