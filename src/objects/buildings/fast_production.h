#pragma once

#include "data/object_type.h"
#include "engine/scene/component.h"

namespace hearthward {

/// Makes one production building finish its present cycle at once, as soon as there is one of that kind.
class FastProduction final : public Component {
public:
    ObjectType objectType = ObjectType::Obj_None;

private:
    void Start() override;
    Routine Hurry();
};

}  // namespace hearthward
