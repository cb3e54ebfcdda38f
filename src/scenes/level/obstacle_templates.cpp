/*
 * Builds the obstacles of the map and gives the registry a template for each. A template pairs a
 * name with a function that runs on a scene object: it adds the body with the shared parts first,
 * then the animators and children of that kind, and stores those the body works with in its
 * fields. The plain BaseObject is the exception and gets no parts.
 */
#include "scenes/level/object_templates.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "objects/animation/atlas_picker.h"
#include "objects/darkness/bonfire_fire.h"
#include "objects/obstacles/bees.h"
#include "objects/obstacles/catapult.h"
#include "objects/obstacles/sleepyhead.h"
#include "objects/obstacles/troll.h"
#include "scenes/level/map_object_parts.h"
#include "simulation/objects_manager.h"

namespace hearthward {
namespace {

/// Most obstacles and all piles: the kind picks the picture.
void BuildObstacle(SceneObject& object) {
    // AddMapObject is the inner call and so runs first, which AddWorkAnimator needs to find the
    // overlays.
    AddWorkAnimator(AddMapObject<Obstacle>(object, "", Stance::OnRoad));
}

void BuildBonfire(SceneObject& object) {
    AddMapObject<Obstacle>(object, "obst_bonfire", Stance::OnRoad);
    object.Add<ZqBonfireFire>();
    object.Add<AtlasPicker>();
}

/// Springs up from the ground in another picture.
Motion SpringUpAs(const char* sprite) {
    constexpr float kLength = 0.3f;
    // The pose keeps the bare pointer, so pass a string that outlives the motion, such as a
    // literal. It needs an Obstacle on the animated object. The height starts at 0.6, overshoots a
    // little on the way and is exactly 1 at 0.3 seconds.
    const auto pose = [sprite](SceneObject& object, float time) {
        object.Get<Obstacle>()->ShowSprite(sprite);
        object.localScale.y = std::lerp(0.6f, 1.0f, Eased(Ease::OutBack, time / kLength));
    };
    return {.length = kLength, .pose = pose};
}

void BuildFern(SceneObject& object) {
    auto& fern = AddMapObject<Obstacle>(object, "obst_fern01", Stance::OnRoad);
    auto& animator = object.Add<Animator>();
    animator.AddMotion("Opened", SpringUpAs("obst_fern01_opened"));
    animator.AddMotion("Closed", SpringUpAs("obst_fern01"));
    // One bool drives both ways. Closed can be entered only from Opened, so a new fern just shows
    // the closed picture it was built with and does not spring up.
    animator.AddTransition({.to = "Opened", .parameter = Obstacle::kIsOpenedBoolName});
    animator.AddTransition(
        {.from = "Opened", .to = "Closed", .parameter = Obstacle::kIsOpenedBoolName, .value = false});
    fern.fernAnimator = animator;
}

void BuildCatapult(SceneObject& object) {
    auto& catapult = AddMapObject<Catapult>(object, "obst_catapult", Stance::OnRoad);
    catapult.animator = object.Add<Animator>();
    catapult.animator->SetClipPrefix("catapult/");
    catapult.animator->AddTransition({.from = Catapult::kAnim_Work, .to = Catapult::kAnim_Idle});

    catapult.Arrow = object.AddChild("Arrow");
    catapult.Arrow->layer = Layer::Overhead;
    // The bobbing is on the picture and not on Arrow, because it writes the height in every pose.
    // Arrow can thus be moved or switched freely while the picture swings between 18 and 42 above
    // it.
    AddBobbing(AddPicture(*catapult.Arrow, "picture", "catapult_arrow", {0, 30}).Object(), 12);
}

void BuildTroll(SceneObject& object) {
    auto& troll = AddMapObject<Troll>(object, "obst_troll", Stance::OnRoad);
    troll.animator = object.Add<Animator>();
}

void BuildSleepyhead(SceneObject& object) {
    auto& sleepyhead = AddMapObject<Sleepyhead>(object, "obst_slepyhead", Stance::OnRoad);
    sleepyhead.animator = object.Add<Animator>();
    sleepyhead.animator->hasFacings = true;
    sleepyhead.animator->SetClipPrefix("sleepyhead/");
}

void BuildBees(SceneObject& object) {
    auto& bees = AddMapObject<Bees>(object, "bees_1", Stance::OnRoad);
    // The swarm has a child and an animator of its own, so its clips leave the picture of the body
    // alone.
    bees.swarm = AddPicture(object, "swarm", "").Object().Add<Animator>();
}

}  // namespace

void SetObstacleTemplates(ObjectsManager& objects) {
    objects.template_baseObject = {"BaseObject", [](SceneObject& object) { object.Add<BaseObject>(); }};
    objects.template_obstacle = {"Obstacle", BuildObstacle};
    objects.template_obst_bonfire = {"Bonfire", BuildBonfire};
    objects.template_fern = {"Fern", BuildFern};
    objects.template_catapult = {"Catapult", BuildCatapult};
    objects.template_troll = {"Troll", BuildTroll};
    objects.template_sleepyhead = {"Sleepyhead", BuildSleepyhead};
    objects.template_bees = {"Bees", BuildBees};
}

}  // namespace hearthward
