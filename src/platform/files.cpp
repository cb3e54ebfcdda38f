/*
 * Reads, replaces and lists files. ReplaceFile writes a draft beside the target, syncs it, renames
 * it over the target and then syncs the folder; the order matters, since the target's name must
 * not come to stand for contents that are not yet on the disk. RemoveDraftsOfEndedCopies finds
 * leftovers by the process id that ReplaceFile puts in a draft's name.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fmt/core.h>

namespace hearthward {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kDraftEnd = ".tmp";

bool WriteAndSync(const std::string& path, std::string_view contents) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    // fflush hands the C library's buffer to the system, and only then can fsync bring it to the
    // disk.
    const bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size() &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // fclose stands first so that the file is closed even when writing failed.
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

std::optional<std::string> ReadFile(const std::string& path, std::string& failure, std::size_t most) {
    // One handle to the end: a file that another process replaces meanwhile is read whole, the old or the
    // new.
    const int handle = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0) {
        failure = std::strerror(errno);
        return std::nullopt;
    }
    std::string contents;
    std::array<char, 1 << 14> chunk{};
    // The limit is tested between chunks: with a most of 10, a longer file yields up to 16384
    // bytes, and a size above 10 tells the caller so. With npos the loop runs to the end of the
    // file.
    while (contents.size() <= most) {
        const ssize_t got = read(handle, chunk.data(), chunk.size());
        // A signal interrupted the call before it read anything, so it is simply repeated.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            failure = std::strerror(errno);
            close(handle);
            return std::nullopt;
        }
        if (got == 0) break;
        contents.append(chunk.data(), static_cast<std::size_t>(got));
    }
    close(handle);
    return contents;
}

std::optional<std::string> ReplaceFile(const std::string& path, std::string_view contents) {
    const fs::path folder = fs::path(path).parent_path();
    // The result can be ignored, because without the folder the draft cannot be opened and that
    // failure is returned.
    MakeFolder(folder);

    // For save.json in process 4321 this gives save.json.4321.tmp. It lies in the target's own
    // folder, since rename cannot cross file systems.
    const std::string draft = fmt::format("{}.{}{}", path, getpid(), kDraftEnd);
    if (!WriteAndSync(draft, contents) || std::rename(draft.c_str(), path.c_str()) != 0) {
        // Taken before unlink, which may change errno.
        std::string reason = std::strerror(errno);
        unlink(draft.c_str());
        return reason;
    }
    SyncFolder(folder);
    return std::nullopt;
}

void RemoveDraftsOfEndedCopies(const std::string& path) {
    const fs::path target(path);
    const std::string prefix = target.filename().string() + '.';
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(target.parent_path(), error)) {
        const std::string name = entry.path().filename();
        // The length test demands at least one character between prefix and ending, and keeps the
        // subtraction below from wrapping: save.json.tmp is too short and is skipped.
        if (name.size() <= prefix.size() + kDraftEnd.size() || !name.starts_with(prefix) ||
            !name.ends_with(kDraftEnd))
            continue;
        const std::string_view number(name.data() + prefix.size(),
                                      name.size() - prefix.size() - kDraftEnd.size());
        pid_t process = 0;
        // The whole middle part must be a number, so save.json.12a.tmp is left alone. It must also
        // be positive, as kill takes zero and negative ids for groups of processes. Signal 0 only
        // asks whether the process exists.
        const auto [end, failure] = std::from_chars(number.data(), number.data() + number.size(), process);
        // A process that runs may still be writing its draft, and one that another user runs is still there.
        const bool hasEnded = failure == std::errc() && end == number.data() + number.size() && process > 0 &&
                              kill(process, 0) != 0 && errno == ESRCH;
        if (hasEnded) fs::remove(entry.path(), error);
    }
}

bool FileExists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool MakeFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // The error is tested, not the return value, which is false when the folder already exists.
    return !error;
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension) {
    std::vector<std::string> paths;
    std::error_code error;
    // A folder that cannot be opened gives an empty iteration, and so an empty list.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() == extension) paths.push_back(entry.path());
    }
    // The system lists a folder in no set order.
    std::ranges::sort(paths);
    return paths;
}

std::string ProgramFolder() {
    // When the link cannot be read, the path and so the result are empty.
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

}  // namespace hearthward
