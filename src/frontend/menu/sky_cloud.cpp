#include "frontend/menu/sky_cloud.h"

#include <array>
#include <iterator>

#include "engine/core/random.h"
#include "engine/drawing/view.h"
#include "engine/scene/scene_object.h"
#include "framework/app_timer.h"

namespace hearthward {
namespace {

constexpr std::array kLayerSpeeds{30.0f, 50.0f, 70.0f, 90.0f};
constexpr float kOutOfSight = 2000;

}  // namespace

void SkyCloud::Init(bool isChangePos) {
    speed = kLayerSpeeds[index >= 1 && index <= std::ssize(kLayerSpeeds) ? index - 1 : 0];
    if (!isChangePos) {
        pos = Object().localPosition;
        return;
    }
    const float x = RandomFloat(-3700, -1700);
    const float y = index > 2 ? RandomFloat(450, 650) : RandomFloat(220, 420);
    Object().SetPosition({x, y, Position().z});
    pos = Object().localPosition;
}

void SkyCloud::Update() {
    pos.x += speed * AppTimer::I().guiDTime();
    Place();
    if (Position().x >= kOutOfSight) Init(true);
}

// A cloud drifts under a pixel a frame, and each new place would be a picture drawn again through the sky
// and the land; from one whole pixel to the next it is drawn again a few times a second, and shows as sharp.
void SkyCloud::Place() {
    const SceneObject* const parent = Object().Parent();
    const Transform toScreen = parent ? LocalToScreen(*parent) : Transform{};
    if (!toScreen.IsInvertible()) {
        Object().localPosition = pos;
        return;
    }
    const Vec2 placed = toScreen.Inverse()(glm::round(toScreen(Vec2(pos))));
    Object().localPosition = {placed, pos.z};
}

}  // namespace hearthward
