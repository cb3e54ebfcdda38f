#pragma once

#include "engine/scene/component.h"

namespace hearthward {

enum class BuildTypes { StandardEdition, CollectEdition };

/// The edition of the game. The first scene carries it, and it outlives that scene.
class BuildType final : public Component {
public:
    /// Without an instance, as in a scene run on its own, nothing is held back.
    static bool IsCollectEdition() { return !instance || instance->type == BuildTypes::CollectEdition; }

    static inline Ref<BuildType> instance;

    /// Forces the standard edition, whatever `type` says.
    bool autoSet = true;
    BuildTypes type = BuildTypes::StandardEdition;

private:
    void Awake() override;
};

/// Switches its object off in the standard edition.
class OffStandardEdition final : public Component {
private:
    void Awake() override;
};

}  // namespace hearthward
