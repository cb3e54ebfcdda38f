/*
 * Formats log lines with fmt, one function template to a level, and gives the finished text to
 * WriteLog.
 */
#pragma once

#include <string_view>

#include <fmt/core.h>

namespace hearthward {

enum class LogLevel { Debug, Info, Warning, Error };

void WriteLog(LogLevel level, std::string_view line);

/// Lines below this level are dropped. It is `Info` to begin with.
void SetLogLevel(LogLevel level);

// The text is formatted before the level is looked at, so a dropped debug line still costs its
// formatting and the evaluation of its arguments.
template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace hearthward
