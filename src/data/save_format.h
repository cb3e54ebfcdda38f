#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/game_data.h"

namespace hearthward {

/// The bytes of a save file; see docs/data-formats.md.
std::string EncodeSave(const GameData& data);

/// Nothing when the bytes are damaged or of another version. Every value of the result is in range.
std::optional<GameData> DecodeSave(std::string_view bytes);

/// Puts the header, with its version and checksum, before a CBOR body.
std::string SealSaveBody(std::string_view body);

}  // namespace hearthward
