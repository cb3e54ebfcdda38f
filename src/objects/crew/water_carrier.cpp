/*
 * Puts a trip to a well in front of a job at a fire. `RunToWorkObject` starts `FetchWater`, which
 * picks a well, joins its line, draws once the unit is at the front, and calls `RunToWorkObject`
 * again, now with `haveWater` set. The line is a vector in the well that units share, so
 * `LeaveWell` must erase a unit whose job ends early, or those behind it would wait for good.
 */
#include "objects/crew/water_carrier.h"

#include <algorithm>
#include <utility>

#include "data/audio/audio_manager.h"
#include "framework/app_timer.h"
#include "objects/structures/water_column.h"
#include "simulation/boosts_manager.h"
#include "simulation/objects_manager.h"
#include "simulation/path_graph.h"

namespace hearthward {
namespace {

constexpr float kLineCheckTime = 0.1f;
constexpr float kDrawTime = 2;

}  // namespace

bool WaterCarrier::NeedsWater() const {
    return target->IsFire() && canExtinguishFlame && !haveWater;
}

void WaterCarrier::RunToWorkObject(Callback<> callback) {
    if (!NeedsWater()) return Unit::RunToWorkObject(std::move(callback));
    curRunroutine.Stop();
    jobRoutine = StartRoutine(FetchWater(std::move(callback)));
}

std::vector<Ref<Unit>>& WaterCarrier::LineAt(WaterColumn& well) const {
    return unitType == ResourceType::Res_Fireman ? well.queue : well.queueWorker;
}

// Ranks compare the line first, then the path: one unit waiting at a distance of 50 beats two at a
// distance of 5. `bestRank` starts as {0, 0}, which no rank undercuts, so `!best` has to let the
// first reachable well in.
WaterColumn* WaterCarrier::ChooseWell() const {
    WaterColumn* best = nullptr;
    std::pair<std::size_t, float> bestRank;
    for (WaterColumn* well : ObjectsManager::I().WaterColumnsList()) {
        if (well->isDestroyed) continue;
        const PathInfo path = PathGraph::I().CalculatePath(objectPathPoint, well->ObjectPathPoint(), false);
        const std::pair rank{LineAt(*well).size(), path.length};
        if (path.Exists() && (!best || rank < bestRank)) {
            best = well;
            bestRank = rank;
        }
    }
    return best;
}

Routine WaterCarrier::FetchWater(Callback<> atFire) {
    targetWaterColumn = ChooseWell();
    if (!targetWaterColumn) {
        // The queue notes the job only after it has sent the unit.
        co_await NextFrame{};
        GiveUpJob();
        co_return;
    }

    std::vector<Ref<Unit>>& line = LineAt(*targetWaterColumn);
    // Joins before walking, so turns go by who set out first, and `ChooseWell` also counts units
    // still on their way.
    line.emplace_back(this);
    Route toWell = GetPathToPoint(targetWaterColumn->ObjectPathPoint());
    co_await WalkToWell(std::move(toWell), targetWaterColumn->GetFreeQueuePoint());
    do {
        co_await Seconds{kLineCheckTime};
    } while (line.front() != this);

    co_await DrawWater();
    LeaveWell();
    // Must precede the call below, or `NeedsWater` would send the unit to a well again.
    haveWater = true;
    if (target) {
        RunToWorkObject(std::move(atFire));
    } else {
        GiveUpJob();
    }
}

Routine WaterCarrier::WalkToWell(Route path, WorkPoint* point) {
    waterColumnWorkPoint = point;
    if (point) {
        point->SetCurrentWorker(this);
        path.push_back({point->Position()});
    }
    co_await RunToObject(nullptr, std::move(path), targetWaterColumn);
    PlayIdle();
}

Routine WaterCarrier::DrawWater() {
    WaterColumn& well = *targetWaterColumn;
    // `WalkToWell` overwrites `waterColumnWorkPoint`, so the place in the line is freed first or
    // it would stay taken.
    Release(waterColumnWorkPoint);
    Route step;
    step.push_back({Position()});
    const bool isWorker = unitType == ResourceType::Res_Worker;
    co_await WalkToWell(std::move(step), isWorker ? well.waterPoint() : well.GetFreeQueuePoint());

    if (well.bucket) well.bucket->SetActive(true);
    AudioManager::I().PlaySound(AudioClipId::sound_well);
    // A coefficient of 2 cuts the draw to 1 second.
    co_await Seconds{kDrawTime / BoostsManager::I().WorkSpeedCoeff()};
    while (Approximately(AppTimer::I().gameTimeScale(), 0)) co_await NextFrame{};
}

void WaterCarrier::LeaveWell() {
    Release(waterColumnWorkPoint);
    // The exchange leaves null behind, so the call from `OnJobEnded` after a finished draw stops
    // at the next line.
    const Ref<WaterColumn> well = std::exchange(targetWaterColumn, nullptr);
    if (!well) return;

    std::vector<Ref<Unit>>& line = LineAt(*well);
    // A unit that drops out further back must not hide the bucket of the one that is drawing.
    if (line.front() == this && well->bucket) well->bucket->SetActive(false);
    std::erase(line, this);
}

void WaterCarrier::OnJobEnded() {
    LeaveWell();
    haveWater = false;
}

}  // namespace hearthward
