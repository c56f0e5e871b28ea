/*
 * Swaps in a sink that sorts lines by level, and restores the earlier sink and verbosity when
 * destroyed, so captures must end in reverse order.
 */
#include "engine/base/LogCapture.h"

namespace engine {

LogCapture::LogCapture() : wasVerbose_(isVerbose()) {
    setVerbose(true);
    previousSink_ = setLogSink([this](LogLevel level, std::string_view line) {
        (level == LogLevel::Error ? errors : debugLines).emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    setLogSink(previousSink_);
    setVerbose(wasVerbose_);
}

}  // namespace engine
