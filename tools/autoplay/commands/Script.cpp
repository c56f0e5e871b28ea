#include "commands/Script.h"

#include <cctype>
#include <istream>
#include <map>
#include <sstream>

namespace {

using Words = std::istringstream;

template <class T>
T next(Words& words) {
    T value{};
    if (!(words >> value)) throw std::runtime_error("an argument is missing or not a number");
    return value;
}

Point nextPoint(Words& words) {
    const auto x = next<float>(words);
    return {x, next<float>(words)};
}

std::string rest(Words& words) {
    std::string text;
    std::getline(words >> std::ws, text);
    return text;
}

void tap(Driver& driver, Words& words) {
    if (std::isdigit((words >> std::ws).peek())) return driver.tap(nextPoint(words));
    const auto picture = next<std::string>(words);
    const std::string nth = rest(words);
    driver.tap(picture, nth.empty() ? 0 : toInt(nth) - 1);
}

void drag(Driver& driver, Words& words) {
    const Point from = nextPoint(words);
    driver.drag(from, nextPoint(words));
}

void list(Driver&, Words&) {
    const auto print = [](std::string_view kind, const Node& node, const std::string& what) {
        if (node.shownBox().empty() || what.empty()) return;
        fmt::print("{} {:.0f} {:.0f} {}\n", kind, touchPoint(node).x, touchPoint(node).y, what);
    };
    fmt::print("screen {}\n", screenName());
    for (const MenuItem* item : reachableButtons()) print("button", *item, item->pictureName());
    for (const Label* label : findAll<Label>()) print("text", *label, label->text());
    for (const DigitLabel* digits : findAll<DigitLabel>()) print("number", *digits, digits->text());
}

const std::map<std::string, void (*)(Driver&, Words&)> kSteps = {
    {"tap", tap},
    {"drag", drag},
    {"press", [](Driver& driver, Words& words) { driver.press(nextPoint(words)); }},
    {"move", [](Driver& driver, Words& words) { driver.move(nextPoint(words)); }},
    {"release", [](Driver& driver, Words&) { driver.release(); }},
    {"list", list},
    {"back", [](Driver& driver, Words&) { driver.back(); }},
    {"type", [](Driver& driver, Words& words) { driver.type(rest(words)); }},
    {"wait", [](Driver& driver, Words& words) { driver.wait(next<float>(words)); }},
    {"skip", [](Driver& driver, Words&) { driver.skipEvents(); }},
    {"pay", [](Driver& driver, Words& words) { driver.pay(next<int>(words)); }},
    {"restore", [](Driver& driver, Words& words) { driver.restore(next<int>(words)); }},
    {"redeem", [](Driver& driver, Words& words) { driver.redeem(next<int>(words)); }},
    {"shot", [](Driver& driver, Words& words) { driver.shot(next<std::string>(words)); }},
};

}  // namespace

void runScript(Driver& driver, std::istream& script, const std::string& name) {
    driver.waitUntil([] { return screenName() != "logoLayer"; }, "the title");
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        Words words(line);
        std::string verb;
        if (!(words >> verb) || verb.starts_with('#')) continue;
        try {
            const auto step = kSteps.find(verb);
            if (step == kSteps.end()) throw std::runtime_error(fmt::format("\"{}\" is not a step", verb));
            step->second(driver, words);
        } catch (const std::runtime_error& error) {
            throw Stuck(fmt::format("{}:{}: {}", name, number, error.what()));
        }
    }
}
