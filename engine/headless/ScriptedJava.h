#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/JavaCaller.h"

namespace engine {

/// A Java side for tests: it records every call and answers from a table.
class ScriptedJava : public JavaCaller {
public:
    std::optional<JavaValue> callStatic(const JavaCall& call) override;

    int countCalls(std::string_view method) const;

    /// By method name. Any other method goes to `fallback`, or is missing if there is none.
    std::map<std::string, JavaValue> answers;
    JavaCaller* fallback = nullptr;
    std::vector<JavaCall> calls;
};

}  // namespace engine
