/*
 * Formats each line, counts it if it is an error, and gives it to the current sink, or to standard
 * error when there is none.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <string>
#include <utility>

namespace engine {
namespace {

std::atomic<bool> verboseOn = false;
std::atomic<int> errorsLogged = 0;
LogSink currentSink;

}  // namespace

void setVerbose(bool verbose) {
    verboseOn = verbose;
}

bool isVerbose() {
    return verboseOn;
}

LogSink setLogSink(LogSink sink) {
    // Returns the old sink so that the caller can put it back later.
    return std::exchange(currentSink, std::move(sink));
}

int errorCount() {
    return errorsLogged;
}

// Does not check verbosity; `logDebug` does that before it calls.
void writeLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
    const std::string line = fmt::vformat(format, args);
    // Counted before the sink is chosen, so captured errors count as well.
    if (level == LogLevel::Error) ++errorsLogged;
    if (currentSink) {
        currentSink(level, line);
    } else {
        std::fprintf(stderr, "%s%s\n", level == LogLevel::Error ? "error: " : "", line.c_str());
    }
}

}  // namespace engine
