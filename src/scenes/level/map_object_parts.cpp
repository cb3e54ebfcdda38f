/*
 * Fits scene objects with the parts that map objects have in common and records them in the fields
 * of the body. AddMapObjectParts does the bulk in one call; the smaller helpers add single extras
 * on top. AddWorkAnimator reads the SpriteOverlays which AddMapObjectParts creates, so it has to
 * come second on the same object.
 */
#include "scenes/level/map_object_parts.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/animation/animator.h"
#include "engine/input/collider.h"
#include "engine/input/tap_item.h"
#include "objects/animation/atlas_picker.h"
#include "objects/animation/building_animation_animator.h"
#include "objects/animation/sprite_overlays.h"
#include "simulation/hints/highlighting_object.h"

namespace hearthward {
namespace {

// A building stands 62 above its node. The first place is at its door.
constexpr std::array<Vec2, 5> kPlacesInFront{{{0, -56}, {-62, -52}, {62, -52}, {-30, -90}, {30, -90}}};

/// A near rail stands this far in front of the middle of the road.
constexpr float kFrontPartFeet = -45;

Sprite& AddClipOverlay(SceneObject& parent, const std::string& name) {
    Sprite& sprite = AddPicture(parent, name, "");
    sprite.Object().Add<AtlasPicker>();
    return sprite;
}

void AddOverlays(SceneObject& object, Sprite& picture) {
    auto& overlays = object.Add<SpriteOverlays>();
    overlays.source = picture;
    overlays.idle = AddClipOverlay(object, "idle");
    overlays.work = AddClipOverlay(object, "work");
    overlays.work->Object().SetActive(false);
    overlays.rest = AddPicture(object, "rest", "");
    overlays.front = AddPicture(object, "front", "");
    // Sorted by its own feet and not by those of the object, so a walker in the middle of the road
    // can come between the main picture and this part.
    overlays.front->Object().layer = Layer::Upright;
    overlays.front->Object().feetOffset = kFrontPartFeet;
}

}  // namespace

void AddMapObjectParts(BaseMapObject& body, const std::string& sprite, Stance stance) {
    SceneObject& object = body.Object();
    object.layer = Layer::Upright;

    auto& picture = object.Add<Sprite>(sprite);
    body.spriteObject = picture;
    // The collider takes its shape from the picture, so the sprite has to be there first.
    object.Add<Collider>(picture);
    body.uiItem = object.Add<TapItem>();
    object.Add<HighlightingObject>();
    AddOverlays(object, picture);

    body.standsOnRoad = stance == Stance::OnRoad;
    if (stance == Stance::BehindNode) {
        // An object on the road gets no work points here. For the others the points are relative
        // to the picture: the door at -56, with the node 62 below, lies 6 above the node.
        for (const Vec2& place : kPlacesInFront) AddWorkPoint(body, place);
    }
}

void AddWorkPoint(BaseMapObject& body, Vec2 place) {
    // Appends, so the order of the calls is kept and earlier points stay.
    body.workPoints.emplace_back(body.Object().AddChild("workPoint", {place, 0}).Add<WorkPoint>());
}

void AddWorkAnimator(BaseMapObject& body) {
    const auto& overlays = *body.Object().Get<SpriteOverlays>();
    body.workAnimator = body.Object().Add<BuildingAnimationAnimator>();
    body.workAnimator->objectsOnIdle = {overlays.work->Object()};
    body.workAnimator->objectsOnWork = {overlays.rest->Object()};
}

Sprite& AddPicture(SceneObject& parent, const std::string& name, const std::string& sprite, Vec2 place) {
    return parent.AddChild(name, {place, 0}).Add<Sprite>(sprite);
}

SceneObject& AddHiddenClip(SceneObject& parent, const std::string& clip) {
    SceneObject& object = AddPicture(parent, clip, "").Object();
    object.Add<Animator>(clip);
    object.SetActive(false);
    return object;
}

void AddBobbing(SceneObject& object, float height) {
    constexpr float kPeriod = 1.4f;
    // The height at the time of the call is the middle, so place the object first; a later change
    // of y is overwritten by the next pose. With a period of 1.4 the top is reached at 0.35 and
    // the bottom at 1.05, and the loop closes at the middle without a jump.
    const auto pose = [height, middle = object.localPosition.y](SceneObject& bobbing, float time) {
        bobbing.localPosition.y = middle + height * std::sin(2 * std::numbers::pi_v<float> * time / kPeriod);
    };
    object.Add<Animator>("Bob").AddMotion("Bob", {.length = kPeriod, .loop = true, .pose = pose});
}

}  // namespace hearthward
