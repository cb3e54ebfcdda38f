/*
 * Turns the tab-separated action table into two parallel lists, costs and rewards. GetConfigData
 * skips the header, checks each row, and only then hands its cells to ReadCost and ReadGoods,
 * which index without bounds checks. The numbers pass through getInt, so a cell that holds no
 * integer becomes 0 and does not reject the row.
 */
#include "data/config_parser.h"

#include <set>

#include "engine/core/log.h"
#include "framework/strings.h"

namespace hearthward::ConfigParser {
namespace {

// Cell positions in a row. Goods take four cells, so kCost = 5 puts kTime at 9, kReward at 10 and
// kColumnCount at 14.
enum Column : std::size_t {
    kName,
    kHumorists,
    kWorkers,
    kWizards,
    kFiremen,
    kCost,
    kTime = kCost + 4,
    kReward,
    kColumnCount = kReward + 4,
};

using Cells = std::vector<std::string_view>;

ResourcesAmount ReadGoods(const Cells& cells, std::size_t first) {
    return {.food = getInt(cells[first]),
            .wood = getInt(cells[first + 1]),
            .stone = getInt(cells[first + 2]),
            .gem = getInt(cells[first + 3])};
}

ResourcesAmount ReadCost(const Cells& cells) {
    ResourcesAmount cost = ReadGoods(cells, kCost);
    cost.humorist = getInt(cells[kHumorists]);
    cost.worker = getInt(cells[kWorkers]);
    cost.wizard = getInt(cells[kWizards]);
    cost.fireman = getInt(cells[kFiremen]);
    return cost;
}

}  // namespace

ConfigData GetConfigData(std::string_view text) {
    ConfigData data;
    std::set<Act_Type_Raw> seen;
    const auto lines = Split(text, '\n');
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const Cells cells = Split(lines[index], '\t');
        const std::string_view name = Trim(cells[kName]);
        if (name.empty()) {
            continue;
        }
        const auto skip = [&](std::string_view reason) {
            LogWarning("Action table, line {}: row \"{}\" {} and is skipped", index + 1, name, reason);
        };
        const auto type = FromName<Act_Type_Raw>(name);
        // The order matters: a name enters the set only after the row passes the length check, so
        // a short row does not block a later full one.
        if (!type) {
            skip("is unknown");
        } else if (cells.size() < kColumnCount) {
            skip("has too few cells");
        } else if (!seen.insert(*type).second) {
            skip("is repeated");
        } else {
            data.costs.actions_resources.push_back({*type, ReadCost(cells), getInt(cells[kTime])});
            data.gives.actions_resources.push_back({*type, ReadGoods(cells, kReward), 0});
        }
    }
    return data;
}

int getInt(std::string_view cell, int defaultValue) {
    return cell.empty() ? defaultValue : ParseInt(cell).value_or(0);
}

}  // namespace hearthward::ConfigParser
