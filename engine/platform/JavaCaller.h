#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// What a Java method returned: void, boolean, int or String.
using JavaValue = std::variant<std::monostate, bool, int, std::string>;

/// A call of a static Java method whose arguments are all ints.
struct JavaCall {
    std::string className;
    std::string method;
    std::string signature;
    std::vector<int> arguments;
};

/// The way to the application's Java side.
class JavaCaller {
public:
    virtual ~JavaCaller() = default;

    /// The method's result; nothing if there is no such method.
    virtual std::optional<JavaValue> callStatic(const JavaCall& call) = 0;
};

}  // namespace engine
