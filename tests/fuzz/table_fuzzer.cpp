/*
 * Parses arbitrary bytes as a table and requires as many costs as rewards.
 */
#include "data/config_parser.h"
#include "fuzzer.h"

void hearthward::Fuzz(std::string_view bytes) {
    const ConfigData table = ConfigParser::GetConfigData(bytes);
    Require(table.costs.actions_resources.size() == table.gives.actions_resources.size(),
            "each row has a cost and a reward");
}
