#pragma once

#include "engine/scene/component.h"

namespace hearthward {

/// The light of a house, which shines at once, or of a bonfire, which waits to be lit. It shines once, and
/// takes the dormant lights of its group with it.
class ZqBonfireFireGameMode final : public Component {
public:
    /// Makes the level dark if it is not yet.
    void Init();

    void Shine();

    bool IsHouse = false;
    int myGroupNumber = 0;

private:
    void Start() override;

    static void CreateClouds();
    static void AddBonfireToExistingHouses();
    void LightPyrophoricBonfire() const;
};

}  // namespace hearthward
