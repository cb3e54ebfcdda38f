/*
 * Plays a window's show and hide clips as coroutines that pose the object once a frame. The base
 * class sets the end state first, then the routine moves it to Moving until the clip ends. The
 * window manager watches that state to know when a window is done.
 */
#include "framework/windows/window_custom_clip.h"

#include "engine/core/time.h"
#include "framework/widgets/opacity_adapter.h"

namespace hearthward {

void zvWindowCustomClip::Show() {
    zvWindow::Show();
    if (isAnimated && ShowClip()) {
        StopAllRoutines();
        // The routine takes the clip by value, so its frame keeps its own copy while it is
        // suspended, even if the member is changed meanwhile.
        StartRoutine(ShowWindow(*ShowClip()));
    } else {
        // The last hide clip may have left the window shrunk and clear.
        Pose({}, 0);
    }
}

void zvWindowCustomClip::Hide() {
    zvWindow::Hide();
    if (isAnimated && HideClip()) {
        StopAllRoutines();
        StartRoutine(HideWindow(*HideClip()));
    }
}

void zvWindowCustomClip::Awake() {
    zvWindow::Awake();
    opacityAdapter = Object().Get<OpacityAdapter>();
}

const zvWindowCustomClip::Clip& zvWindowCustomClip::ShowClip() const {
    if (isAlternateAnims) return isReverse ? altAnimShowReverseClip : altAnimShowClip;
    return isReverse ? animShowReverseClip : animShowClip;
}

const zvWindowCustomClip::Clip& zvWindowCustomClip::HideClip() const {
    if (isAlternateAnims) return isReverse ? altAnimHideReverseClip : altAnimHideClip;
    return isReverse ? animHideReverseClip : animHideClip;
}

Routine zvWindowCustomClip::ShowWindow(zvCustomClip clip) {
    OnStartShow();
    co_await Play(clip);
    OnFinishShow();
}

Routine zvWindowCustomClip::HideWindow(zvCustomClip clip) {
    OnStartHide();
    co_await Play(clip);
    OnFinishHide();
}

Routine zvWindowCustomClip::Play(zvCustomClip clip) {
    float t = 0;
    // Time advances before posing, so the last pose falls at or past the end: a clip of 0.5 s at
    // 0.2 s a frame is posed at 0.2, 0.4 and 0.6. A clip of length 0 sets no pose.
    while (!clip.IsAnimFinished(t)) {
        t += FrameTime();
        Pose(clip, t);
        co_await NextFrame{};
    }
}

void zvWindowCustomClip::Pose(const zvCustomClip& clip, float t) {
    // Scale is added too, not multiplied: a rest scale of 1 shrinks to 0 when the curve gives -1.
    Object().localPosition = defaultPos + clip.GetPosition(t);
    Object().localScale = defaultScale + clip.GetScale(t);
    Object().localRotation = defaultRotation + clip.GetEulerAngles(t);
    if (opacityAdapter) opacityAdapter->SetOpacity(kBlack.WithAlpha(clip.GetAlphaValue(t)));
}

}  // namespace hearthward
