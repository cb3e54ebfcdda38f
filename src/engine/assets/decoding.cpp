#include "engine/assets/decoding.h"

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace hearthward {

/// Shared by the thread and the one who may take it, so that either may go first.
struct Decoding::Result {
    void Set(Decoded decoded) {
        const std::scoped_lock lock(mutex);
        picture = std::move(decoded);
        done = true;
        ready.notify_all();
    }

    mutable std::mutex mutex;
    std::condition_variable ready;
    bool done = false;
    Decoded picture;
};

Decoding::Decoding(const std::string& path, Decoder decoder) : result(std::make_shared<Result>()) {
    try {
        std::thread([path, decoder, result = result] { result->Set(decoder(path)); }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the picture is worth the wait.
        result->Set(decoder(path));
    }
}

bool Decoding::IsDone() const {
    const std::scoped_lock lock(result->mutex);
    return result->done;
}

Decoding::Decoded Decoding::Take() {
    std::unique_lock lock(result->mutex);
    result->ready.wait(lock, [&] { return result->done; });
    return std::exchange(result->picture, {});
}

}  // namespace hearthward
