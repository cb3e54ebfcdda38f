/*
 * Sets up a well, which starts out destroyed when additionalInfo_1 is 1, and hands out its work
 * points.
 */
#include "objects/structures/water_column.h"

#include "engine/scene/scene_object.h"
#include "simulation/path_point.h"

namespace hearthward {
namespace {

constexpr Vec3 kLowBucketPlace{30.6f, -69, -9};

}  // namespace

void WaterColumn::Init(ObjectType objType) {
    isDestroyed = additionalInfo_1 == 1;
    BaseMapObject::Init(objType);
    if (additionalInfo_2 == 2) bucket->localPosition = kLowBucketPlace;
}

void WaterColumn::Restore() {
    isDestroyed = false;
    ShowSprite(GetSpriteName(GetObjectType(), 0, additionalInfo_2));
}

WorkPoint* WaterColumn::waterPoint() const {
    // The first work point is the one for drawing water, so the list must not be empty.
    return workPoints.front();
}

WorkPoint* WaterColumn::GetFreeQueuePoint() {
    // Closeness is measured from the path point, or from the well itself when it has none.
    const Vec3 node = objectPathPoint ? objectPathPoint->PointPosition() : Position();
    return GetClosestFreeWorkPoint(node, ResourceType::Res_Worker);
}

}  // namespace hearthward
