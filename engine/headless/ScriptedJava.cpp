/*
 * Counts live apart from `calls`, which drops its oldest entries, so `countCalls` stays right
 * however long the run is.
 */
#include "engine/headless/ScriptedJava.h"

namespace engine {

std::optional<JavaValue> ScriptedJava::callStatic(const JavaCall& call) {
    calls.push_back(call);
    ++counts_[call.method];
    // An answer in the table keeps the call from reaching the fallback.
    if (const auto answer = answers.find(call.method); answer != answers.end()) return answer->second;
    return fallback ? fallback->callStatic(call) : std::nullopt;
}

int ScriptedJava::countCalls(std::string_view method) const {
    const auto count = counts_.find(method);
    return count == counts_.end() ? 0 : count->second;
}

}  // namespace engine
