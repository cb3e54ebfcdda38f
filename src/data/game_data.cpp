/*
 * Keeps profiles in insertion order in a vector, with a map from name to vector position for
 * lookup. Adding and removing must update both, so that each map value stays the index of its
 * entry.
 */
#include "data/game_data.h"

#include <algorithm>

namespace hearthward {

PlayerData* ProfileMap::Find(std::string_view name) {
    const auto found = places.find(name);
    return found == places.end() ? nullptr : &entries[found->second].second;
}

bool ProfileMap::Contains(std::string_view name) const {
    return places.contains(name);
}

void ProfileMap::Add(std::string name, const PlayerData& record) {
    if (places.try_emplace(name, entries.size()).second) {
        entries.emplace_back(std::move(name), record);
    }
}

void ProfileMap::Remove(std::string_view name) {
    const auto found = places.find(name);
    if (found == places.end()) return;
    const std::size_t place = found->second;
    places.erase(found);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(place));
    // Erasing shifts later entries down: without this step, removing position 1 would leave the
    // name at 2 pointing one too far.
    for (auto& entry : places) {
        if (entry.second > place) --entry.second;
    }
}

std::vector<std::string> ProfileMap::Names() const {
    std::vector<std::string> names(entries.size());
    std::ranges::transform(entries, names.begin(), &Entry::first);
    return names;
}

}  // namespace hearthward
