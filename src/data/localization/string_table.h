#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace hearthward {

/// Texts by string id.
using StringTable = std::map<std::string, std::string, std::less<>>;

/// Reads a "string_table.csv" and applies its mark-up; see docs/data-formats.md.
StringTable ParseStringTable(std::string_view file);

}  // namespace hearthward
