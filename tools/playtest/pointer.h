#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "platform/input_event.h"

namespace hearthward {

class Engine;
class HeadlessPlatform;
class TapItem;

/// The playtester's only hold on the game: it lets time pass and presses the screen, at a person's pace.
class Pointer {
public:
    static constexpr float kSecondsPerPress = 0.7f;

    Pointer(Engine& engine, HeadlessPlatform& platform) : engine(engine), platform(platform) {}

    void Wait(float seconds);

    /// False if it has not come true within the time.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);

    /// Presses, and then waits until the next press is allowed.
    void Press(Vec2 screenPosition);

    /// False, at no cost in time, when no part of the item can be reached.
    bool Press(const TapItem* item);

    /// Gives any input at once, and lets one frame pass.
    void Send(InputEvent event);

    /// Waits for a button of that name to be within reach, and presses it.
    bool PressButton(const std::string& name, float patience = 30);

    /// A place on the screen at which a press would reach the item.
    static std::optional<Vec2> PlaceToPress(const TapItem* item);

    /// The item of that name that can be pressed now, if any.
    static const TapItem* FindButton(const std::string& name);

    int Presses() const { return presses; }

    /// Called after every frame. Whoever sets it for a while calls what was there before, and puts it back.
    std::function<void()> onFrame;
    std::function<void(Vec2 screenPosition)> onPress;

private:
    void RunFrame();

    Engine& engine;
    HeadlessPlatform& platform;
    int presses = 0;
};

}  // namespace hearthward
