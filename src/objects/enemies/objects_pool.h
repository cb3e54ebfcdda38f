#pragma once

#include <string>

#include "engine/core/event.h"

namespace hearthward {

class SceneObject;

/// Keeps the inactive bodies of claws and gremlins for their next appearance.
class ZqObjectsPool {
public:
    /// Raised with "ClawActivation" and "LizardActivation" whenever a claw or a gremlin is taken out.
    static Event<const std::string&>& ClawActivate();
    static Event<const std::string&>& LizardActivate();

    static void AddClaw();
    static void AddGremlin();

    /// An active body; a new one when none is left.
    static SceneObject& GetClaw();
    static SceneObject& GetGremlin();

    static void DestroyClaw(SceneObject& body);
    static void DestroyGremlin(SceneObject& body);

    /// Forgets the bodies, which go with their scene.
    static void Clear();
};

}  // namespace hearthward
