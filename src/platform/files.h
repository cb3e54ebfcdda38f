#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hearthward {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// The same, and when the file cannot be read, the system's reason in `failure`. A file longer than `most`
/// bytes is read only that far and a little beyond, so that the caller can tell that it is longer.
std::optional<std::string> ReadFile(const std::string& path, std::string& failure,
                                    std::size_t most = std::string::npos);

/// Replaces a file so that, whenever the process or the machine stops, it holds either its old or its new
/// contents. Makes the folder if need be. Returns what went wrong, or nothing when all went well. The draft
/// that becomes the file is named after the process, so that two copies of the game never share one.
[[nodiscard]] std::optional<std::string> ReplaceFile(const std::string& path, std::string_view contents);

/// Removes the drafts of `ReplaceFile` for `path` that copies of the game left behind when they were killed.
/// A draft whose process still runs is left alone.
void RemoveDraftsOfEndedCopies(const std::string& path);

bool FileExists(const std::string& path);
bool MakeFolder(const std::string& path);

/// The paths of a folder's files that end in `extension` (".json"), sorted.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension);

/// The folder that holds the running program.
std::string ProgramFolder();

}  // namespace hearthward
