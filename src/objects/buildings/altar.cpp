/*
 * Runs an altar whose cycle and resources are packed into the digits of its second integer. `Init`
 * decodes them and shows the altar broken, unless the first integer is 1 and it starts out
 * restored. From then on `GetResType` goes round the resources, one step a call.
 */
#include "objects/buildings/altar.h"

#include <string>
#include <utility>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "framework/lookup.h"

namespace hearthward {
namespace {

// One unused digit, the shortest and the longest cycle in two digits each, then a digit for each resource.
constexpr const char* DEFAULT_CONFIG_STR = "11215213";
constexpr std::size_t kFirstResourceDigit = 5;

constexpr std::pair<char, ResourceType> kResourceDigits[]{
    {'1', ResourceType::Res_Gem},
    {'2', ResourceType::Res_Stone},
    {'3', ResourceType::Res_Wood},
};

constexpr Vec3 kAltarTop{0, 15, 0};

}  // namespace

void Altar::Init(ObjectType objType) {
    ProductionBuilding::Init(objType);
    ReadProductionDigits();
    spawnPoint = kAltarTop;
    ShowSprite("altar_broken");
    if (additionalInfo_1 == 1) Restore();
}

// The default "11215213" gives a shortest cycle of 12, a longest of 15, and then stone, gem and
// wood from the digits 2, 1 and 3.
void Altar::ReadProductionDigits() {
    std::string digits = std::to_string(additionalInfo_2);
    // Five digits or fewer name no resource, and `GetResType` needs at least one, since it divides
    // by the size of the list.
    if (digits.size() <= kFirstResourceDigit) digits = DEFAULT_CONFIG_STR;

    minProductionDelay = std::stoi(digits.substr(1, 2));
    maxProductionDelay = std::stoi(digits.substr(3, 2));
    for (const char digit : digits.substr(kFirstResourceDigit))
        productionResources.push_back(Lookup(kResourceDigits, digit).value_or(ResourceType::Res_Food));
}

void Altar::Restore() {
    ShowSprite("altar_normal");
    m_HumoristIcon->SetActive(true);
    Restored();
}

void Altar::Restored() {
    isRestored = true;
    currentResourceIndex = 0;
}

void Altar::PlayAnimation() {
    PlayWorkAnimation();
}

int Altar::GetProductionTime() const {
    return RandomInt(minProductionDelay, maxProductionDelay + 1);
}

ObjectType Altar::GetResType() {
    const ResourceType resource = productionResources[currentResourceIndex];
    // With three resources the index runs 0, 1, 2, 0. Each call moves it on, so a call just to
    // look would skip a resource.
    currentResourceIndex = (currentResourceIndex + 1) % productionResources.size();
    return PileOf(resource);
}

WorkPoint* Altar::GetClosestFreeWorkPoint(Vec3 workerPosition, ResourceType unitType) {
    if (unitType == ResourceType::Res_Worker)
        return ProductionBuilding::GetClosestFreeWorkPoint(workerPosition, unitType);

    // The humorist keeps to the far side, out of the way of those who come for the pile.
    const auto distance = [&](const WorkPoint* point) {
        // Only x and y count, as a walker's z holds the offset of its layer.
        return glm::distance(Vec2(point->Position()), Vec2(workerPosition));
    };
    WorkPoint* farthest = nullptr;
    for (WorkPoint* point : workPoints) {
        if (point->IsFree() && (!farthest || distance(point) > distance(farthest))) farthest = point;
    }
    // Null when no point is free; of two equally far, the earlier in the list wins.
    return farthest;
}

}  // namespace hearthward
