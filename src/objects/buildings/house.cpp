/*
 * Keeps a house's crew: it makes the units, takes them over from another house, sends them out and
 * shows who is at home. A fireman house reserves firemen whom the wallet already holds, while any
 * other house adds its share to the wallet in `Init` and takes it out in `DeInit`. The units
 * themselves come from `InitWorkers` or, for firemen, `InitNewWorkers`. After that, `SendWorker`
 * and `HandleWorkerReturnedHome` keep `isAtHome`, the icons and the animation in step.
 */
#include "objects/buildings/house.h"

#include <algorithm>
#include <utility>

#include "data/player.h"
#include "engine/drawing/sprite.h"
#include "engine/scene/scene.h"
#include "objects/animation/building_animation.h"
#include "objects/crew/unit.h"
#include "objects/obstacles/catapult.h"
#include "simulation/objects_manager.h"
#include "simulation/path_point.h"

namespace hearthward {
namespace {

ResourceType CrewOf(const House& house) {
    if (house.IsFiremanHouse()) return ResourceType::Res_Fireman;
    if (house.IsWizardHouse()) return ResourceType::Res_Wizard;
    return house.IsHumoristHouse() ? ResourceType::Res_Humorist : ResourceType::Res_Worker;
}

const Template& UnitTemplate(ResourceType kind) {
    const ObjectsManager& objects = ObjectsManager::I();
    switch (kind) {
        case ResourceType::Res_Fireman: return objects.template_fireman;
        case ResourceType::Res_Wizard: return objects.template_wizard;
        case ResourceType::Res_Humorist: return objects.template_humorist;
        default: return objects.template_worker;
    }
}

}  // namespace

void House::Init(ObjectType objType) {
    BaseBuilding::Init(objType);
    SetAnimation();
    // `WalletShare` below needs this, and the level that the base `Init` has set.
    workerType = CrewOf(*this);
    if (IsFiremanHouse()) {
        TakeInFiremen();
    } else {
        Player::I().AddResources(WalletShare());
    }
}

bool House::DeInit(bool destroy, float destroyDelay) {
    if (!IsFiremanHouse()) {
        Player::I().DecreaseResources(WalletShare());
    } else if (destroy) {
        // The firemen stay in the wallet; only their reservation is given back.
        Player::I().SetFiremanReserved(Player::I().FiremanReserved() - _firemenCount);
    } else {
        // Without `destroy` a fireman house stays and fills up its crew instead, so the answer is
        // false.
        InitNewWorkers(nullptr);
        return false;
    }
    return BaseBuilding::DeInit(destroy, destroyDelay);
}

// Worked out anew for `Init` and for `DeInit`, so the two cancel out only if the level is the same
// in both. A plain house of level 3 gives 3 workers, a wizard house 1 wizard.
ResourcesAmount House::WalletShare() const {
    ResourcesAmount share;
    share[workerType] = IsHouse() ? level : 1;
    return share;
}

// Units on the list beyond the reserved number, such as those just adopted: three adopted by a
// house with a count of 0 give 3.
int House::UncountedFiremen() const {
    return IsFiremanHouse() ? std::max(0, static_cast<int>(workers.size()) - _firemenCount) : 0;
}

void House::TakeInFiremen() {
    if (!GetCountInit()) return;
    Player& player = Player::I();
    const int free = player.ResourcesHave().fireman - player.FiremanReserved();

    // A warrior who has been given another house is that house's to count.
    int spokenFor = 0;
    for (const House* house : ObjectsManager::I().HousesList()) {
        if (house != this) spokenFor += house->UncountedFiremen();
    }
    const int wanted = std::max(UncountedFiremen(), free - spokenFor);
    // With 5 firemen, 2 of them reserved, 3 are free. If another house has 1 uncounted, 2 are
    // wanted here, and a house of level 3 with none yet takes both. The outer `max` keeps a house
    // that is already full from giving any back.
    const int taken = std::max(0, std::min({wanted, free, level - _firemenCount}));
    _firemenCount += taken;
    player.SetFiremanReserved(player.FiremanReserved() + taken);
}

void House::Adopt(House& fromHouse) {
    // Replaces this house's own list and leaves the other's empty, so no unit is listed in both.
    workers = std::exchange(fromHouse.workers, {});
    // The loop below uses each entry without a test.
    std::erase(workers, nullptr);
    for (Unit* unit : workers) {
        unit->objectHouse = this;
        unit->unitType = workerType;
    }
}

void House::AddUnit(ResourceType kind) {
    const Vec3 door = objectPathPoint ? objectPathPoint->PointPosition() : Position();

    // Not a child of the house, which an upgrade replaces.
    SceneObject& object = Instantiate(UnitTemplate(kind), Object().Parent(), door + Unit::WorkersLayer);
    Unit& unit = *object.Get<Unit>();
    unit.objectHouse = this;
    unit.unitType = kind;
    unit.isAtHome = true;
    unit.SetObjectPathPoint(objectPathPoint);
    // A wizard is seen from the start; the others stay inactive until they are sent out.
    object.SetActive(kind == ResourceType::Res_Wizard);
    workers.emplace_back(unit);
}

void House::InitWorkers(House* fromHouse) {
    // Adopting comes first, so that the loop makes only the missing units: a house of level 2 that
    // takes over one worker makes one more.
    if (fromHouse) Adopt(*fromHouse);
    while (std::ssize(workers) < level) AddUnit(workerType);
    ShowLife(haveFreeWorkers());
    UpdateUnitIcons();
}

void House::InitNewWorkers(House* fromHouse) {
    if (fromHouse) Adopt(*fromHouse);
    // After `Adopt`, so that the firemen brought along are seen as uncounted, and before the loop,
    // which fills the crew up to the new count.
    TakeInFiremen();
    while (std::ssize(workers) < _firemenCount) AddUnit(workerType);
    ShowLife(haveFreeWorkers());
    GetIcon(_firemenCount);
    UpdateUnitIcons();
}

void House::AddBrainInHouse() {
    AddUnit(ResourceType::Res_Wizard);
}

int House::freeWorkersCount() const {
    const auto busy =
        std::ranges::count_if(workers, [](const Unit* unit) { return unit && !unit->IsFree(); });
    // Counted from the places and not from the list, so a place whose unit has not been made yet
    // is free too. Level 3 with one busy worker gives 2.
    return (IsFiremanHouse() ? _firemenCount : level) - static_cast<int>(busy);
}

int House::workersAtHomeCount() const {
    return static_cast<int>(
        std::ranges::count_if(workers, [](const Unit* unit) { return unit && unit->isAtHome; }));
}

Unit* House::SendWorker(BaseObject* objToWork, ActionType action) {
    const auto found = std::ranges::find_if(workers, [](const Unit* unit) { return unit && unit->IsFree(); });
    // The unit walks to the catapult that serves such an object, not to the object itself. If none
    // is found, the call returns null before it has changed any unit.
    if (objToWork && objToWork->IsCatapultedObjects()) objToWork = Catapult::FindCatapult(objToWork);
    if (found == workers.end() || !objToWork) return nullptr;

    Unit& unit = **found;
    // A unit that is inactive or has no node starts from the house's node. One that is still out
    // on the roads keeps its own and starts from there.
    if (!unit.ObjectPathPoint() || !unit.Object().IsActive()) unit.SetObjectPathPoint(objectPathPoint);
    unit.Object().SetActive(true);
    unit.currentAction = action;
    unit.isAtHome = false;
    unit.StartRunToWorkObject(*objToWork);
    // The house goes quiet only when its last free worker has left; a single return wakes it
    // again.
    if (!haveFreeWorkers()) ShowLife(false);
    UpdateUnitIcons();
    return &unit;
}

void House::HandleWorkerReturnedHome(Unit* worker) {
    worker->isAtHome = true;
    ShowLife(true);
    UpdateUnitIcons();
}

void House::UpdateUnitIcons() {
    const int atHome = workersAtHomeCount();
    // With two at home and three icons, the first two are on. Icons follow the number, not
    // particular units.
    for (int i = 0; i < std::ssize(iconUnit); ++i) iconUnit[i]->SetEnabled(i < atHome);
}

void House::GetIcon(int fireman) {
    // Shows one place for each reserved fireman, whether he is at home or out.
    for (int i = 0; i < std::ssize(placeIcons); ++i) placeIcons[i]->SetActive(i < fireman);
}

void House::SetAnimation() {
    anim_workerAtHome = Object().GetInChildren<BuildingAnimation>();
}

void House::ShowLife(bool isLively) {
    // A house without a `BuildingAnimation` has nothing to play.
    if (!anim_workerAtHome) return;
    if (isLively) {
        anim_workerAtHome->Play();
    } else {
        anim_workerAtHome->Stop();
    }
}

}  // namespace hearthward
