/*
 * Reads and replaces the save while keeping a file it could not use. Read tells two failures
 * apart: a file that cannot be opened sets `cannotOpen`, which stops each later Write, and one
 * that cannot be decoded is renamed by MoveAside. If that rename fails, `unreadableFileInPlace`
 * makes Write try it again before it replaces anything.
 */
#include "data/save_file.h"

#include <filesystem>
#include <system_error>

#include "data/save_format.h"
#include "engine/core/log.h"
#include "platform/files.h"

namespace hearthward {
namespace fs = std::filesystem;

GameData SaveFile::Read() {
    unreadableFileInPlace = false;
    RemoveDraftsOfEndedCopies(path);
    std::error_code error;
    // A folder that is a file is no place for a save: that cannot be opened, rather than missing.
    const bool isMissing =
        fs::status(path, error).type() == fs::file_type::not_found && error != std::errc::not_a_directory;
    if (cannotOpen || isMissing) {
        return {};
    }
    std::string failure;
    const std::optional<std::string> bytes = ReadFile(path, failure, kMostSaveBytes);
    if (!bytes) {
        cannotOpen = true;
        LogError("{} cannot be opened, so nothing will be saved this time: {}", path, failure);
        return {};
    }
    if (auto data = DecodeSave(*bytes)) {
        return std::move(*data);
    }
    MoveAside();
    return {};
}

bool SaveFile::Write(const GameData& data) {
    if (cannotOpen) {
        return false;
    }
    if (unreadableFileInPlace && !MoveAside()) {
        return false;
    }

    // Writing waits for the disk, and play asks for many saves that change nothing.
    const std::string bytes = EncodeSave(data);
    // Read refuses anything larger than this, so such a save could not be loaded again.
    if (bytes.size() > kMostSaveBytes) {
        LogError("Cannot save to {}: the save would have {} bytes, more than the game reads", path,
                 bytes.size());
        return false;
    }
    std::string ignored;
    if (ReadFile(path, ignored, bytes.size()) == bytes) return true;

    const auto failure = ReplaceFile(path, bytes);
    if (failure) LogError("Cannot save to {}: {}", path, *failure);
    return !failure;
}

bool SaveFile::MoveAside() {
    std::error_code error;
    std::string aside;
    // The empty name forces the first pass. If unreadable-1 exists, unreadable-2 is tried, so that
    // the rename does not replace a file kept earlier.
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.unreadable-{}", path, number);
    }
    fs::rename(path, aside, error);
    // A file that has vanished leaves nothing to protect, so it does not block writing.
    unreadableFileInPlace = error && error != std::errc::no_such_file_or_directory;
    if (error) {
        LogError("{} cannot be read, nor moved aside: {}", path, error.message());
    } else {
        LogError("{} cannot be read and is kept as {}", path, aside);
    }
    return !unreadableFileInPlace;
}

}  // namespace hearthward
