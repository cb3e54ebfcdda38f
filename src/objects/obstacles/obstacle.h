#pragma once

#include "objects/base_map_object.h"

namespace hearthward {

class Animator;

/// Something that blocks its node until the crew has cleared it, often in stages; also a pile of resources.
class Obstacle : public BaseMapObject {
public:
    static constexpr const char* kIsOpenedBoolName = "IsOpened";

    void Init(ObjectType objType) override;

    /// From now on walkers on the node are drawn over it.
    void MakeWay();

    /// Whether this is a fern that lets walkers through.
    bool IsOpened() const;
    void FernOpened();

    /// Closes an opened fern again after a while.
    Routine FernIdle();

    /// For a pile, the kind of building that made it.
    ObjectType creator = ObjectType::Obj_None;

    Ref<Animator> fernAnimator;

protected:
    bool RemoveStage(bool destroy, float destroyDelay) override;

private:
    void AddBeast();
    void AddCagedWarrior();
    void SendBeastOff();
    void RemoveBridgeStage();

    void LeaveLilyPads();
    bool ShowNextStage();
    bool ShowCleared();
};

}  // namespace hearthward
