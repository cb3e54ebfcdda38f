#pragma once

#include "tutorials/rules/expert_rules.h"
#include "tutorials/rules/first_steps_rules.h"
#include "tutorials/rules/pause_rules.h"
#include "tutorials/rules/raider_rules.h"
#include "tutorials/rules/speed_boost_rules.h"
#include "tutorials/worker_tutorial.h"

// The family before the campaign's own. The manager creates none of these: one runs where a scene carries it.
// They follow the last worker house, and nothing helps them on when a wait does not end.

namespace hearthward {

/// It has the standard handlers, but never looks for a worker.
class WorkerlessTutorial : public WorkerTutorial {
    void Start() override {}
};

class ZqTutorialImplementation01 final : public FirstStepsRules<WorkerTutorial> {};

class ZqTutorialImplementation02 final : public PauseRules<WorkerTutorial> {
public:
    ZqTutorialImplementation02() { pauseDelay = 0.75f; }
};

class ZqTutorialImplementation03 final : public WorkerlessTutorial {};
class ZqTutorialImplementation05 final : public WorkerlessTutorial {};
class ZqTutorialImplementation06 final : public SpeedBoostRules<TutorialImplementation> {};

/// Opening the cage ends a step, too.
class ZqTutorialImplementation07 final : public SpringRules<WorkerTutorial> {
    void Start() override {
        WatchObstacle(ObjectType::Obst_HumanWarrior,
                      Bind(this, &ZqTutorialImplementation07::OnHumanWarriorRemoved));
        SpringRules::Start();
    }
    void OnHumanWarriorRemoved() { Next(); }
};

class ZqTutorialImplementation08 final : public WorkerlessTutorial {};
class ZqTutorialImplementation11 final : public WorkerTutorial {};
class ZqTutorialImplementation12 final : public WorkerTutorial {};
class ZqTutorialImplementation14 final : public WorkerTutorial {};
class ZqTutorialImplementation16 final : public WorkerTutorial {};
class ZqTutorialImplementation21 final : public RaiderRules<WorkerTutorial> {};
class ZqTutorialImplementation30 final : public ExpertRules<WorkerTutorial> {};
class ZqTutorialImplementation34 final : public RaiderRules<WorkerTutorial> {};
class ZqTutorialImplementation38 final : public WorkerTutorial {};

}  // namespace hearthward
