#pragma once

#include <set>
#include <string>

#include "engine/core/per_engine.h"
#include "engine/scene/component.h"

namespace hearthward {

/// Starts a tutorial of the older family when the first gremlin or claw comes.
class TutorialEventManager : public Component {
public:
    void ZqTutorialEvent(const std::string& name);

protected:
    /// The events that have come since a manager started. All managers of one class share them.
    virtual std::set<std::string>& Handled() const = 0;

private:
    void Start() override;
};

class ZqTutorialEventManager final : public TutorialEventManager {
    struct Flags : std::set<std::string> {};
    std::set<std::string>& Handled() const override { return PerEngine<Flags>(); }
};

class Zq2TutorialEventManager final : public TutorialEventManager {
    struct Flags : std::set<std::string> {};
    std::set<std::string>& Handled() const override { return PerEngine<Flags>(); }
};

}  // namespace hearthward
