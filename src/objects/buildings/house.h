#pragma once

#include <vector>

#include "data/resources_amount.h"
#include "objects/buildings/base_building.h"

namespace hearthward {

/// The home of one kind of crew. It makes its units, counts them in the wallet, sends them out and takes them
/// back. A fireman house instead reserves firemen whom the wallet already counts.
class House final : public BaseBuilding {
public:
    /// Every fireman house carries this tag.
    static constexpr const char* kFiremanHouseTag = "RaptorStantion";

    void Init(ObjectType objType) override;

    /// Gives the units back. On a fireman house, `DeInit(false, 0)` takes in the wallet's free firemen.
    bool DeInit(bool destroy, float destroyDelay) override;

    /// Takes over the units of the house that this one replaces, if any, and makes the rest.
    void InitWorkers(House* fromHouse);

    /// The same for a fireman house, which has only as many units as it has taken in.
    void InitNewWorkers(House* fromHouse);

    void AddBrainInHouse();

    /// Sends the first free unit. Null when there is none.
    Unit* SendWorker(BaseObject* objToWork, ActionType action);

    void HandleWorkerReturnedHome(Unit* worker);

    /// Shows one face for each unit at home.
    void UpdateUnitIcons();

    int workersCount() const { return level; }
    int freeWorkersCount() const;
    bool haveFreeWorkers() const { return freeWorkersCount() > 0; }
    int workersAtHomeCount() const;

    /// At home or out. A freed warrior is listed from the moment that he is given this house.
    std::vector<Ref<Unit>> workers;
    ResourceType workerType = ResourceType::Res_Worker;

    /// One is shown for each unit at home.
    std::vector<Ref<Sprite>> iconUnit;

    /// A fireman house shows one for each fireman that it holds, at home or not.
    std::vector<Ref<SceneObject>> placeIcons;

private:
    void SetAnimation();
    void ShowLife(bool isLively);
    void GetIcon(int fireman);

    bool GetCountInit() const { return _firemenCount < level; }
    void TakeInFiremen();
    int UncountedFiremen() const;
    ResourcesAmount WalletShare() const;
    void Adopt(House& fromHouse);
    void AddUnit(ResourceType kind);

    /// The flag and the smoke, which show that the house has a unit to send.
    Ref<BuildingAnimation> anim_workerAtHome;

    int _firemenCount = 0;
};

}  // namespace hearthward
