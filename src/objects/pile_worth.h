#pragma once

#include "data/resources_amount.h"

namespace hearthward {

class Obstacle;

/// What a pile holds, which depends on who made it. A humorist's doubling is not included.
ResourcesAmount WorthOf(const Obstacle& pile);

}  // namespace hearthward
