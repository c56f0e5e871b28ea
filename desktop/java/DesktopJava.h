#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/platform/JavaCaller.h"

/// The application's Java side as the desktop plays it, in process. Whatever follows from a call happens in a
/// later frame, as it would on a phone.
class DesktopJava : public engine::JavaCaller {
public:
    DesktopJava();

    std::optional<engine::JavaValue> callStatic(const engine::JavaCall& call) override;

private:
    using Method = std::function<engine::JavaValue(const engine::JavaCall&)>;

    void addSwitches();
    void addStore();
    void addAdvertisements();
    void addPages();

    /// Defines a method that always gives the same answer.
    void answer(const std::string& method, engine::JavaValue value);
    /// Defines a method without a result, whose work is done in the next frame.
    void defer(const std::string& method, std::function<void()> work);
    /// Defines a method that only says that the desktop has no such thing.
    void notice(const std::string& method, const std::string& title, const std::string& text);

    std::map<std::string, Method> methods;
};
