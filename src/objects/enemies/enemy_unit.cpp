/*
 * Takes a beast from its fight with a fireman to its end. RunToDie looks for a pool; if there is
 * one, the beast hesitates, runs to a place beside it and starts Washing there, and if not,
 * Washing starts on the spot. Washing runs Kill, which removes the beast or, at a pool that is
 * ready, replaces it with a warrior. poolObj and isAtPool keep the progress between calls, since
 * RunToDie comes again when the pool becomes ready.
 */
#include "objects/enemies/enemy_unit.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/schedule.h"
#include "objects/crew/fireman.h"
#include "simulation/objects_manager.h"
#include "simulation/path_graph.h"
#include "simulation/task_manager.h"

namespace hearthward {
namespace {

constexpr const char* kRunAnimationName = "Run";
constexpr const char* kAttackAnimationName = "Fight";
constexpr const char* kReturnToSpawnAnimationName = "ReturnToSpawn";

constexpr float kLongestHesitation = 1;
constexpr float kLastMoment = 0.25f;
constexpr float kWashTime = 1;
constexpr float kWarriorDelay = 1;
constexpr float kRemovalDelay = 0.1f;
constexpr float kEffectTime = 2;

/// Where beasts wait, from the pool's nearest work point: back along the road, and across it.
constexpr std::array<Vec2, 4> kPlacesAtPool{{{40, 60}, {40, -60}, {140, 40}, {140, -70}}};

}  // namespace

void EnemyUnit::Start() {
    // spawnPoint serves as an offset from the beast here, so it gives the direction to face.
    LookAt(Position() + spawnPoint);
}

void EnemyUnit::CopyStart() {
    isRunPaused = false;
    runState = kRunAnimationName;
    patrol.Start(info.path, Bind(this, [this] {
                     runState = kReturnToSpawnAnimationName;
                     patrol.RunToSpawnPoint();
                 }));
}

void EnemyUnit::PrepareForFireman() {
    patrol.Stop();
    PlayState(kAttackAnimationName);
    // FiremanReached calls this method again for the same fight, and a growl that is under way
    // must not start over.
    if (!m_Audio->IsPlaying()) m_Audio->Play();
}

void EnemyUnit::FiremanReached(Fireman& fireman) {
    PrepareForFireman();
    LookAt(fireman.Position());
    fireman.OnEnemyUnitReached(*this);
}

void EnemyUnit::StopAttack() {
    PlayIdle();
    m_Audio->Stop();
}

void EnemyUnit::RunToDie() {
    if (isRemoved) return;
    isRunPaused = false;

    // The pool has become ready. A beast that is still on its way will find that out when it gets there.
    if (poolObj) {
        if (isAtPool) Washing();
        return;
    }

    std::vector<PathPoint*> path;
    if (FindTargetObject(objectPathPoint, ObjectType::Obst_Pool, poolObj, path, false)) {
        // The random wait of up to a second keeps beasts that are beaten together from setting off
        // in step.
        Schedule::Action(Bind(this, &EnemyUnit::RunToPool), RandomFloat(0, kLongestHesitation), true);
        ObjectsManager::I().AddEnemy(this);
    } else {
        Washing();
    }
}

void EnemyUnit::RunToPool() {
    // Time has passed since the pool was found, so it is tested again.
    if (poolObj) StartRunToWorkObject(*poolObj);
}

Route EnemyUnit::GetPathToObject(BaseObject& obj) {
    Route route = Unit::GetPathToObject(obj);

    // The work points are for those who come to mend the pool.
    Release(workPoint);

    const std::vector<EnemyUnit*> beasts = FindAll<EnemyUnit>();
    const auto isTaken = [&](std::size_t place) {
        return std::ranges::any_of(beasts, [&](const EnemyUnit* beast) {
            return beast->poolObj == poolObj && beast->placeAtPool == place;
        });
    };
    // Takes the lowest number that no beast bound for this pool holds: with 0 and 2 taken, the
    // newcomer gets 1.
    std::size_t place = 0;
    while (isTaken(place)) ++place;
    placeAtPool = place;

    // Place numbers have no upper limit, so the remainder keeps the index inside the table: place
    // 5 uses offset 1.
    const Vec2& offset = kPlacesAtPool[place % kPlacesAtPool.size()];
    // The unit vector from the pool to the end of the route. The offset's x goes along it and its
    // y along the same vector turned by a quarter: with back at (0, 1), the offset (40, 60) moves
    // the end by (-60, 40).
    const Vec2 back = Normalized(route.back().position - Vec2(obj.Position()));
    route.back().position += back * offset.x + Vec2(-back.y, back.x) * offset.y;
    return route;
}

void EnemyUnit::OnWorkObjectReached() {
    LogDebug("EnemyUnit:OnWorkObjectReached");
    isAtPool = true;
    Washing();
}

void EnemyUnit::Washing() {
    PlayIdle();
    // RunToDie can call this while the first Kill is still waiting, and a second one beside it
    // could bring a second warrior.
    if (!jobRoutine.IsRunning()) jobRoutine = StartRoutine(Kill());
}

Routine EnemyUnit::Kill() {
    Event<>& tasksCompleted = TaskManager::I().event_tasksCompleted;
    // When all tasks are completed the beast goes at once, without the waits below. Kill can run
    // more than once for a beast, so the handler is added only if it is not there yet; DeInit
    // takes it off.
    if (!tasksCompleted.Contains(Bind(this, &EnemyUnit::KillImmediate)))
        tasksCompleted.Add(Bind(this, &EnemyUnit::KillImmediate));
    co_await Seconds{kLastMoment};

    // A pool whose additionalInfo_1 is 0 or more matches neither branch: the routine ends, the
    // beast stays idle, and the next RunToDie starts a new Kill.
    if (!poolObj) {
        ShowEffect(deathEffect);
        DeInit(true, kRemovalDelay);
    } else if (poolObj->additionalInfo_1 < 0) {
        co_await Seconds{kWashTime};
        ShowEffect(waterEffect);
        AudioManager::I().PlaySound(AudioClipId::sound_swimpool);
        ObjectsManager::I().ReplaceEnemyToWarrior(this);
        ObjectsManager::I().MoveWarriors(kWarriorDelay);
        // DeInit stops jobRoutine, which is this very routine, so it has to be the last step.
        DeInit(true, kRemovalDelay);
    }
}

void EnemyUnit::KillImmediate() {
    if (!poolObj) ShowEffect(deathEffect);
    DeInit(true, 0);
}

bool EnemyUnit::DeInit(bool destroy, float destroyDelay) {
    // The body may linger for the removal delay, and a RunToDie that comes in that time must be
    // ignored.
    isRemoved = true;
    jobRoutine.Stop();
    if (TaskManager::Inited())
        TaskManager::I().event_tasksCompleted.Remove(Bind(this, &EnemyUnit::KillImmediate));
    return Unit::DeInit(destroy, destroyDelay);
}

void EnemyUnit::ShowEffect(const Template& effect) const {
    if (effect) Destroy(Instantiate(effect, nullptr, Position()), kEffectTime);
}

bool EnemyUnit::FindTargetObject(PathPoint* from, ObjectType objectType, Ref<BaseObject>& target,
                                 std::vector<PathPoint*>& path, bool findBlocked) {
    if (target && target->additionalInfo_1 < 1) return false;

    bool isFound = false;
    std::pair<bool, int> bestRank;
    for (BaseObject* object : ObjectsManager::I().ObjectsList()) {
        if (object->GetObjectType() != objectType) continue;
        const bool isBlocked = !PathGraph::I().CalculatePath(from, object->ObjectPathPoint(), false).Exists();
        PathInfo way = PathGraph::I().CalculatePath(from, object->ObjectPathPoint(), true);
        // Pairs compare the flag first, so a reachable object 9 nodes away beats a blocked one 2
        // nodes away. On a tie the earlier object in the list stays.
        const std::pair rank{isBlocked, way.Count()};
        if ((isBlocked && !findBlocked) || (isFound && rank >= bestRank)) continue;

        isFound = true;
        bestRank = rank;
        target = object;
        path = std::move(way.points);
    }
    return isFound;
}

}  // namespace hearthward
