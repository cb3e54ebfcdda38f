#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace hearthward {

/// Something that a `zvWindowManager` opens and closes. It takes no presses while it comes or goes.
/// A subclass that overrides a handler or a hook calls the base's, so that the state stays right.
class zvWindow : public Component {
public:
    /// `windowName`, or the object's name when that is empty.
    const std::string& WindowName() const { return windowName.empty() ? Object().name : windowName; }

    bool IsAnimatePlaying() const { return state == State::Moving; }
    bool IsShowed() const { return state == State::Showed; }
    bool IsHidden() const { return state == State::Hidden; }

    /// The world x and y to which the window moves at its next show.
    Vec3 NewPosition() const { return newPosition; }
    void SetNewPosition(Vec3 position);

    /// Sets the window's world z.
    virtual void SetLayer(float layer);

    virtual void Show();
    virtual void Hide();

    std::string windowName;
    bool isAlternateAnims = false;

    // The manager sets these from each request.
    bool isAnimated = false;
    bool isReverse = false;

protected:
    void Awake() override;

    // Called around a clip, and so only for an animated show or hide.
    virtual void OnStartShow();
    virtual void OnStartHide();
    virtual void OnFinishShow();
    virtual void OnFinishHide();

    // The local pose around which clips move.
    Vec3 defaultPos{0, 0, 0};
    Vec3 defaultScale{0, 0, 0};
    Vec3 defaultRotation{0, 0, 0};

private:
    enum class State { Hidden, Moving, Showed };

    void Enter(State next);
    void TakeRestPose();

    State state = State::Hidden;
    Vec3 newPosition{0, 0, 0};
    bool isNeedNewPosition = false;
    bool firstShow = true;
};

}  // namespace hearthward
