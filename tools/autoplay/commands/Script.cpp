/*
 * Runs a text script against a `Driver`, one verb and its arguments a line. A table gives each
 * verb two functions, one that makes the step and one that only reads its arguments. `forEachStep`
 * looks the verb up and hands the pair on, so running and checking differ only in the half they
 * call. Both read the stream to its end, so a stream that was checked must be rewound before it is
 * run.
 */
#include "commands/Script.h"

#include <cctype>
#include <functional>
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

// Takes the rest of the line, inner spaces included, or gives an empty string when nothing is
// left.
std::string rest(Words& words) {
    std::string text;
    std::getline(words >> std::ws, text);
    return text;
}

// Takes nothing but leading spaces, so the arguments can still be read whole. At the end of the
// line it sees EOF, which is no digit.
bool startsWithDigit(Words& words) {
    return std::isdigit((words >> std::ws).peek());
}

void tap(Driver& driver, Words& words) {
    if (startsWithDigit(words)) return driver.tap(nextPoint(words));
    const auto picture = next<std::string>(words);
    const std::string nth = rest(words);
    // Scripts count buttons from 1 and the driver from 0: a 2 after the picture asks for `nth` 1.
    driver.tap(picture, nth.empty() ? 0 : toInt(nth) - 1);
}

void drag(Driver& driver, Words& words) {
    // Named first because C++ does not fix the order in which a call's arguments are evaluated:
    // two `nextPoint` calls in one list could swap the ends.
    const Point from = nextPoint(words);
    driver.drag(from, nextPoint(words));
}

// Prints touch points, so a button's two numbers can be copied into a `tap` step.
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

/// Reads a step's arguments as the step reads them, without making it.
using ArgumentCheck = void (*)(Words&);

// Also serves `type`, for which any text will do, even none.
void noArguments(Words&) {}
void aPoint(Words& words) {
    nextPoint(words);
}
void twoPoints(Words& words) {
    nextPoint(words);
    nextPoint(words);
}
void aNumber(Words& words) {
    next<float>(words);
}
void anInteger(Words& words) {
    next<int>(words);
}
void aWord(Words& words) {
    next<std::string>(words);
}
void aTapping(Words& words) {
    if (startsWithDigit(words)) return aPoint(words);
    aWord(words);
}

/// A step of a script: what it does, and how its arguments are checked before the script is begun.
struct ScriptStep {
    void (*make)(Driver&, Words&);
    ArgumentCheck check;
};

const std::map<std::string, ScriptStep> kSteps = {
    {"tap", {tap, aTapping}},
    {"drag", {drag, twoPoints}},
    {"press", {[](Driver& driver, Words& words) { driver.press(nextPoint(words)); }, aPoint}},
    {"move", {[](Driver& driver, Words& words) { driver.move(nextPoint(words)); }, aPoint}},
    {"release", {[](Driver& driver, Words&) { driver.release(); }, noArguments}},
    {"list", {list, noArguments}},
    {"back", {[](Driver& driver, Words&) { driver.back(); }, noArguments}},
    {"type", {[](Driver& driver, Words& words) { driver.type(rest(words)); }, noArguments}},
    {"wait", {[](Driver& driver, Words& words) { driver.wait(next<float>(words)); }, aNumber}},
    {"skip", {[](Driver& driver, Words&) { driver.skipEvents(); }, noArguments}},
    {"pay", {[](Driver& driver, Words& words) { driver.pay(next<int>(words)); }, anInteger}},
    {"restore", {[](Driver& driver, Words& words) { driver.restore(next<int>(words)); }, anInteger}},
    {"redeem", {[](Driver& driver, Words& words) { driver.redeem(next<int>(words)); }, anInteger}},
    {"shot", {[](Driver& driver, Words& words) { driver.shot(next<std::string>(words)); }, aWord}},
};

/// Calls `take` with each step of the script and its arguments, skipping empty lines and comments. What it
/// throws is thrown again as Stuck, with `name` and the line.
void forEachStep(std::istream& script, const std::string& name,
                 const std::function<void(const ScriptStep&, Words&)>& take) {
    std::string line;
    // Empty lines and comments are counted too, so the number matches the file.
    for (int number = 1; std::getline(script, line); ++number) {
        Words words(line);
        std::string verb;
        // A `#` counts only at the start of the first word; later in a line it belongs to the
        // arguments.
        if (!(words >> verb) || verb.starts_with('#')) continue;
        try {
            const auto step = kSteps.find(verb);
            if (step == kSteps.end()) throw std::runtime_error(fmt::format("\"{}\" is not a step", verb));
            take(step->second, words);
        } catch (const std::runtime_error& error) {
            // `Stuck` is itself a runtime error, so a wait that fails inside a step also gets its
            // line here.
            throw Stuck(fmt::format("{}:{}: {}", name, number, error.what()));
        }
    }
}

}  // namespace

void checkScript(std::istream& script, const std::string& name) {
    forEachStep(script, name, [](const ScriptStep& step, Words& words) { step.check(words); });
}

void runScript(Driver& driver, std::istream& script, const std::string& name) {
    // Stands outside `forEachStep`, so running out of patience here names no script line.
    driver.waitUntil([] { return screenName() != "logoLayer"; }, "the title");
    forEachStep(script, name, [&](const ScriptStep& step, Words& words) { step.make(driver, words); });
}
