#pragma once

#include "objects/crew/unit.h"

namespace hearthward {

class Collider;
class ProductionBuilding;

/// The jester, who cheers a production building on for a while, and any other that he passes on his way.
class Humorist final : public Unit {
public:
    /// How long he stays, in seconds of game time.
    float SpeedUpTime() const;

    void SetVisible() { SetVisibleCharacterModel(true); }

    // The contacts of his body.
    void OnTriggerEnter(Collider& other);
    void OnTriggerExit(Collider& other);

private:
    void OnDisable() override;
    void RunToWorkObject(Callback<> callback) override;
    void OnWorkObjectReached() override;
    Routine AnimateWork(float duration, Callback<> callback) override;
    void OnJobEnded() override;

    void Leave(ProductionBuilding* building) const;

    Ref<ProductionBuilding> _targetProductionBuilding;
    std::vector<Ref<ProductionBuilding>> passing;
};

}  // namespace hearthward
