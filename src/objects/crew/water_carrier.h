#pragma once

#include "objects/crew/unit.h"

namespace hearthward {

class WaterColumn;

/// A unit that, sent to a fire, first lines up at a well and draws water.
class WaterCarrier : public Unit {
public:
    bool canExtinguishFlame = true;

protected:
    void RunToWorkObject(Callback<> callback) override;
    void OnJobEnded() override;

    /// On a job that it cannot start before it has been to a well.
    bool NeedsWater() const;

    bool haveWater = false;

private:
    /// Workers and firemen wait in lines of their own.
    std::vector<Ref<Unit>>& LineAt(WaterColumn& well) const;

    /// The nearest of the wells with the shortest line; null when none can be reached.
    WaterColumn* ChooseWell() const;

    Routine FetchWater(Callback<> atFire);
    Routine WalkToWell(Route path, WorkPoint* point);
    Routine DrawWater();
    void LeaveWell();

    Ref<WaterColumn> targetWaterColumn;
    Ref<WorkPoint> waterColumnWorkPoint;
};

}  // namespace hearthward
