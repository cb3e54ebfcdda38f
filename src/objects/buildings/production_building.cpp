/*
 * Keeps a workshop supplied with one pile at a time. Update starts playAnim when ShouldProduce
 * allows it; the routine counts game time, OnProductionFinished sends an item flying, and
 * OnItemFlyFinish turns it into an obstacle that units can fetch. isProductionAnimationPlaying
 * covers the span from start to landing, and product takes over from there, so cycles do not
 * overlap. A current humorist speeds up the count and doubles the pile's reward.
 */
#include "objects/buildings/production_building.h"

#include <algorithm>
#include <utility>

#include "data/audio/audio_manager.h"
#include "data/objects_data_manager.h"
#include "engine/core/random.h"
#include "framework/app_timer.h"
#include "framework/lookup.h"
#include "level_ui/effects/effect_item_fly.h"
#include "level_ui/effects/effect_manager.h"
#include "objects/buildings/building_area.h"
#include "objects/buildings/house.h"
#include "objects/crew/humorist.h"
#include "objects/obstacles/obstacle.h"
#include "simulation/game_logic_manager.h"
#include "simulation/objects_manager.h"

namespace hearthward {
namespace {

// In seconds of game time, for object types whose table time is zero or less.
constexpr int kDefaultProductionTime = 10;

/// Keeps the ids of products clear of those in level files.
constexpr int kFirstProductId = 1'000'000;

// A resource without an entry here gets the food sound.
constexpr std::pair<ResourceType, AudioClipId> kProductionSounds[]{
    {ResourceType::Res_Food, AudioClipId::sound_produce_food},
    {ResourceType::Res_Wood, AudioClipId::sound_produce_wood},
    {ResourceType::Res_Stone, AudioClipId::sound_produce_stone},
    {ResourceType::Res_Gem, AudioClipId::sound_produce_crystal},
};

// A plot counts as soon as a humorist house is what will be built on it, so the invitation can
// show before that house stands.
bool HumoristExists() {
    return std::ranges::any_of(ObjectsManager::I().ObjectsList(), [](const BaseObject* object) {
        const auto* plot = dynamic_cast<const BuildingArea*>(object);
        return object->IsHumoristHouse() || (plot && GameConsts::IsHumoristHouse(plot->objToBuild));
    });
}

}  // namespace

bool ProductionBuilding::DeInit(bool destroy, float destroyDelay) {
    // Set before the base class runs, because a routine or a flying item may still report back;
    // both finishing steps return early once they see it.
    destroyed = true;
    return BaseBuilding::DeInit(destroy, destroyDelay);
}

void ProductionBuilding::SetCurrentHumorist(Humorist* humorist) {
    m_CurrentHumorist = humorist;
    if (m_ActiveHumoristIcon) m_ActiveHumoristIcon->SetActive(humorist != nullptr);
    // Before an altar the icon and the work animation follow the humorist: the icon shows while he
    // is absent and no other action is on offer, and his leaving ends the animation.
    if (!IsAltar()) return;
    m_HumoristIcon->SetActive(!humorist &&
                              GameLogicManager::I().GetAvailableAction(this, true) == ActionType::Act_None);
    if (!humorist) StopWorkAnimation();
}

void ProductionBuilding::Main() {
    if (!m_HumoristIcon) return;
    const bool offersUpgrade =
        GameLogicManager::I().GetAvailableAction(this, true) == ActionType::Act_Obj_Upgrade;
    m_HumoristIcon->SetActive(!offersUpgrade && HumoristExists());
}

void ProductionBuilding::Update() {
    BaseBuilding::Update();
    if (ShouldProduce()) StartRoutine(playAnim());
}

bool ProductionBuilding::ShouldProduce() const {
    // While the game time scale is zero no cycle starts, even if everything else is ready.
    return !product && !isProductionAnimationPlaying && AppTimer::I().gameTimeScale() > 0 && IsManned();
}

Routine ProductionBuilding::playAnim() {
    isProductionAnimationPlaying = true;
    const int tableTime = GetProductionTime();
    const auto duration = static_cast<float>(tableTime > 0 ? tableTime : kDefaultProductionTime);
    PlayWorkAnimation();

    float elapsed = 0;
    while (elapsed < duration && IsManned()) {
        // Clearing the request lets it end one cycle only. The loop then stops after this frame. A
        // request made between cycles stays set and ends the next one at its first step.
        if (std::exchange(forceProduce, false)) elapsed = duration;
        // With a humorist and all workers present, each second counts double, so a cycle of 10
        // lasts 5 seconds. Until the workers are there, the boost does not apply.
        elapsed += AppTimer::I().gameDTime() * (IsAllWorkersArrived() ? HumoristBoostScale() : 1);
        co_await NextFrame{};
    }
    if (elapsed >= duration) {
        OnProductionFinished();
    } else {
        // The crew left too early. The time spent is lost, and the next cycle counts from zero.
        isProductionAnimationPlaying = false;
    }
    StopWorkAnimation();
}

int ProductionBuilding::GetProductionTime() const {
    return ObjectsDataManager::I().GetProductionTime(GetObjectType());
}

// Resources and their piles are matched by enumerator name. A resource without a namesake gives
// food.
ObjectType ProductionBuilding::PileOf(ResourceType resource) {
    return FromName<ObjectType>(NameOf(resource)).value_or(ObjectType::Res_Food);
}

ObjectType ProductionBuilding::GetResType() {
    return PileOf(product_type);
}

AudioClipId ProductionBuilding::GetAudioClipId() const {
    return Lookup(kProductionSounds, product_type).value_or(AudioClipId::sound_produce_food);
}

void ProductionBuilding::OnProductionFinished() {
    if (destroyed) return;
    const ObjectType type = GetResType();
    AudioManager::I().PlaySound(GetAudioClipId());

    // spawnPoint is an offset from the building. An offset of zero means that the item lands at a
    // random work point or, without work points, on the building itself.
    Vec3 landingSpot = Position() + spawnPoint;
    if (Approximately(spawnPoint, Vec3(0)) && !workPoints.empty())
        landingSpot = workPoints[RandomInt(0, static_cast<int>(workPoints.size()))]->Position();

    if (auto* flight = EffectManager::I().Create<EffectItemFly>(EffectType::kEffect_ItemFly)) {
        flight->OnFinishEffect.Add(
            Bind(this, [this, type, landingSpot] { OnItemFlyFinish(type, landingSpot); }));
        // The landing step is bound before the flight starts, with type and spot copied, so the
        // pile appears where this cycle chose.
        flight->Play(Position(), landingSpot + Vec3(0, 0, -20), type);
    } else {
        // Without an effect the product lands at once; otherwise the playing flag would stay set
        // and block production.
        OnItemFlyFinish(type, landingSpot);
    }
    productCreated_event.Raise();
}

void ProductionBuilding::OnItemFlyFinish(ObjectType type, Vec3 landingSpot) {
    if (destroyed) return;

    ObjectsManager& objects = ObjectsManager::I();
    SceneObject& object = Instantiate(objects.GetTemplate(type), &Object(), landingSpot + Vec3(0, 0, -9.5f));

    // A pile that lies on the building, as on an altar, is drawn with it and not behind it.
    if (object.localPosition.y >= 0) object.layer.reset();

    Obstacle& pile = *object.Get<Obstacle>();
    // The serial number keeps products apart: serial 42 gives id 1000042.
    pile.SetObjectID(kFirstProductId + static_cast<int>(object.Serial()));
    pile.SetObjectPathPoint(objectPathPoint);
    pile.Init(type);
    // Fixed at landing. A humorist who arrives during the flight still doubles the pile, and one
    // who leaves later takes nothing away.
    pile.SetRewardMultiplier(m_CurrentHumorist ? 2 : 1);
    // A creator marks the pile as made here, so Unit::RewardForWork pays its own worth and not the
    // reward of the action.
    pile.creator = GetObjectType();
    objects.Register(pile);

    product = pile;
    isProductionAnimationPlaying = false;
}

}  // namespace hearthward
