#pragma once

#include <optional>
#include <string>

#include "data/resources_amount.h"

namespace hearthward {

class BaseMapObject;

/// What the info pop-up says about an object. The labels are string ids.
struct ObjectInfo {
    /// Nothing for an object that has no pop-up, or has none any more.
    static std::optional<ObjectInfo> Of(const BaseMapObject& obj);

    std::string titleLabel;
    std::string needLabel;
    std::string giveLabel;

    /// How many of its stages are done, as in " (1/3)".
    std::string titleSuffix;

    ResourcesAmount need;
    ResourcesAmount give;
};

}  // namespace hearthward
