#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/game_data.h"

namespace hearthward {

/// Far above any save that the game writes, which has at most six profiles and some 3 KB. A save that is
/// longer, or that has a list or map of more entries, is damaged.
constexpr std::size_t kMostSaveBytes = 1 << 20;
constexpr std::size_t kMostSaveEntries = 1000;

/// The bytes of a save file; see docs/data-formats.md.
std::string EncodeSave(const GameData& data);

/// Nothing when the bytes are damaged or of another version. Every value of the result is in range.
std::optional<GameData> DecodeSave(std::string_view bytes);

/// Puts the header, with its version and checksum, before a CBOR body.
std::string SealSaveBody(std::string_view body);

}  // namespace hearthward
