#pragma once

#include <string_view>
#include <vector>

#include "data/act_type_raw.h"
#include "data/resources_amount.h"

namespace hearthward {

/// The cost and time, or the reward, of one row of the action table.
struct ODActionResources {
    Act_Type_Raw type = Act_Type_Raw::ACT_NONE;
    ResourcesAmount amount;
    int time = 0;
};

struct ODActionResourcesData {
    std::vector<ODActionResources> actions_resources;
};

/// One cost record and one reward record for each row, in file order.
struct ConfigData {
    ODActionResourcesData costs;
    ODActionResourcesData gives;
};

/// Reads the tab-separated action table; see docs/data-formats.md.
namespace ConfigParser {

/// A row that is short, unknown or repeated is logged with its line number and skipped.
ConfigData GetConfigData(std::string_view text);

/// `defaultValue` for an empty cell, 0 for one that holds no integer.
int getInt(std::string_view cell, int defaultValue = 0);

}  // namespace ConfigParser
}  // namespace hearthward
