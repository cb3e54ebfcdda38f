#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace hearthward {

class HighlightingObject;

/// Every so often, makes the objects glow on which the player could act right now.
class ObjectsHighlighter final : public Component {
public:
    /// In plain seconds.
    static constexpr float HIGHLIGHT_ALL_OBJECTS_INTERVAL = 15;

    void RegisterHighlightingObject(HighlightingObject* ho);
    void HighlightObjects();

private:
    void Update() override;

    void CleanHighlightingObjects();
    std::vector<HighlightingObject*> GetObjectsShouldBeHighlight() const;

    std::vector<Ref<HighlightingObject>> highlightingObjects;
    float timePast = 0;
};

}  // namespace hearthward
