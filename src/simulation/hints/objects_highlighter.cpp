#include "simulation/hints/objects_highlighter.h"

#include "engine/core/time.h"
#include "simulation/hints/highlighting_object.h"
#include "simulation/ref_lists.h"

namespace hearthward {

void ObjectsHighlighter::RegisterHighlightingObject(HighlightingObject* ho) {
    AddOnce(highlightingObjects, ho);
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
