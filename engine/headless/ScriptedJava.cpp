#include "engine/headless/ScriptedJava.h"

#include <algorithm>

namespace engine {

std::optional<JavaValue> ScriptedJava::callStatic(const JavaCall& call) {
    calls.push_back(call);
    if (const auto answer = answers.find(call.method); answer != answers.end()) return answer->second;
    return fallback ? fallback->callStatic(call) : std::nullopt;
}

int ScriptedJava::countCalls(std::string_view method) const {
    return static_cast<int>(std::ranges::count(calls, method, &JavaCall::method));
}

}  // namespace engine
