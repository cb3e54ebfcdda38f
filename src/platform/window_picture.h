#pragma once

namespace hearthward {

/// Tells which frames must be drawn whole because the window's picture is gone. A window that shows again,
/// as after being minimised, may be uncovered a little later, once the window manager's animation ends: only
/// then is its picture lost, which the window hears of as being exposed. Until then every frame is drawn
/// whole, so that the first one seen is.
class WindowPicture final {
public:
    enum class Change { Shown, Exposed, Resized };

    /// Long enough for a window manager's animation, and a bound where no exposure is ever told.
    static constexpr int kFramesToUncover = 60;

    void Note(Change change);

    /// Whether the frame to come is to be drawn whole. Asked once a frame.
    bool TakeFrame();

private:
    bool isLost = false;
    int framesToUncover = 0;
};

}  // namespace hearthward
