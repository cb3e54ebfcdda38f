#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace hearthward {

/// A place for this process's save file, gone again at the end.
class ScratchFolder {
public:
    ScratchFolder() = default;
    ScratchFolder(const ScratchFolder&) = delete;

    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::string& Path() const { return path; }

private:
    std::string path = std::filesystem::temp_directory_path() / ("hearthward-" + std::to_string(getpid()));
};

}  // namespace hearthward
