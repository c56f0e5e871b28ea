#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

/// Collects the log, debug lines included, for as long as it lives. For tests.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    std::vector<std::string> errors;
    std::vector<std::string> debugLines;

private:
    LogSink previousSink_;
    bool wasVerbose_;
};

}  // namespace engine
