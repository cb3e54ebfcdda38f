#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "framework/singleton.h"

namespace hearthward {

class Zq2TutorialImplementation;

/// Gives a level its tutorial, launches it when the game first runs, and follows the profile's switch.
class TutorialsManager final : public zvLocalSingletonBehaviour<TutorialsManager> {
public:
    struct ImplementationTemplateDescription {
        int targetLevel = 0;
        Template targetTemplate;
    };

    bool HasImplementationForLevel(int level) const { return FindTemplate(level) != nullptr; }
    /// Whether the level's tutorial has shown its last step.
    bool IsOver() const;
    /// Null when the level has none, and once it is won.
    Zq2TutorialImplementation* Implementation() const { return implementation; }
    void LaunchImplementation();

    bool NeedToLaunchTutorial() const { return needToLaunchTutorial; }
    void SetNeedToLaunchTutorial(bool value) { needToLaunchTutorial = value; }

    float tutorialZ = 100;
    std::vector<ImplementationTemplateDescription> implementationsTemplatesDescriptions;

private:
    void DoAwake() override;
    void OnEnable() override;
    void OnDisable() override;

    const Template* FindTemplate(int level) const;
    void LevelStarted_handler();
    void GameTimeScaled_handler(float val);
    void TutorialEnabledChanged_handler();
    void TasksCompleted_handler();

    Ref<Zq2TutorialImplementation> implementation;
    bool needToLaunchTutorial = false;
};

}  // namespace hearthward
