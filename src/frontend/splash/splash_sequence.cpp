/*
 * Plays a list of pictures through two routines that start each other: IE_ShowImage loads, fades
 * in and holds, and IE_HideImage fades out and moves the index on. The chain ends in onFinished.
 */
#include "frontend/splash/splash_sequence.h"

#include <utility>

#include "engine/assets/local_file.h"
#include "engine/core/time.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/view.h"

namespace hearthward {

void SplashSequence::Play(SplashesList list, Callback<> finished) {
    splashesList = std::move(list);
    onFinished = std::move(finished);
    index = 0;
    StartRoutine(IE_ShowImage());
}

void SplashSequence::OnPointer_Down() {
    // While isCanClick is set, index points to a loaded picture, so the lookup stays in range.
    if (!isCanClick || splashesList.splashes[index].clickable <= 0) return;
    // A show routine left running would start a second hide and advance the index twice.
    StopAllRoutines();
    StartRoutine(IE_HideImage());
}

Routine SplashSequence::IE_ShowImage() {
    image->SetAlpha(0);
    image->SetFrame(nullptr);
    if (index < splashesList.splashes.size()) {
        LocalFile file(splashesList.splashes[index].pic);
        co_await file.Request();
        image->SetFrame(file.AsPicture());
    }
    // No frame means either that the list is used up or that the picture could not be read.
    if (!image->Frame()) {
        onFinished();
        co_return;
    }
    image->FitInside(kWidestView);

    isCanClick = true;
    co_await FadeTo(1);
    co_await Seconds{static_cast<float>(splashesList.splashes[index].time)};
    StartRoutine(IE_HideImage());
}

Routine SplashSequence::IE_HideImage() {
    isCanClick = false;
    co_await FadeTo(0);
    ++index;
    StartRoutine(IE_ShowImage());
}

Routine SplashSequence::FadeTo(float alpha) {
    // Exact equality is enough only because MoveTowards stops on the target. A tap at opacity 0.4
    // leaves just 0.4 to fade.
    while (image->color.a != alpha) {
        image->SetAlpha(MoveTowards(image->color.a, alpha, FrameTime()));
        co_await NextFrame{};
    }
}

}  // namespace hearthward
