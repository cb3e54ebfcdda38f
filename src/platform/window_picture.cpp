/*
 * Counts down the frames to draw whole after the window shows, and keeps one redraw pending after
 * an exposure or resize.
 */
#include "platform/window_picture.h"

#include <utility>

namespace hearthward {

void WindowPicture::Note(Change change) {
    if (change == Change::Shown) {
        framesToUncover = kFramesToUncover;
        return;
    }
    isLost = true;
    if (change == Change::Exposed) framesToUncover = 0;
}

bool WindowPicture::TakeFrame() {
    if (framesToUncover > 0) {
        --framesToUncover;
        return true;
    }
    return std::exchange(isLost, false);
}

}  // namespace hearthward
