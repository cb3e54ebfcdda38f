/*
 * Runs jobs on a map object and answers taps on it. `WorkerArrived` gathers the crew and, once it
 * is complete, starts the animation, the dust and the countdown; `WorkFinished` takes units out
 * again, and the last one reports the result and clears the job through `EndJob`. Catapulted
 * objects skip the gathering, so each arrival and each finish counts by itself. A tap either
 * selects the object or asks for the info panel, and `Update` brings the panel shown in line with
 * the one wanted.
 */
#include "objects/base_map_object.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/drawing/sprite.h"
#include "engine/input/tap_item.h"
#include "engine/scene/scene.h"
#include "level_ui/effects/effect_base.h"
#include "level_ui/effects/effect_manager.h"
#include "level_ui/popups/action_panels_manager.h"
#include "level_ui/popups/info_panel_manager.h"
#include "level_ui/popups/work_panel.h"
#include "objects/animation/building_animation.h"
#include "objects/animation/building_animation_animator.h"
#include "objects/crew/unit.h"
#include "objects/obstacles/catapult.h"
#include "simulation/game_logic_manager.h"
#include "simulation/objects_manager.h"
#include "simulation/path_point.h"
#include "simulation/ref_lists.h"

namespace hearthward {
namespace {

// Where the crew stands beside something on the road.
constexpr float kGapToPicture = 14;
constexpr float kFootprintDepth = 0.65f;  // Of an upright thing's width.
constexpr float kSafeDistance = 140;
constexpr KindSet kKeptAtADistance =
    GameConsts::IsObst_Bridge | GameConsts::IsWaterlily | GameConsts::IsObstacleUnit;
constexpr float kMostOfARoad = 0.8f;
constexpr float kOffItsNode = 30;

/// Away from the object, and across the road. They are staggered so that nobody hides another.
constexpr std::array<Vec2, 3> kRoadsidePlaces{{{12, -20}, {-14, 32}, {-18, -46}}};

constexpr float kShortestTimedJob = 1;
constexpr Vec3 kCountdownLift{0, 80, 0};
constexpr Vec2 kCountdownRange{940, 568};

constexpr KindSet kRaisesNoDust =
    GameConsts::IsCastle | GameConsts::IsDeadTree | GameConsts::IsGardenTree | GameConsts::IsMagicTree;
constexpr KindSet kClearedInDust =
    GameConsts::IsObst_Bridge | GameConsts::IsObst_Stone | GameConsts::IsObst_Pit | GameConsts::IsObst_Wood;

/// How far from the origin the object's footprint ends in that direction.
float FootprintReach(const BaseMapObject& object, Vec2 direction) {
    const Rect bounds = object.spriteObject->Bounds();
    const float halfWidth = bounds.Size().x / 2;
    const bool liesFlat = object.Object().layer == Layer::Flat;
    // The footprint is treated as an ellipse. An upright picture's height does not tell how much
    // ground it covers, so its depth comes from its width: a picture 100 wide gets radii of 50 and
    // 32.5.
    const Vec2 radii{halfWidth, liesFlat ? bounds.Size().y / 2 : halfWidth * kFootprintDepth};
    // Dividing by the radii turns the ellipse into a unit circle, so for a direction of length 1
    // the inverse is the distance to the edge. With radii 50 and 32.5, straight up gives 32.5 + 14
    // = 46.5. The floor of 1 keeps an empty picture from causing a division by zero.
    const float reach = 1 / glm::length(direction / glm::max(radii, 1.0f)) + kGapToPicture;
    return object.Is(kKeptAtADistance) ? std::max(reach, kSafeDistance) : reach;
}

// The crew must not be empty, or the sum is divided by zero; `WorkerArrived` adds the worker
// before the countdown asks for the middle.
Vec2 CenterOfPoints(const std::vector<Unit*>& crew) {
    Vec2 sum{0, 0};
    for (const Unit* unit : crew) sum += Vec2(unit->Position());
    return sum / static_cast<float>(crew.size());
}

/// Lifts the upper of two countdowns that would cover each other.
void CheckPanelsIntersection() {
    constexpr float kNear = 200;
    constexpr float kSameHeight = 50;
    constexpr float kGap = 10;

    const std::vector<WorkPanel*> panels = FindAll<WorkPanel>();
    for (std::size_t i = 1; i < panels.size(); ++i) {
        const Vec2 first = panels[i - 1]->Position();
        const Vec2 second = panels[i]->Position();
        const float apart = std::abs(std::abs(first.y) - std::abs(second.y));
        if (glm::distance(first, second) > kNear || apart > kSameHeight) continue;
        // With the first panel at height 100 and the second at 80, `apart` is 20 and the first is
        // lifted by 30. At equal heights the earlier panel moves.
        panels[first.y >= second.y ? i - 1 : i]->Object().localPosition.y += apart + kGap;
    }
}

}  // namespace

void BaseMapObject::Awake() {
    if (uiItem) uiItem->event_click.Add(Bind(this, &BaseMapObject::HandleOnClick));
}

void BaseMapObject::Init(ObjectType objType) {
    BaseObject::Init(objType);
    if (standsOnRoad && objectPathPoint) AddRoadsideWorkPoints();
}

void BaseMapObject::AddRoadsideWorkPoints() {
    // A pile that lies beside its node is reached from there, and anything else from the next node of a road.
    const Vec2 here = Position();
    std::vector<Vec2> approaches;
    if (const Vec2 node = objectPathPoint->PointPosition(); glm::distance(node, here) > kOffItsNode) {
        approaches.push_back(node);
    } else {
        for (const PathJoint* road : objectPathPoint->Joints())
            approaches.emplace_back(road->OtherEnd(objectPathPoint)->PointPosition());
    }

    for (const Vec2& approach : approaches) {
        const Vec2 along = Normalized(approach - here);
        // The sign turns the perpendicular so that its y is not negative. Roads to the left and to
        // the right both get (0, 1), and the staggered places keep the same order on the screen.
        const Vec2 across = Vec2(-along.y, along.x) * std::copysign(1.0f, along.x);
        // The cap keeps a large reach from running past a near approach: for a bridge kept at 140
        // with the next node 100 away, the reach becomes 80.
        const float reach =
            std::min(FootprintReach(*this, along), kMostOfARoad * glm::distance(approach, here));
        for (const Vec2& offset : kRoadsidePlaces) {
            // With a reach of 80 along (1, 0), the first roadside place comes out at (92, -20)
            // from the object.
            const Vec3 place(along * (reach + offset.x) + across * offset.y, 0);
            workPoints.emplace_back(Object().AddChild("workPoint", place).Add<WorkPoint>());
        }
    }
}

WorkPoint* BaseMapObject::GetClosestFreeWorkPoint(Vec3 workerPosition, ResourceType /*unitType*/) {
    const auto distance = [&](const WorkPoint* point) {
        return glm::distance(Vec2(point->Position()), Vec2(workerPosition));
    };
    // Stays null when no point is free, which callers have to expect. Of two equally near points
    // the earlier one is kept.
    WorkPoint* closest = nullptr;
    for (WorkPoint* point : workPoints) {
        if (point->IsFree() && (!closest || distance(point) < distance(closest))) closest = point;
    }
    return closest;
}

void BaseMapObject::HandleOnClick() {
    // A market shows its offer first, unless a trade is ordered already: then the tap is there to take it
    // back.
    if (IsHall() && !isInfoShowed && !IsInTaskQueue()) {
        // Only the wish is noted here. Once `Update` has opened the panel, `isInfoShowed` is set
        // and the next tap goes on to select the object.
        isNeedShowInfo = true;
        return;
    }
    GameLogicManager::I().SelectObject(this);
    isNeedShowInfo = false;
    if (IsHall()) return;
    for (BaseMapObject* hall : ObjectsManager::I().HallsList()) hall->HideInfoPanel();
}

void BaseMapObject::Update() {
    if (isNeedShowInfo == isInfoShowed) return;
    if (!isNeedShowInfo) {
        // Clears both flags itself, so they agree again on the next frame.
        HideInfoPanel();
    } else if (!IsInTaskQueue() && ActionPanelsManager::I().IsCanShowInfo(*this)) {
        ShowInfoPanel();
        // Set only after the panel was really opened. While opening is refused the two flags
        // differ, and the request is tried again on the next frame.
        isInfoShowed = true;
    }
}

void BaseMapObject::ShowInfoPanel() {
    InfoPanelManager::I().ShowInfoPanel(*this);
}

void BaseMapObject::HideInfoPanel() {
    if (!IsHall()) InfoPanelManager::I().HideInfoPanel();
    isNeedShowInfo = false;
    isInfoShowed = false;
}

bool BaseMapObject::IsAllWorkersArrived() const {
    // A need of zero means that no job is set up. Without this test an idle object would count as
    // fully staffed, since 0 >= 0.
    return neededWorkers != 0 && arrivedCount >= neededWorkers;
}

void BaseMapObject::WorkerArrived(Unit* worker) {
    workingCrew.emplace_back(worker);
    // Counted apart from `workingCrew`, which shrinks as units finish, while this number holds
    // until `EndJob`.
    ++arrivedCount;

    const bool isWork = worker->currentAction == ActionType::Act_Obj_Work;
    // True only for an animation with a limited number of passes, whose end makes
    // `OnWorkAnimFinished` tell the crew to stop.
    worker->objectToWorkHaveAnimation =
        isWork && workAnim && workAnim->repeatCount != BuildingAnimation::kEndless;

    // A siege does not wait for a crew: each unit fires its own shot.
    if (!IsAllWorkersArrived() && !IsCatapultedObjects()) return;

    if (isWork || IsCatapultedObjects()) {
        // `workAnimator` wins when both are set, and `PlayWorkAnimation` must choose the same way,
        // or the handler would wait for an animation that was not started.
        if (workAnimator) {
            workAnimator->event_finished.Add(Bind(this, &BaseMapObject::OnWorkAnimFinished));
        } else if (workAnim) {
            workAnim->event_finished.Add(Bind(this, &BaseMapObject::OnWorkAnimFinished));
        }
        PlayWorkAnimation();
    }
    ObjectsManager::I().HandleWorkStarted(this, currentAction_passive);
    if (!IsCatapultedObjects()) Create_StartWorkEffect();

    // The comparison is strict, so a job of exactly 1 gets no countdown.
    const bool isTimed = GameConsts::GetActionTime(worker->currentAction) > kShortestTimedJob;
    if (isTimed && worker->unitType != ResourceType::Res_Fireman) ShowWorkPanel(*worker);
}

void BaseMapObject::PlayWorkAnimation() {
    if (workAnimator) {
        workAnimator->Play();
    } else if (workAnim) {
        workAnim->Play();
    }
}

void BaseMapObject::StopWorkAnimation() {
    if (workAnimator) {
        workAnimator->StopImmediately();
    } else if (workAnim) {
        workAnim->StopImmediately();
    }
}

void BaseMapObject::OnWorkAnimFinished() {
    for (Unit* unit : Living(workingCrew)) unit->needToStopWork = true;
    // Taken off after each run, because `WorkerArrived` adds the handler anew for the next job.
    if (workAnimator) workAnimator->event_finished.Remove(Bind(this, &BaseMapObject::OnWorkAnimFinished));
    if (workAnim) workAnim->event_finished.Remove(Bind(this, &BaseMapObject::OnWorkAnimFinished));
}

void BaseMapObject::ShowWorkPanel(Unit& worker) {
    const ActionPanelsManager& panels = ActionPanelsManager::I();
    if (!panels.workPanel) return;

    const Vec2 middle = CenterOfPoints(Living(workingCrew));
    // The clamp holds the countdown inside a fixed area around the origin: a place at x = 1000 is
    // moved to 940.
    const Vec2 place =
        glm::clamp(middle + Vec2(panels.PanelOffset() + kCountdownLift), -kCountdownRange, kCountdownRange);
    const Vec3 position(place, panels.panelsContainer ? panels.panelsContainer->Position().z : 0);

    // A catapulted object comes here for each timed arrival, so a countdown that exists is moved
    // instead of doubled.
    if (currWorkPanel) {
        currWorkPanel->Object().SetPosition(position);
    } else {
        currWorkPanel = Instantiate(panels.workPanel, &Object(), position).Get<WorkPanel>();
    }
    worker.currWorkPanel = currWorkPanel;
    CheckPanelsIntersection();
}

void BaseMapObject::WorkFinished(Unit* worker, ActionType action) {
    // A unit that leaves before it has arrived is not in the list, so its call does not end the
    // job for the others.
    const bool wasWorking = std::erase(workingCrew, worker) > 0;
    // References that have become null go too, or they would keep the crew from ever being empty.
    std::erase(workingCrew, nullptr);

    if ((wasWorking && workingCrew.empty()) || IsCatapultedObjects()) {
        if (Catapult* catapult = IsCatapultedObjects() ? Catapult::FindCatapult(this) : nullptr)
            catapult->DowngradeHP();
        ObjectsManager::I().HandleWorkFinished(this, action);
        if (uiItem) uiItem->SetEnabled(true);
        // Must run before `EndJob` clears `effect`, since the closing effect is made only where
        // dust was raised.
        Create_EndWorkEffect();
        EndJob();
    }
    // The point may have passed to another unit by now, and that unit's claim must stay.
    if (worker->workPoint && worker->workPoint->CurrentWorker() == worker)
        worker->workPoint->SetCurrentWorker(nullptr);
    if (isInfoShowed) HideInfoPanel();
    workFinished_event.Raise();
}

void BaseMapObject::WorkCancelled() {
    EndJob();
}

void BaseMapObject::EndJob() {
    neededWorkers = 0;
    arrivedCount = 0;
    workingCrew.clear();
    // The member is emptied as the dust is stopped, so the next job finds none and can raise its
    // own.
    if (EffectBase* dust = std::exchange(effect, nullptr)) dust->Stop();
    if (WorkPanel* panel = std::exchange(currWorkPanel, nullptr)) {
        panel->Object().SetActive(false);
        Destroy(panel->Object());
    }
}

Vec3 BaseMapObject::EffectPosition() const {
    return Position() + Vec3(0, 0, -40);
}

void BaseMapObject::Create_StartWorkEffect() {
    const bool isBuilding = currentAction_passive == ActionType::Act_Obj_Build ||
                            currentAction_passive == ActionType::Act_Obj_Upgrade;
    const bool isClearing = currentAction_passive == ActionType::Act_Obst_Remove && Is(kClearedInDust);
    // Building and upgrading raise dust on every kind but the excluded ones, while clearing does
    // so for the listed kinds alone. Dust that is already there is not started twice.
    if (effect || Is(kRaisesNoDust) || !(isBuilding || isClearing)) return;
    effect =
        EffectManager::I().CreateEffect(EffectType::kEffect_BuildingLoop, EffectPosition(), nullptr, true);
}

void BaseMapObject::Create_EndWorkEffect() {
    if (!effect) return;
    if (currentAction_passive == ActionType::Act_Obj_Upgrade) {
        EffectManager::I().CreateEffect(EffectType::kEffect_BuildingLevelUp, EffectPosition(), nullptr, true);
    } else {
        ShowBuildingEnd();
    }
}

void BaseMapObject::ShowBuildingEnd() {
    EffectManager::I().CreateEffect(EffectType::kEffect_BuildingEnd, EffectPosition(), nullptr, true);
}

void BaseMapObject::SmoothHighlight(float deltaScale, float time) {
    // A call during a running swell is dropped. A second routine would take the swollen scale for
    // the normal one and leave the object too large.
    if (!highlight.IsRunning()) highlight = StartRoutine(Highlight(deltaScale, time));
}

Routine BaseMapObject::Highlight(float deltaScale, float time) {
    const Vec3 scale = Object().localScale;
    for (float elapsed = 0; elapsed < time; elapsed += FrameTime()) {
        Object().localScale = scale + deltaScale * PingPong(elapsed / time, 0.5f);
        co_await NextFrame{};
    }
    // The last frame seldom falls exactly on the end, so the scale is put back explicitly.
    Object().localScale = scale;
}

}  // namespace hearthward
