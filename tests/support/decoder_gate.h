#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/assets/assets.h"
#include "engine/assets/page.h"
#include "engine/engine.h"

namespace hearthward {

/// A decoder for `Assets::SetDecoder` that holds every file back until the gate opens, and counts the files
/// that it was asked for. The decoding threads share it, so it lasts as long as the last of them.
struct DecoderGate {
    /// A thread held back for this long was waited for by someone who should not have, and lets itself
    /// through.
    static constexpr auto kPatience = std::chrono::seconds(20);

    static std::shared_ptr<DecoderGate> Install(bool isOpen) {
        auto gate = std::make_shared<DecoderGate>();
        gate->isOpen = isOpen;
        GetAssets().SetDecoder([gate](const std::string& path) {
            std::unique_lock lock(gate->mutex);
            ++gate->asked[std::filesystem::path(path).filename()];
            ++gate->held;
            if (!gate->opened.wait_for(lock, kPatience, [&] { return gate->isOpen; })) gate->wasForced = true;
            --gate->held;
            lock.unlock();
            return Page::Decode(path);
        });
        return gate;
    }

    void Open() {
        const std::scoped_lock lock(mutex);
        isOpen = true;
        opened.notify_all();
    }

    void Close() {
        const std::scoped_lock lock(mutex);
        isOpen = false;
    }

    /// How many files are being held back.
    int Held() {
        const std::scoped_lock lock(mutex);
        return held;
    }

    int Asked(const std::string& file) {
        const std::scoped_lock lock(mutex);
        return asked[file];
    }

    bool WasForced() {
        const std::scoped_lock lock(mutex);
        return wasForced;
    }

    std::mutex mutex;
    std::condition_variable opened;
    bool isOpen = false;
    bool wasForced = false;
    int held = 0;
    std::map<std::string, int> asked;
};

}  // namespace hearthward
