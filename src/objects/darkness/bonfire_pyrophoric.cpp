#include "objects/darkness/bonfire_pyrophoric.h"

#include <utility>

#include "objects/darkness/cloud.h"

namespace hearthward {

void ZqBonfirePyrophoric::Enlight() {
    if (!std::exchange(isLight, true)) BurnAwayClouds(Object());
}

}  // namespace hearthward
