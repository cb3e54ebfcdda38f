#pragma once

#include "engine/core/event.h"
#include "framework/singleton.h"

namespace hearthward {

/// The game's own clock. Its time scale is the only pause: the world advances by `gameDTime`, which is 0
/// while paused, and the interface by `guiDTime`, which runs on.
class AppTimer final : public zvGlobalSingletonBehaviour<AppTimer> {
public:
    float gameTimeScale() const { return _gameTimeScale; }
    void SetGameTimeScale(float scale);

    float guiTimeScale() const { return _guiTimeScale; }
    void SetGuiTimeScale(float scale) { _guiTimeScale = scale; }

    float gameDTime() const;
    float guiDTime() const;

    /// Raised once for each real change, with the new scale already in place.
    Event<float> event_GameTimeScaleChanged;

    /// Running game time in seconds. A float would stop counting frames evenly after a few hours.
    double gameTime = 0;

private:
    void DoAwake() override;
    void Update() override;

    float _guiTimeScale = 1;
    float _gameTimeScale = 1;
};

}  // namespace hearthward
