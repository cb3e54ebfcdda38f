#pragma once

#include "data/resource_type.h"
#include "engine/core/ref.h"

namespace hearthward {

class GameIconView;
class Text;

/// An icon with a number beside it.
struct AmountSlot {
    void Show(ResourceType kind, int amount) const;

    Ref<GameIconView> icon;
    Ref<Text> value;
};

}  // namespace hearthward
