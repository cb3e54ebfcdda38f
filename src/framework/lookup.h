#pragma once

#include <cstddef>
#include <optional>
#include <utility>

namespace hearthward {

/// The value of the first row of a constant table that has the key.
template <class Key, class Value, std::size_t Rows>
constexpr std::optional<Value> Lookup(const std::pair<Key, Value> (&table)[Rows], const Key& key) {
    for (const auto& row : table) {
        if (row.first == key) {
            return row.second;
        }
    }
    return std::nullopt;
}

}  // namespace hearthward
