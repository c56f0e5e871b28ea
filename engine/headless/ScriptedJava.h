#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/headless/Recent.h"
#include "engine/platform/JavaCaller.h"

namespace engine {

/// A Java side for tests: it counts every call, keeps the latest, and answers from a table.
class ScriptedJava : public JavaCaller {
public:
    /// Far more than a test reads after one gesture, while a game goes on calling for as long as it runs.
    static constexpr std::size_t kKeptCalls = 64;

    std::optional<JavaValue> callStatic(const JavaCall& call) override;

    /// Over the whole run.
    int countCalls(std::string_view method) const;

    /// By method name. Any other method goes to `fallback`, or is missing if there is none.
    std::map<std::string, JavaValue> answers;
    JavaCaller* fallback = nullptr;
    /// The latest calls, the newest last.
    Recent<JavaCall> calls{kKeptCalls};

private:
    std::map<std::string, int, std::less<>> counts_;
};

}  // namespace engine
