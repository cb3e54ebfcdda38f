/*
 * Frees a liveness record along with its last holder, the object itself counting as one.
 */
#include "engine/core/ref.h"

namespace hearthward {

void Trackable::Release(Life* life) {
    if (--life->holders == 0) delete life;
}

}  // namespace hearthward
