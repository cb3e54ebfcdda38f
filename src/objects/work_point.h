#pragma once

#include "engine/scene/component.h"

namespace hearthward {

class Unit;

/// Where one unit stands to work on an object: the `Position()` of a child of that object.
class WorkPoint final : public Component {
public:
    Unit* CurrentWorker() const { return currentWorker; }

    /// Null frees the point.
    void SetCurrentWorker(Unit* worker);

    bool IsFree() const { return !currentWorker; }

private:
    Ref<Unit> currentWorker;
};

}  // namespace hearthward
