#include "data/save_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "data/save_format.h"
#include "engine/core/log.h"

namespace hearthward {
namespace {

namespace fs = std::filesystem;

/// Six full profiles take about 3 KB.
constexpr std::size_t kMaxFileSize = 64 * 1024;

std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes(kMaxFileSize, '\0');
    file.read(bytes.data(), std::ssize(bytes));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAndSync(const fs::path& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return LastError();
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                         fsync(fileno(file)) == 0;
    const std::error_code error = written ? std::error_code{} : LastError();
    return std::fclose(file) == 0 ? error : LastError();
}

/// Makes a rename last through a power cut. Without it the old file may come back, which is still whole.
void SyncFolder(const fs::path& folder) {
    if (const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY); handle >= 0) {
        fsync(handle);
        close(handle);
    }
}

} // namespace

GameData SaveFile::Read() {
    unreadableFileInPlace = false;
    std::error_code error;
    if (fs::status(path, error).type() == fs::file_type::not_found) {
        return {};
    }
    if (auto data = DecodeSave(ReadBytes(path))) {
        return std::move(*data);
    }
    MoveAside();
    return {};
}

bool SaveFile::Write(const GameData& data) {
    if (unreadableFileInPlace && !MoveAside()) {
        return false;
    }
    const fs::path folder = fs::path(path).parent_path();
    const fs::path temporary = path + ".tmp";
    std::error_code ignored;
    fs::create_directories(folder, ignored);

    std::error_code error = WriteAndSync(temporary, EncodeSave(data));
    if (!error) {
        fs::rename(temporary, path, error);
    }
    if (error) {
        LogError("Cannot save to {}: {}", path, error.message());
        fs::remove(temporary, ignored);
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool SaveFile::MoveAside() {
    std::error_code error;
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.unreadable-{}", path, number);
    }
    fs::rename(path, aside, error);
    unreadableFileInPlace = error && error != std::errc::no_such_file_or_directory;
    if (error) {
        LogError("{} cannot be read, nor moved aside: {}", path, error.message());
    } else {
        LogError("{} cannot be read and is kept as {}", path, aside);
    }
    return !unreadableFileInPlace;
}

} // namespace hearthward
