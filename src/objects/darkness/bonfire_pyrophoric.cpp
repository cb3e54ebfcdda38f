/*
 * Burns away the clouds around a dormant light once, however many lights of its group shine.
 */
#include "objects/darkness/bonfire_pyrophoric.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "objects/darkness/cloud.h"

namespace hearthward {

void ZqBonfirePyrophoric::Enlight() {
    if (std::exchange(isLight, true)) return;
    LogDebug("Enlight {}", Object().name);
    BurnAwayClouds(Object());
}

}  // namespace hearthward
