/*
 * Takes obstacles down job by job. `RemoveStage` is the hub: by kind it chooses a bridge's stages,
 * a beast's counter, or the tables of intermediate and cleared pictures, and turns to the base
 * class when none of these applies. Progress is kept in `additionalInfo_1`, and for bridges in
 * `additionalInfo_2`; both numbers also go into picture names, so the order of lowering a counter
 * and drawing matters. Ferns take another path: `FernOpened` lets walkers through and `FernIdle`
 * closes the way again.
 */
#include "objects/obstacles/obstacle.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/drawing/sprite.h"
#include "engine/scene/scene.h"
#include "framework/app_timer.h"
#include "framework/lookup.h"
#include "framework/strings.h"
#include "objects/animation/atlas_picker.h"
#include "objects/crew/fireman.h"
#include "objects/enemies/enemy_unit.h"
#include "simulation/objects_manager.h"

namespace hearthward {
namespace {

using enum ObjectType;

constexpr float kFernOpenTime = 30;
constexpr float kBeastLeavingTime = 2;
constexpr Vec3 kBeastPlace{0, -10, 0};

constexpr std::pair<const char*, Vec3> kLilyPads[] = {
    {"water_lily_2", {0, 42, 0}}, {"water_lily_1", {-66, 0, 0}}, {"water_lily_1", {66, 0, 0}},
    {"water_lily_1", {0, 0, 0}},  {"water_lily_3", {0, -42, 0}},
};

/// What is left standing stands this far behind the road.
constexpr float kBehindTheRoad = 45;

/// What lies on the ground from the start, and what does once it is cleared.
constexpr KindSet kFlat =
    GameConsts::IsObst_Pit | GameConsts::IsObst_Swamp | GameConsts::IsObst_Bridge | GameConsts::IsWaterlily;
// These extra kinds stand upright at first and drop to the flat layer only when `MakeWay` runs.
constexpr KindSet kFlatWhenCleared =
    kFlat | GameConsts::IsCatapultedObjects | KindSet{Obst_Wood01, Obst_Wood02, Obst_Wood03};

// What the two counters start at, whatever the level says.
constexpr std::pair<ObjectType, int> kFirstCounters[]{
    {Obst_Enemy_Snake, 0}, {Obst_Enemy_Bird, 1}, {Obst_Enemy_Wolf, 2}, {Obst_Enemy_Lion, 3}, {Obst_Gate, 3},
    {Obst_Enemybase03, 3}, {Obst_Pool, 1},       {Obst_Paint, 1},      {Obst_Repeater, 2},
};
constexpr std::pair<ObjectType, int> kSecondCounters[]{{Obst_Bridge02, 1}, {Obst_Bridge03, 2}};

/// A stage before the last: with the counter at `counter`, a job lowers it and leaves `sprite`.
struct Stage {
    ObjectType kind;
    int counter;
    const char* sprite;
};

// A repeater starts at 2: the first job shows `obst_repeater_2` and leaves 1, the second shows
// `obst_repeater_3` and leaves 0. The third finds no entry here and moves on to the cleared forms.
constexpr std::array kStages{
    Stage{Obst_Repeater, 2, "obst_repeater_2"}, Stage{Obst_Repeater, 1, "obst_repeater_3"},
    Stage{Obst_Paint, 1, "obst_paint_remove"},  Stage{Obst_Castle, 1, "obst_castle_2"},
    Stage{Obst_Pool, 1, "pool_restore"},
};

/// What stays on the map after the last stage. "{}" is the name of the uncleared picture.
struct ClearedForm {
    KindSet kinds;
    const char* sprite;
};

// The search stops at the first set that holds the kind, so a narrower set has to stand before a
// wider one that includes it.
constexpr std::array kClearedForms{
    ClearedForm{GameConsts::IsBonfire | GameConsts::IsObst_Signalfire, "{}"},
    ClearedForm{GameConsts::IsBbq, "obst_bbq2"},
    ClearedForm{GameConsts::IsRepeater, "obst_repeater_4"},
    ClearedForm{GameConsts::IsTable, "obst_table_final"},
    ClearedForm{GameConsts::IsPaint, "obst_paint_all"},
    ClearedForm{GameConsts::IsTotem, "obst_totem_remove"},
    ClearedForm{GameConsts::IsObst_Castle, "obst_castle_3"},
    ClearedForm{GameConsts::IsPool, "pool"},
    ClearedForm{GameConsts::IsObst_Wood00, "{}_destr"},
    ClearedForm{GameConsts::IsObst_Wood, "{}_break"},
    ClearedForm{GameConsts::IsObst_Pit, "{}_engulf"},
    ClearedForm{GameConsts::IsObst_Swamp, "{}_bridge"},
    ClearedForm{GameConsts::IsLiana, "{}_broken"},
};

}  // namespace

void Obstacle::Init(ObjectType objType) {
    // A bridge shows no progress until its first stage, so its counter is set after its picture.
    additionalInfo_1 = Lookup(kFirstCounters, objType).value_or(additionalInfo_1);
    if (kFlat(objType)) Object().layer = Layer::Flat;
    BaseMapObject::Init(objType);
    additionalInfo_2 = Lookup(kSecondCounters, objType).value_or(additionalInfo_2);

    if (IsEnemyUnit()) AddBeast();
    if (IsHumanWarrior()) AddCagedWarrior();
}

// The beast comes from the template of the obstacle's own kind and becomes its child, which is how
// `SendBeastOff` finds it later.
void Obstacle::AddBeast() {
    const Template& source = ObjectsManager::I().GetTemplate(GetObjectType());
    if (auto* beast = Instantiate(source, &Object(), Position() + kBeastPlace).Get<EnemyUnit>()) {
        beast->spawnPoint = spawnPoint;
        beast->SetObjectPathPoint(objectPathPoint);
    }
}

void Obstacle::AddCagedWarrior() {
    if (auto* warrior =
            Instantiate(ObjectsManager::I().template_fireman, &Object(), Position()).Get<Fireman>()) {
        warrior->CageOn();
        warrior->SetObjectPathPoint(objectPathPoint);
    }
}

bool Obstacle::RemoveStage(bool destroy, float destroyDelay) {
    if (IsCatapultedObjects() || IsCatapult()) return false;

    if (Is(GameConsts::IsObst_Bridge)) {
        RemoveBridgeStage();
    } else if (IsEnemyUnit()) {
        // The beast leaves on the job that finds the counter at 0, so a counter of 2 takes three
        // jobs: 2 to 1, 1 to 0, then the departure.
        if (additionalInfo_1 > 0) {
            --additionalInfo_1;
        } else {
            SendBeastOff();
        }
    } else if (!ShowNextStage() && !ShowCleared()) {
        if (IsWaterlily() && destroy) LeaveLilyPads();
        // A warrior's cage is destroyed even when the caller did not ask for it.
        return BaseMapObject::RemoveStage(destroy || IsHumanWarrior(), destroyDelay);
    }
    return false;
}

// Both kind and counter must match. Once the counter has run below a kind's last entry this
// returns false, and `RemoveStage` tries `ShowCleared` next.
bool Obstacle::ShowNextStage() {
    const auto stage = std::ranges::find_if(kStages, [this](const Stage& each) {
        return each.kind == GetObjectType() && each.counter == additionalInfo_1;
    });
    if (stage == kStages.end()) return false;

    --additionalInfo_1;
    ShowSprite(stage->sprite);
    MakeWay();
    return true;
}

bool Obstacle::ShowCleared() {
    const auto form =
        std::ranges::find_if(kClearedForms, [this](const ClearedForm& each) { return Is(each.kinds); });
    if (form == kClearedForms.end()) return false;

    // The uncleared name is worked out afresh from the kind and counters. If it is `obst_wood01`,
    // the form `{}_break` gives `obst_wood01_break`; a form without `{}` is used as it stands.
    ShowSprite(
        ReplaceAll(form->sprite, "{}", GetSpriteName(GetObjectType(), additionalInfo_1, additionalInfo_2)));
    SetColliderEnabled(false);
    MakeWay();
    PlayWorkAnimation();

    // Beasts know a filled pool by its counter, which is below zero.
    if (IsPool()) {
        // A pool goes from 1 to 0 with its intermediate picture and from 0 to -1 here. This has to
        // happen before `WashingEnemies`, or the beasts would still find the pool unfilled.
        --additionalInfo_1;
        ObjectsManager::I().WashingEnemies();
    }
    return true;
}

void Obstacle::RemoveBridgeStage() {
    if (Check()) {
        // Draw first, then lower: `Obst_Bridge03` at 2 shows stage `_01` and falls to 1, and the
        // next job shows `_02` and leaves 0. The other order would skip the first picture.
        UpdateSprite();
        --additionalInfo_2;
    } else {
        // Only `_broken` is dropped, so the finished bridge keeps the stage and side in its name:
        // `obst_bridge03_02_left_broken` becomes `obst_bridge03_02_left`.
        ShowSprite(ReplaceAll(PlainSpriteName(), "_broken", ""));
        SetColliderEnabled(false);
    }
}

void Obstacle::MakeWay() {
    if (Is(kFlatWhenCleared)) Object().layer = Layer::Flat;
    Object().feetOffset = kBehindTheRoad;
}

void Obstacle::LeaveLilyPads() {
    // The obstacle goes, but walkers need something to cross the water on.
    SceneObject& pads = CreateObject("LilyPads");
    // The pads hang on the obstacle's parent, not on the obstacle, so they outlast it.
    pads.SetParent(Object().Parent());
    pads.SetPosition(Position());
    pads.layer = Layer::Flat;
    for (const auto& [sprite, place] : kLilyPads) pads.AddChild("pad", place).Add<Sprite>(sprite);
}

void Obstacle::SendBeastOff() {
    auto* beast = Object().GetInChildren<EnemyUnit>();
    if (!beast) return;
    // The beast is moved out before it runs, since this object is destroyed two seconds later and
    // would take its children along. With the beast gone from the children, a second call returns
    // at the null test above.
    beast->Object().SetParent(Object().Parent());
    beast->RunToDie();

    // The puff is only for beasts that bring no death effect of their own. It stays a child here
    // and goes with the obstacle.
    if (!beast->deathEffect) {
        SceneObject& puff = Object().AddChild("Fatso");
        puff.Add<Sprite>();
        puff.Add<AtlasPicker>().PlayAnimation("disappearence", true);
    }
    AudioManager::I().PlaySound(AudioClipId::sound_dino_win);
    DestroyAfter(kBeastLeavingTime);
}

bool Obstacle::IsOpened() const {
    return fernAnimator && fernAnimator->GetBool(kIsOpenedBoolName);
}

void Obstacle::FernOpened() {
    // An open fern is left alone, so the sound and the release of the node happen once per
    // opening.
    if (!fernAnimator || IsOpened()) return;
    AudioManager::I().PlaySound(AudioClipId::sound_fern_opened);
    fernAnimator->SetBool(kIsOpenedBoolName, true);
    LeaveNode();
    SetColliderEnabled(false);
    MakeWay();
}

// Waits 30 seconds of game time, not of real time, and then undoes `FernOpened`: flag, collider,
// drawing offset and node. It uses `fernAnimator` untested, so it may run only on an obstacle that
// has one.
Routine Obstacle::FernIdle() {
    for (float elapsed = 0; elapsed < kFernOpenTime; elapsed += AppTimer::I().gameDTime())
        co_await NextFrame{};
    fernAnimator->SetBool(kIsOpenedBoolName, false);
    SetColliderEnabled(true);
    Object().feetOffset = 0;
    SetObjectPathPoint(objectPathPoint);
}

}  // namespace hearthward
