#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Error };
using LogSink = std::function<void(LogLevel, std::string_view line)>;

/// Debug lines are dropped unless this is switched on.
void setVerbose(bool verbose);
bool isVerbose();
/// Sends lines to `sink` in place of standard error (an empty sink restores that). Returns the sink before.
LogSink setLogSink(LogSink sink);
/// How many errors the process has logged.
int errorCount();
void writeLog(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    if (isVerbose()) writeLog(LogLevel::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, format, fmt::make_format_args(args...));
}

}  // namespace engine
