#pragma once

#include <vector>

#include "objects/structures/restorable.h"

namespace hearthward {

class BaseMoveableObject;
class Line;
class ParticleSystem;

/// One of a pair of stations. Restoring either starts a cabin that carries walkers between them.
class Cableway final : public Restorable {
public:
    void Init(ObjectType objType) override;

    /// Called on the station at which the walker comes out. He waits, hidden, for the cabin to get there.
    void HandleMoveableObjectEnteredOtherPortal(BaseMoveableObject* obj);

    /// Sets a walker down at the partner station.
    void Teleport(BaseMoveableObject* obj);

    /// Lets a walker who went in here step out again, before the cabin has carried him over. False when he
    /// is not waiting here.
    bool LetOff(BaseMoveableObject& obj);

    Ref<Cableway> otherPortal;

    Ref<SceneObject> Cabin;
    Ref<Line> Rope;
    Ref<ParticleSystem> sparkleParticles;

private:
    void ShowRestored() override;
    void FindOtherStation();
    void ShowStation();
    Vec3 Pulley() const;
    Routine Shuttle();

    /// Those who went in here and have not been set down yet.
    std::vector<Ref<BaseMoveableObject>> unitsWaiting;
};

}  // namespace hearthward
