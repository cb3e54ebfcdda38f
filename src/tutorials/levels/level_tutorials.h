/*
 * Gives the campaign tutorials a class per level, built on Zq2TutorialImplementation, in some
 * cases through a template that adds a set of rules. Classes with an empty body take their whole
 * behaviour from that base, so a change to a rules template reaches the levels that name it;
 * RaiderRules, for one, serves levels 21 and 34. Levels 1, 7 and 11 add handlers and overrides of
 * their own.
 */
#pragma once

#include "tutorials/rules/expert_rules.h"
#include "tutorials/rules/first_steps_rules.h"
#include "tutorials/rules/pause_rules.h"
#include "tutorials/rules/raider_rules.h"
#include "tutorials/rules/speed_boost_rules.h"
#include "tutorials/zq2_tutorial_implementation.h"

// The tutorials of the campaign, by level. Their steps are in scenes/tutorials.

namespace hearthward {

class Zq2TutorialImplementation01 final : public FirstStepsRules<Zq2TutorialImplementation> {
public:
    // Differs from the other quarry click in that it does not wait for a product; the errand is
    // given its own arrow.
    void OnStoneQuarryClickNew(TapItem& item) { SendOnErrand(item, _stoneQuarryNewArrow); }
    /// The step ends with the quarry's next pile.
    void OnQuarryClick(TapItem& item);
    void OnMineHumorist_Clicked(TapItem& item);

    Ref<SceneObject> _stoneQuarryNewArrow;

private:
    // True while the quarry handler is on, the quarry exists and no product lies ready there.
    bool IsEventComing() const override;
    // Also takes the quarry handler off, whether the product has come or the wait is broken off.
    void StopWaiting() override;
    void AfterQuarryProductCreated();

    // True from the click that adds the quarry handler until StopWaiting removes it.
    bool cachedQuarryEventAssociated = false;
};

class Zq2TutorialImplementation02 final : public PauseRules<Zq2TutorialImplementation> {};
class Zq2TutorialImplementation03 final : public Zq2TutorialImplementation {};
class Zq2TutorialImplementation05 final : public Zq2TutorialImplementation {};
class Zq2TutorialImplementation06 final : public SpeedBoostRules<Zq2TutorialImplementation> {};

/// Its second step ends with any boost, and its third errand with the spring rather than with the worker.
class Zq2TutorialImplementation07 final : public SpringRules<Zq2TutorialImplementation> {
public:
    Zq2TutorialImplementation07();

private:
    // Acts on step 1 alone, counted from 0.
    void ApplyStep(int id) override;
    // Logs the return and leaves the rest to SpringRules.
    void HandleWorkerReturnedHome() override;
    void Handleevent_boostUsed(BoostsManager::BoostType type) override;
};

class Zq2TutorialImplementation08 final : public Zq2TutorialImplementation {};

/// Opening the cage ends whichever step shows.
class Zq2TutorialImplementation11 final : public Zq2TutorialImplementation {
public:
    // The tutorial moves on through NextOnReturn, which is handed over as the callback, and not at
    // the click itself.
    void OnUpgradeClick(TapItem& item) {
        SendWorker(item, Bind(this, &Zq2TutorialImplementation11::NextOnReturn));
    }

private:
    void Start() override;
    void OnHumanWarriorRemoved() { Next(); }
};

class Zq2TutorialImplementation12 final : public Zq2TutorialImplementation {};
class Zq2TutorialImplementation14 final : public Zq2TutorialImplementation {};
class Zq2TutorialImplementation16 final : public Zq2TutorialImplementation {};
class Zq2TutorialImplementation21 final : public RaiderRules<Zq2TutorialImplementation> {};
class Zq2TutorialImplementation30 final : public ExpertRules<Zq2TutorialImplementation> {};
class Zq2TutorialImplementation34 final : public RaiderRules<Zq2TutorialImplementation> {};
class Zq2TutorialImplementation38 final : public Zq2TutorialImplementation {};

}  // namespace hearthward
