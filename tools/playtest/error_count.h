#pragma once

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace hearthward {

/// Counts the errors that the game logs, beside the terminal that still shows them. A run that logged one has
/// failed, however well it played: a missing sprite or a broken file shows to the player too.
class ErrorCount final : public spdlog::sinks::base_sink<std::mutex> {
public:
    /// Counts from now on what the game's logger writes.
    static std::shared_ptr<ErrorCount> Attach() {
        auto count = std::make_shared<ErrorCount>();
        spdlog::default_logger()->sinks().push_back(count);
        return count;
    }

    int Count() const { return count; }

private:
    void sink_it_(const spdlog::details::log_msg& message) override {
        if (message.level >= spdlog::level::err) ++count;
    }
    void flush_() override {}

    std::atomic<int> count = 0;
};

}  // namespace hearthward
