/*
 * Writes a job's remaining seconds as minutes and seconds, and raises a callback once they are
 * down to -1.
 */
#include "level_ui/popups/work_panel.h"

#include <fmt/core.h>

#include "engine/drawing/text.h"
#include "engine/scene/scene_object.h"
#include "level_ui/popups/popup_placement.h"

namespace hearthward {
namespace {

constexpr float kDropBelowLimit = 250;
constexpr int kSecondsPerMinute = 60;

}  // namespace

void WorkPanel::Awake() {
    if (IsAboveUpperLimit(Position().y)) Object().localPosition.y -= kDropBelowLimit;
}

void WorkPanel::UpdateTimer(float remaining) {
    const int wholeSeconds = static_cast<int>(remaining);
    // The cast cuts towards zero: 65.4 reads 01:06, and anything between 1 and -1 reads 00:01.
    // 00:00 first appears at -1, together with the event.
    const int shown = std::max(0, wholeSeconds + 1);
    timerLabel->SetText(fmt::format("{:02}:{:02}", shown / kSecondsPerMinute, shown % kSecondsPerMinute));
    if (wholeSeconds < 0) TimerCallEvent();
}

}  // namespace hearthward
