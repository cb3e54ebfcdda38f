#include "simulation/hints/objects_highlighter.h"

#include <algorithm>

#include "engine/core/time.h"
#include "simulation/hints/highlighting_object.h"

namespace hearthward {

void ObjectsHighlighter::RegisterHighlightingObject(HighlightingObject* ho) {
    if (std::ranges::find(highlightingObjects, ho) == highlightingObjects.end())
        highlightingObjects.emplace_back(ho);
}

void ObjectsHighlighter::HighlightObjects() {
    std::erase(highlightingObjects, nullptr);
    for (HighlightingObject* object : highlightingObjects) {
        if (object->ShouldBeHighlighted()) object->Highlight();
    }
}

void ObjectsHighlighter::Update() {
    timePast += FrameTime();
    if (timePast <= HIGHLIGHT_ALL_OBJECTS_INTERVAL) return;
    timePast = 0;
    HighlightObjects();
}

}  // namespace hearthward
