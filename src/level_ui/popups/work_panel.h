#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace hearthward {

class Text;

/// The countdown over a job. It must be made where it is to stand: too near the HUD it moves below its
/// object.
class WorkPanel final : public Component {
public:
    /// `remaining` is in seconds. From -1 down, every call raises `TimerCallEvent`.
    void UpdateTimer(float remaining);

    Callback<> TimerCallEvent;
    Ref<Text> timerLabel;

private:
    void Awake() override;
};

}  // namespace hearthward
