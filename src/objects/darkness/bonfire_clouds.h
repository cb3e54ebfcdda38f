#pragma once

#include "engine/scene/scene.h"

namespace hearthward {

/// The darkness: clouds over the whole map, each overlapping its neighbours by half.
class ZqBonfireClouds final : public Component {
public:
    /// The name of its template.
    static constexpr const char* kTemplate = "ZqBonfireClouds";

    /// Makes the clouds.
    void Init();

    void SelfDestruction() { Destroy(Object()); }

    Template cloud;
    Vec2 cloudSize{};

    /// The size of what is covered, around the object.
    Vec2 area{};
};

}  // namespace hearthward
