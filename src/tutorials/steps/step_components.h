#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

// Small components for the objects of a step. Each acts when its step shows or hides.

namespace hearthward {

class Sprite;

/// Shows the arrow that is the first child of a named object, while its step shows.
class Zq2ButtonTutorial final : public Component {
public:
    std::string findObjName;

private:
    void Start() override;
    void OnDisable() override;

    Ref<SceneObject> _tutorialArrow;
};

/// Shows the picture of the object named "ArrowTutorial", while its step shows.
class ZqButtonTutorial final : public Component {
    void Start() override;
    void OnDisable() override;

    Ref<Sprite> _tutorialArrow;
};

/// Makes an arrow that a handler has switched on vanish with its step.
class ZqTutorialArrowEnable final : public Component {
public:
    Ref<SceneObject> arrow;

private:
    void OnDisable() override;
};

/// Calls operations of the tutorial at the moment that its step shows.
class Zq2TutorialEvent final : public Component {
public:
    Event<> event_shown;

private:
    void OnEnable() override { event_shown.Raise(); }
};

/// Stands its object to the left of the expert-mode clock.
class PanelTutorialLevel4 final : public Component {
public:
    float xOffset = 600;

private:
    void OnEnable() override;
};

}  // namespace hearthward
