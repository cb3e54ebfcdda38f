#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hearthward {

class TapItem;
class TutorialHint;
class TutorialImplementation;

/// One step of a tutorial: a speech, with hints or an OK button. The speech waits until there is something to
/// point at, and stands where it hides no target and as little of the level as it can.
class TutorialStep final : public Component {
public:
    /// The step that the tutorial shows, if any.
    static TutorialStep* Of(const TutorialImplementation& tutorial);

    bool IsSpeaking() const;
    /// A hint button, or else the OK button; null when the step offers nothing just now.
    TapItem* ItemToPress() const;

    // These ask about the hints that have not been pressed.
    bool IsWaitingForTarget() const { return !OpenHints().empty(); }
    bool IsTargetComing() const;
    bool HasLostItsTargets() const;

    Ref<SceneObject> speech;
    /// What the speech covers, about its origin.
    Rect speechBounds;
    std::vector<Ref<TutorialHint>> hints;
    Ref<TapItem> okButton;

private:
    void OnEnable() override;
    void Update() override;

    std::vector<TutorialHint*> OpenHints() const;
    Rect SpeechAt(Vec2 place) const { return {speechBounds.min + place, speechBounds.max + place}; }
    Vec2 BestPlace(std::vector<Rect> targets) const;
};

}  // namespace hearthward
