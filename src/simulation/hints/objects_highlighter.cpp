/*
 * Keeps handles to the registered objects and, each time the interval has passed, starts a glow on
 * those that qualify at that moment. Handles whose object is gone are dropped at the start of each
 * round.
 */
#include "simulation/hints/objects_highlighter.h"

#include <functional>

#include "engine/core/time.h"
#include "simulation/hints/highlighting_object.h"
#include "simulation/ref_lists.h"

namespace hearthward {

void ObjectsHighlighter::RegisterHighlightingObject(HighlightingObject* ho) {
    AddOnce(highlightingObjects, ho);
}

void ObjectsHighlighter::HighlightObjects() {
    CleanHighlightingObjects();
    for (HighlightingObject* object : GetObjectsShouldBeHighlight()) object->Highlight();
}

void ObjectsHighlighter::CleanHighlightingObjects() {
    std::erase(highlightingObjects, nullptr);
}

std::vector<HighlightingObject*> ObjectsHighlighter::GetObjectsShouldBeHighlight() const {
    std::vector<HighlightingObject*> objects = Living(highlightingObjects);
    std::erase_if(objects, std::not_fn(&HighlightingObject::ShouldBeHighlighted));
    return objects;
}

void ObjectsHighlighter::Update() {
    timePast += FrameTime();
    // The timer starts at zero, so the first glow also waits for the whole interval.
    if (timePast <= HIGHLIGHT_ALL_OBJECTS_INTERVAL) return;
    timePast = 0;
    HighlightObjects();
}

}  // namespace hearthward
