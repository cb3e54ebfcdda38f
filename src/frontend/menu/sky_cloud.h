#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace hearthward {

/// A cloud that drifts across the menu's sky and comes round again. Those of higher layers are higher and
/// faster.
class SkyCloud final : public Component {
public:
    explicit SkyCloud(int index) : index(index) {}

    void Init(bool isChangePos);

private:
    void Start() override { Init(false); }
    void Update() override;

    /// Puts the cloud on the whole screen pixel nearest to `pos`.
    void Place();

    int index;  // The layer, 1 to 4.
    float speed = 0;
    Vec3 pos{};  // Where it has drifted to; it is shown there to the nearest pixel.
};

}  // namespace hearthward
