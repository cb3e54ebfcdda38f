#pragma once

#include "engine/drawing/view.h"
#include "engine/scene/scene_object.h"

namespace hearthward {

/// The rectangle of the world, around its object, that the touch camera keeps its view inside.
class BoundingBox2D final : public Component {
public:
    const Rect& BoundingBox() const { return m_BoundingBox; }

    Vec2 m_Size{0, 0};

    /// When set, the box is as high as the backdrop's y scale and has the shape of the screen.
    bool isMobile = false;
    Ref<SceneObject> backgroundTransform;

private:
    void Awake() override {
        if (isMobile && backgroundTransform)
            m_Size = backgroundTransform->localScale.y * Vec2(ViewAspect(), 1);
        m_BoundingBox = Rect::Centered(m_Size, Position());
    }

    Rect m_BoundingBox;
};

}  // namespace hearthward
