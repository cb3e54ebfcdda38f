#include "engine/animation/animator.h"
#include "engine/drawing/camera.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/view.h"
#include "engine/engine.h"
#include "engine/input/tap_item.h"
#include "engine/input/trigger.h"
#include "engine/scene/scene_loader.h"
#include "objects/darkness/bonfire_clouds.h"
#include "objects/darkness/bonfire_fire.h"
#include "objects/darkness/cloud.h"
#include "scenes/level/walker_templates.h"

namespace hearthward {
namespace {

/// Levels are laid out for this: see docs/levels.md and tools/check_levels.py.
constexpr float kLightRadius = 360;

constexpr float kCloudSize = 240;
constexpr float kFadeTime = 0.9f;

/// The clouds are so soft that a coarse picture of them loses nothing.
constexpr float kUnitsPerVeilPixel = 8;

void BuildLight(SceneObject& object) {
    object.Add<Trigger>(kLightRadius).SetEnabled(false);
}

void BuildCloud(SceneObject& object) {
    auto& cloud = object.Add<ZqCloud>();

    // A little wider than the grid needs, so that even the smallest clouds leave no gap for a tap.
    cloud.myCollider = object.Add<Collider>(Circle{kCloudSize / 2 + 5});
    object.Add<TapItem>();

    SceneObject& picture = object.AddChild("picture");
    picture.layer = Layer::Offscreen;
    cloud.cloudSpriteRenderer = picture.Add<Sprite>("darkness_cloud");
    cloud.myAnimator = picture.Add<Animator>();
    const auto thinOut = [](SceneObject& fading, float time) {
        const float gone = glm::smoothstep(0.0f, kFadeTime, time);
        fading.Get<Sprite>()->SetAlpha(1 - gone);
        fading.localScale = Vec3(1 + 0.3f * gone);
        fading.GetInParents<ZqBonfireClouds>()->RedrawClouds();
    };
    cloud.myAnimator->AddMotion(
        ZqCloud::kFadeState, {.length = kFadeTime, .pose = thinOut, .events = {{kFadeTime, "SelfDestroy"}}});
    cloud.myAnimator->On("SelfDestroy", Bind(&cloud, &ZqCloud::SelfDestroy));
}

void BuildClouds(SceneObject& object) {
    // Over the map's markers and effects, which would give away what is hidden, but under its pop-ups.
    object.layer = Layer::Overhead;
    object.followsWorldClock = true;
    object.localPosition.z = -1000;

    auto& clouds = object.Add<ZqBonfireClouds>();
    clouds.cloud = {"Cloud", BuildCloud};
    clouds.cloudSize = Vec2(kCloudSize);
    clouds.area = kWidestView + kCloudSize;

    clouds.camera = object.Add<Camera>();
    clouds.camera->SetEnabled(false);
    clouds.veil = object.Add<Sprite>(MakeRenderTexture(glm::ceil(kWidestView / kUnitsPerVeilPixel)));
    clouds.veil->size = kWidestView;
    clouds.veil->blend = BlendMode::Premultiplied;
}

}  // namespace

void RegisterDarknessTemplates() {
    GetScenes().AddTemplate({ZqBonfireFire::kLightTemplate, BuildLight});
    GetScenes().AddTemplate({ZqBonfireClouds::kTemplate, BuildClouds});
}

}  // namespace hearthward
