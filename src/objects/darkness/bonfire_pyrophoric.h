#pragma once

#include "engine/scene/component.h"

namespace hearthward {

/// An unseen light, far from the roads, that shines when its group is lit.
class ZqBonfirePyrophoric final : public Component {
public:
    explicit ZqBonfirePyrophoric(int group) : myGroupNumber(group) {}

    void Enlight();

    const int myGroupNumber;

private:
    bool isLight = false;
};

}  // namespace hearthward
