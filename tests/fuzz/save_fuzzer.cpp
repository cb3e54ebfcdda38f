#include "data/save_format.h"
#include "fuzzer.h"

void hearthward::Fuzz(std::string_view bytes) {
    DecodeSave(bytes);

    // Chance never gets past the checksum, so the bytes are also tried as the body of a sound file.
    const std::optional<GameData> data = DecodeSave(SealSaveBody(bytes));
    if (!data) return;
    Require(DecodeSave(EncodeSave(*data)) == data, "what was read can be saved and read again");
    for (const auto& [name, record] : data->ids) {
        Require(record.currentLevel >= 1 && record.currentLevel <= PlayerData::kLevels,
                "the current level exists");
    }
}
