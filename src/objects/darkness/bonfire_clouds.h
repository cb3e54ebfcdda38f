#pragma once

#include "engine/scene/scene.h"

namespace hearthward {

class Camera;
class Sprite;

/// The darkness: clouds over the whole map, each overlapping its neighbours by half. They would cover the
/// screen a dozen times over, so they are drawn into one small picture, and only when they change.
class ZqBonfireClouds final : public Component {
public:
    /// The name of its template.
    static constexpr const char* kTemplate = "ZqBonfireClouds";

    /// Makes the clouds.
    void Init();

    /// Brings the picture up to date at the end of this frame.
    void RedrawClouds();

    void SelfDestruction() { Destroy(Object()); }

    Template cloud;
    Vec2 cloudSize{};

    /// The size of what is covered, around the object.
    Vec2 area{};

    Ref<Camera> camera;
    Ref<Sprite> veil;  ///< Shows the camera's render texture.

private:
    Routine Redraw();

    bool isRedrawDue = false;
};

}  // namespace hearthward
