#include "platform/window_place.h"

#include <gtest/gtest.h>

#include <vector>

namespace hearthward {
namespace {

constexpr glm::ivec2 kLargest{1280, 800};
constexpr glm::ivec2 kSmallest{640, 400};

TEST(WindowPlace, TheWindowOpensWhollyWithinTheUsableArea) {
    struct Case {
        DesktopRect usable;
        FrameBorders frame;
        DesktopRect window;
    };
    const std::vector<Case> cases{
        // Room to spare: the whole size, centred below the title bar.
        {{{0, 0}, {1920, 1080}}, {30, 2, 2, 2}, {{320, 154}, {1280, 800}}},
        // Too low by the frame alone.
        {{{0, 0}, {1280, 800}}, {30, 2, 2, 2}, {{28, 31}, {1224, 765}}},
        // Without a window manager there is no frame.
        {{{0, 0}, {1366, 768}}, {}, {{71, 1}, {1224, 765}}},
        {{{0, 0}, {1024, 768}}, {}, {{0, 64}, {1024, 640}}},
        // A panel at the top, and a second display to the right of the first.
        {{{1920, 28}, {1024, 740}}, {24, 1, 1, 1}, {{1924, 92}, {1016, 635}}},
        // Below the smallest window the game can be played in, it opens at that.
        {{{0, 0}, {600, 380}}, {}, {{-20, -10}, {640, 400}}},
    };
    for (const auto& [usable, frame, window] : cases) {
        EXPECT_EQ(PlaceWindow(usable, frame, kLargest, kSmallest), window)
            << usable.size.x << " x " << usable.size.y << " at " << usable.corner.x << ", "
            << usable.corner.y;
    }
}

}  // namespace
}  // namespace hearthward
