#include "framework/widgets/opacity_adapter.h"

#include "engine/scene/scene_object.h"

namespace hearthward {

void OpacityAdapter::SetOpacity(Color value) {
    opacity = value;
    UpdateOpacity();
}

void OpacityAdapter::UpdateOpacity() {
    for (Graphic* graphic : graphics) {
        if (graphic) graphic->SetAlpha(opacity.a);
    }

    // Or it would go on stamping this alpha over whatever a window later does with its own pictures.
    prevOpacity = opacity;
}

void OpacityAdapter::CollectGraphics() {
    const std::vector<Graphic*> found = Object().GetAllInChildren<Graphic>();
    graphics.assign(found.begin(), found.end());
}

void OpacityAdapter::Awake() {
    CollectGraphics();
    prevOpacity = opacity;
}

void OpacityAdapter::Update() {
    if (opacity != prevOpacity) UpdateOpacity();
}

}  // namespace hearthward
