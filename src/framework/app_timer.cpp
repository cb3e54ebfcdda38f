#include "framework/app_timer.h"

#include "engine/core/time.h"

namespace hearthward {

void AppTimer::SetGameTimeScale(float scale) {
    if (Approximately(scale, _gameTimeScale)) return;
    _gameTimeScale = scale;
    SetWorldTimeScale(scale);
    event_GameTimeScaleChanged.Raise(scale);
}

float AppTimer::gameDTime() const {
    return WorldFrameTime();  // The engine's world clock runs at the game's time scale.
}

float AppTimer::guiDTime() const {
    return FrameTime() * _guiTimeScale;
}

void AppTimer::DoAwake() {
    gameTime = Time();
}

void AppTimer::Update() {
    gameTime += gameDTime();
}

}  // namespace hearthward
