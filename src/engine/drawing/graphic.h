#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "platform/graphics.h"

namespace hearthward {

class DrawList;

/// A component that is drawn. Disabling it hides it and leaves the rest of its object alone.
class Graphic : public Component {
public:
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Multiplies everything that the graphic draws.
    Color color;
    BlendMode blend = BlendMode::Alpha;

protected:
    void Awake() override;

private:
    friend class Renderer;

    /// Adds triangles in the object's own units.
    virtual void Draw(DrawList& list) = 0;
};

}  // namespace hearthward
