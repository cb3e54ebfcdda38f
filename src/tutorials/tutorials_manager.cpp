/*
 * Chooses the level's tutorial when the level starts, creates it, and launches it once game time
 * runs at normal speed. The level and time handlers remove themselves when they have done their
 * work, so each does it once. The later handlers share the implementation reference and test it,
 * since a level may have no tutorial and winning destroys it. Switching tutorials on reloads the
 * scene; switching them off hides the tutorial and frees input.
 */
#include "tutorials/tutorials_manager.h"

#include <algorithm>

#include "data/player.h"
#include "engine/engine.h"
#include "engine/scene/scene_loader.h"
#include "framework/app_timer.h"
#include "level_ui/game_gui_manager.h"
#include "simulation/game_logic_manager.h"
#include "simulation/task_manager.h"
#include "tutorials/zq2_tutorial_implementation.h"

namespace hearthward {
namespace {

/// Its tutorial is about the clock, which only expert mode has.
constexpr int kClockLevel = 30;

}  // namespace

void TutorialsManager::DoAwake() {
    GameLogicManager::I().event_levelStarted.Add(Bind(this, &TutorialsManager::LevelStarted_handler));
}

void TutorialsManager::OnEnable() {
    Player::I().event_tutorial_enabled_changed.Add(
        Bind(this, &TutorialsManager::TutorialEnabledChanged_handler));
}

void TutorialsManager::OnDisable() {
    // Removal relies on a freshly made Bind matching the one that was added, so object and method
    // must be the same in both.
    Player::I().event_tutorial_enabled_changed.Remove(
        Bind(this, &TutorialsManager::TutorialEnabledChanged_handler));
    if (AppTimer::Inited())
        AppTimer::I().event_GameTimeScaleChanged.Remove(
            Bind(this, &TutorialsManager::GameTimeScaled_handler));
}

const Template* TutorialsManager::FindTemplate(int level) const {
    // HasImplementationForLevel asks here too, so outside expert mode this level reports no
    // tutorial at all.
    if (level == kClockLevel && !Player::I().HighComplexity()) return nullptr;
    const auto row = std::ranges::find(implementationsTemplatesDescriptions, level,
                                       &ImplementationTemplateDescription::targetLevel);
    // The pointer leads into the descriptions vector and is good only while that vector is
    // unchanged. If a level is listed twice, the first row wins.
    return row == implementationsTemplatesDescriptions.end() ? nullptr : &row->targetTemplate;
}

void TutorialsManager::LevelStarted_handler() {
    GameLogicManager::I().event_levelStarted.Remove(Bind(this, &TutorialsManager::LevelStarted_handler));
    const Template* source = FindTemplate(Player::I().CurrentLevel());
    // Leaving here also skips the time and task handlers, so nothing launches later.
    if (!source || !Player::I().TutorialEnabled()) return;

    SceneObject& tutorial = Instantiate(*source, &Object());
    tutorial.localPosition = {0, 0, tutorialZ};
    implementation = tutorial.Get<Zq2TutorialImplementation>();
    AppTimer::I().event_GameTimeScaleChanged.Add(Bind(this, &TutorialsManager::GameTimeScaled_handler));
    TaskManager::I().event_tasksCompleted.Add(Bind(this, &TutorialsManager::TasksCompleted_handler));
}

void TutorialsManager::GameTimeScaled_handler(float val) {
    // A change to 0 or 2 is ignored and the handler stays on; the first change to 1 launches.
    if (val != 1) return;
    // Without this, each pause and resume would launch the tutorial again from its first step.
    AppTimer::I().event_GameTimeScaleChanged.Remove(Bind(this, &TutorialsManager::GameTimeScaled_handler));
    LaunchImplementation();
}

bool TutorialsManager::IsOver() const {
    // With 4 steps the last has index 3, so this turns true at 4, once that step has been passed.
    return implementation && implementation->StepIndex() >= implementation->StepCount();
}

void TutorialsManager::LaunchImplementation() {
    // The switch is tested again because it may have been turned off since the level started.
    if (implementation && Player::I().TutorialEnabled()) implementation->Launch();
}

void TutorialsManager::TutorialEnabledChanged_handler() {
    if (Player::I().TutorialEnabled()) {
        // A tutorial is created only at level start, so the scene has to begin again to get one.
        GetScenes().Load(GetScenes().ActiveScene());
        return;
    }
    // NextStep tests that this object is active, so a zoom that ends later neither shows a step
    // nor blocks input.
    if (implementation) implementation->Object().SetActive(false);
    GameGUIManager::I().UIBlockerSetActive(false);
}

void TutorialsManager::TasksCompleted_handler() {
    // No step may show over the fireworks, or free the input that they block.
    if (implementation) Destroy(implementation->Object());
}

}  // namespace hearthward
