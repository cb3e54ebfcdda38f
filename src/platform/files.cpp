#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>

namespace hearthward {
namespace fs = std::filesystem;
namespace {

bool WriteAndSync(const std::string& path, std::string_view contents) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size() &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

// A rename is only on the disk once its folder is.
void SyncFolder(const fs::path& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    std::string ignored;
    return ReadFile(path, ignored);
}

std::optional<std::string> ReadFile(const std::string& path, std::string& failure) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) {
        failure = error.message();
        return std::nullopt;
    }

    std::string contents(size, '\0');
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file.read(contents.data(), static_cast<std::streamsize>(size))) {
        failure = errno != 0 ? std::strerror(errno) : "it ends early";
        return std::nullopt;
    }
    return contents;
}

std::optional<std::string> ReplaceFile(const std::string& path, std::string_view contents) {
    const fs::path folder = fs::path(path).parent_path();
    MakeFolder(folder);

    const std::string draft = fmt::format("{}.{}.tmp", path, getpid());
    if (!WriteAndSync(draft, contents) || std::rename(draft.c_str(), path.c_str()) != 0) {
        std::string reason = std::strerror(errno);
        unlink(draft.c_str());
        return reason;
    }
    SyncFolder(folder);
    return std::nullopt;
}

bool FileExists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool MakeFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return !error;
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension) {
    std::vector<std::string> paths;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() == extension) paths.push_back(entry.path());
    }
    std::ranges::sort(paths);
    return paths;
}

std::string ProgramFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

}  // namespace hearthward
