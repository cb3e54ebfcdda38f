#include "frontend/menu/sky_cloud.h"

#include <array>
#include <iterator>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "framework/app_timer.h"

namespace hearthward {
namespace {

constexpr std::array kLayerSpeeds{30.0f, 50.0f, 70.0f, 90.0f};
constexpr float kOutOfSight = 2000;

}  // namespace

void SkyCloud::Init(bool isChangePos) {
    speed = kLayerSpeeds[index >= 1 && index <= std::ssize(kLayerSpeeds) ? index - 1 : 0];
    if (!isChangePos) return;
    const float x = RandomFloat(-3700, -1700);
    const float y = index > 2 ? RandomFloat(450, 650) : RandomFloat(220, 420);
    Object().SetPosition({x, y, Position().z});
}

void SkyCloud::Update() {
    Object().localPosition.x += speed * AppTimer::I().guiDTime();
    if (Position().x >= kOutOfSight) Init(true);
}

}  // namespace hearthward
