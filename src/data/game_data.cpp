#include "data/game_data.h"

#include <algorithm>

namespace hearthward {

PlayerData* ProfileMap::Find(std::string_view name) {
    const auto found = std::ranges::find(entries, name, &Entry::first);
    return found == entries.end() ? nullptr : &found->second;
}

bool ProfileMap::Contains(std::string_view name) const {
    return std::ranges::find(entries, name, &Entry::first) != entries.end();
}

void ProfileMap::Add(std::string name, const PlayerData& record) {
    if (!Contains(name)) {
        entries.emplace_back(std::move(name), record);
    }
}

void ProfileMap::Remove(std::string_view name) {
    if (const auto found = std::ranges::find(entries, name, &Entry::first); found != entries.end()) {
        entries.erase(found);
    }
}

std::vector<std::string> ProfileMap::Names() const {
    std::vector<std::string> names(entries.size());
    std::ranges::transform(entries, names.begin(), &Entry::first);
    return names;
}

}  // namespace hearthward
