#pragma once

#include <vector>

#include "engine/drawing/graphic.h"

namespace hearthward {

/// Gives one alpha to every sprite and text that was on or below its object when it was created.
class OpacityAdapter final : public Component {
public:
    Color Opacity() const { return opacity; }
    void SetOpacity(Color value);
    void UpdateOpacity();

    /// Takes in what has been added below the object since.
    void CollectGraphics();

    /// Only its alpha counts.
    Color opacity;

private:
    void Awake() override;
    void OnEnable() override { UpdateOpacity(); }
    void Update() override;

    std::vector<Ref<Graphic>> graphics;
    Color prevOpacity;
};

}  // namespace hearthward
