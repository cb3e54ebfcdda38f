/*
 * Turns presses and other input into platform events and lets time pass by running engine frames.
 * Waiting and sending both go through RunFrame, so the onFrame hook sees each frame that the
 * pointer causes. Before an item is pressed, points on it are checked against the game's own tap
 * lookup, so a covered item counts as out of reach.
 */
#include "playtest/pointer.h"

#include <array>

#include "engine/core/time.h"
#include "engine/drawing/view.h"
#include "engine/engine.h"
#include "engine/input/collider.h"
#include "engine/input/taps.h"
#include "engine/scene/scene.h"
#include "platform/headless/headless_platform.h"

namespace hearthward {
namespace {

// Shares of an item's bounds at which it is tried, from the middle outward.
constexpr std::array kAims{0.5f, 0.3f, 0.7f, 0.12f, 0.88f};
constexpr float kGlance = 0.1f;

}  // namespace

void Pointer::RunFrame() {
    engine.RunFrame();
    if (onFrame) onFrame();
}

void Pointer::Wait(float seconds) {
    // The small slack keeps a sum of frame times that rounds to just under the end from costing
    // one more frame.
    for (const double end = Time() + seconds - 1e-4; Time() < end;) RunFrame();
}

bool Pointer::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the clock, so one that already holds costs no time, and one
    // that comes true during the last glance still counts.
    for (const double end = Time() + seconds; !condition(); Wait(kGlance)) {
        if (Time() > end) return false;
    }
    return true;
}

void Pointer::Press(Vec2 screenPosition) {
    if (onPress) onPress(screenPosition);
    platform.Click(screenPosition);
    ++presses;
    Wait(kSecondsPerPress);
}

bool Pointer::Press(const TapItem* item) {
    const auto place = PlaceToPress(item);
    if (place) Press(*place);
    return place.has_value();
}

void Pointer::Send(InputEvent event) {
    platform.Inject(std::move(event));
    RunFrame();
}

bool Pointer::PressButton(const std::string& name, float patience) {
    // No frame passes between the last successful search and this second one.
    return WaitUntil([&] { return FindButton(name) != nullptr; }, patience) && Press(FindButton(name));
}

std::optional<Vec2> Pointer::PlaceToPress(const TapItem* item) {
    const Collider* collider = item && item->IsLive() ? item->Object().Get<Collider>() : nullptr;
    if (!collider || !collider->IsLive()) return std::nullopt;

    const Transform toScreen = LocalToScreen(item->Object());
    for (const float y : kAims) {
        for (const float x : kAims) {
            const Vec2 local = collider->Bounds().At({x, y});
            // The bounds can be larger than the collider's shape, and another item can lie on top,
            // so both tests are needed.
            if (collider->Contains(local) && GetTaps().ItemAt(toScreen(local)) == item)
                return toScreen(local);
        }
    }
    return std::nullopt;
}

const TapItem* Pointer::FindButton(const std::string& name) {
    for (const TapItem* item : FindAll<TapItem>()) {
        if (item->Object().name == name && PlaceToPress(item)) return item;
    }
    return nullptr;
}

}  // namespace hearthward
