/*
 * Keeps a window's state and the local rest pose to which clips add their offsets. Show and Hide
 * set the end state directly; when a clip plays, the start and finish hooks take the state through
 * Moving and back.
 */
#include "framework/windows/window.h"

#include <utility>

namespace hearthward {

void zvWindow::SetNewPosition(Vec3 position) {
    newPosition = position;
    isNeedNewPosition = true;
}

void zvWindow::SetLayer(float layer) {
    Object().SetPosition({Vec2(Position()), layer});

    // Or the next clip would play at the depth of the first show, perhaps behind another window.
    defaultPos.z = Object().localPosition.z;
}

void zvWindow::Show() {
    if (std::exchange(isNeedNewPosition, false)) {
        // Placed in world space at the present depth, then read back as a local position, because
        // clips work on the local pose.
        Object().SetPosition({Vec2(newPosition), Position().z});
        defaultPos = Object().localPosition;
    }
    Enter(State::Showed);
    // Later shows must not retake the pose: a hide clip may have left the object shrunk.
    if (std::exchange(firstShow, false)) TakeRestPose();
}

void zvWindow::Hide() {
    Enter(State::Hidden);
}

void zvWindow::Awake() {
    TakeRestPose();
}

void zvWindow::OnStartShow() {
    Enter(State::Moving);
}

void zvWindow::OnStartHide() {
    Enter(State::Moving);
}

void zvWindow::OnFinishShow() {
    Enter(State::Showed);
}

void zvWindow::OnFinishHide() {
    Enter(State::Hidden);
}

void zvWindow::Enter(State next) {
    state = next;
    // Taps follow the state, so a change that bypassed this method would leave them out of step.
    Object().takesTaps = IsShowed();
}

void zvWindow::TakeRestPose() {
    defaultPos = Object().localPosition;
    defaultScale = Object().localScale;
    defaultRotation = Object().localRotation;
}

}  // namespace hearthward
