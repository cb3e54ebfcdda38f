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
    return FrameTime() * _gameTimeScale;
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
