/*
 * Passes finished lines to spdlog and sets the level below which it drops them.
 */
#include "engine/core/log.h"

#include <spdlog/spdlog.h>

namespace hearthward {
namespace {

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return spdlog::level::debug;
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: break;
    }
    // Error ends up here, and so would a value outside the enum, so every path returns a level.
    return spdlog::level::err;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    spdlog::log(ToSpdlog(level), line);
}

void SetLogLevel(LogLevel level) {
    spdlog::set_level(ToSpdlog(level));
}

}  // namespace hearthward
