/*
 * Works out a small expression language against named values. `evaluate` runs the parser;
 * `interpolate` puts its results into a text, `holds` decides conditions with it, and `spellOut`
 * and `turnsOf` use it to unroll ranges and loops. Values remain texts and are read as numbers
 * only where arithmetic, an ordering or the end of a range needs one. Mistakes thrown here carry
 * no place, so the caller has to add it.
 */
#include "source/Expression.h"

#include <algorithm>
#include <cmath>

#include "source/Error.h"
#include "source/Functions.h"

namespace assetc {
namespace {

constexpr int kLongestRange = 100000;

/// Works an expression out while reading it, by recursive descent. Every value is a text.
class Evaluator {
public:
    Evaluator(std::string_view text, const Values& values) : whole(text), rest(text), values(values) {}

    std::string result() {
        std::string value = sum();
        // Parsing stops at the first thing that does not fit, so leftovers are an error: "1 2"
        // fails instead of giving 1.
        if (!trim(rest).empty()) fail();
        return value;
    }

private:
    // Works from left to right, so 10 - 4 - 3 is 3. Without a sign the operand's text comes back
    // untouched: '07' stays 07, while '07' + 1 is reckoned as numbers.
    std::string sum() {
        std::string value = product();
        while (const char sign = take("+-")) {
            const double term = toNumber(product());
            value = numberText(toNumber(value) + (sign == '+' ? term : -term));
        }
        return value;
    }

    std::string product() {
        std::string value = operand();
        while (const char sign = take("*/%")) {
            const double a = toNumber(value);
            const double b = toNumber(operand());
            // The remainder takes the sign of the divisor: -7 % 3 is -7 - 3 * -3, which is 2.
            value = numberText(sign == '*' ? a * b : sign == '/' ? a / b : a - b * std::floor(a / b));
        }
        return value;
    }

    std::string operand() {
        // The minus takes in just the next operand, so it binds tighter than any sign between two
        // operands.
        if (take("-")) return numberText(-toNumber(operand()));
        // Lets a text such as #07f stand without quotes. It is not read as a number here.
        if (take("#")) return '#' + word();
        if (const char quote = take("'\"")) return textUpTo(quote);
        if (take("(")) {
            std::string value = sum();
            if (!take(")")) fail();
            return value;
        }
        const std::string name = word();
        // A word that is no name has to be a number. A name is a call if a parenthesis follows,
        // and otherwise stands for its value, which is returned as it is and not evaluated again.
        if (!isName(name)) return numberText(toNumber(name));
        if (take("(")) return callFunction(name, arguments(), values);
        if (const std::string* value = values.find(name)) return *value;
        throw Mistake("\"{}\" has no value", name);
    }

    // The opening parenthesis is already taken. At least one argument is needed, because `sum`
    // fails on an immediate ")".
    Words arguments() {
        Words list;
        do list.push_back(sum());
        while (take(","));
        if (!take(")")) fail();
        return list;
    }

    // Does not skip blanks itself: in `operand` the `take` calls before it have done so, but after
    // a "#" the word must follow at once. Dots belong to the word, as in 1.5, while a minus ends
    // it.
    std::string word() {
        // The parameter is unsigned because `isalnum` is undefined for negative characters.
        const auto end = std::ranges::find_if(
            rest, [](std::uint8_t c) { return !std::isalnum(c) && c != '_' && c != '.'; });
        if (end == rest.begin()) fail();
        std::string text(rest.begin(), end);
        rest.remove_prefix(text.size());
        return text;
    }

    // There are no escapes; a text that holds one kind of quote has to stand in the other. Blanks
    // inside the quotes are kept.
    std::string textUpTo(char quote) {
        const auto end = rest.find(quote);
        if (end == kNowhere) fail();
        std::string text(rest.substr(0, end));
        rest.remove_prefix(end + 1);
        return text;
    }

    /// Passes over the next character and returns it if it is one of these; otherwise returns 0.
    char take(std::string_view characters) {
        // Blanks are dropped even when nothing is taken, so callers can try one set of characters
        // after another.
        rest = trim(rest);
        if (rest.empty() || characters.find(rest[0]) == kNowhere) return 0;
        const char taken = rest[0];
        rest.remove_prefix(1);
        return taken;
    }

    [[noreturn]] void fail() const { throw Mistake("cannot make sense of \"{}\"", whole); }

    // Kept for the message in `fail`, while `rest` shrinks. Both are views, so the caller's text
    // must outlive the evaluator.
    std::string_view whole;
    std::string_view rest;
    const Values& values;
};

/// In a condition, a name without a value is simply empty.
std::string valueOrEmpty(std::string_view expression, const Values& values) {
    expression = trim(expression);
    // Only a name standing alone is let off: without a value for x, "x" is empty but "x + 1" is
    // still an error.
    return isName(expression) && !values.find(expression) ? "" : evaluate(expression, values);
}

bool isAmong(std::string_view value, std::string_view choices) {
    return std::ranges::any_of(split(choices, ','),
                               [&](const std::string& choice) { return trim(choice) == value; });
}

bool comparisonHolds(std::string_view condition, const Values& values) {
    const auto start = condition.find_first_of("=!<>");
    const std::string left = valueOrEmpty(condition.substr(0, start), values);
    // Without a comparison, `substr` above has taken the whole condition, which holds unless it
    // comes to nothing or to 0.
    if (start == kNowhere) return !left.empty() && left != "0";

    // The sign is the whole run of these characters, so ">=" stays together and "=<" reaches the
    // error at the end. The minimum covers a condition that ends with its sign.
    const auto end = std::min(condition.find_first_not_of("=!<>", start), condition.size());
    const std::string_view sign = condition.substr(start, end - start);
    const std::string_view right = condition.substr(end);
    // The right side is a list of plain choices and is not evaluated: "kind = red, blue" holds if
    // kind is either word.
    if (sign == "=") return isAmong(left, right);
    if (sign == "!=") return !isAmong(left, right);

    // An empty left side counts as 0, so "x < 3" holds when x has no value. The right side must
    // always give a number.
    const double difference = (left.empty() ? 0 : toNumber(left)) - toNumber(evaluate(right, values));
    if (sign == "<") return difference < 0;
    if (sign == "<=") return difference <= 0;
    if (sign == ">") return difference > 0;
    if (sign == ">=") return difference >= 0;
    throw Mistake("there is no comparison \"{}\"", sign);
}

/// Where the two dots of a range stand. Prose such as "Well..." or "wait... what" is no range.
std::size_t rangeDots(std::string_view word) {
    return contains(word, "...") || contains(word, " ") ? kNowhere : word.find("..");
}

}  // namespace

std::string evaluate(std::string_view expression, const Values& values) {
    return Evaluator(expression, values).result();
}

std::string interpolate(std::string_view text, const Values& values) {
    std::string result;
    for (auto open = text.find("{{"); open != kNowhere; open = text.find("{{")) {
        const auto close = text.find("}}", open);
        if (close == kNowhere) throw Mistake("\"{{{{\" is never closed");
        // Goes back to the last opening before this close: in "{{ {{x}}" the first braces stay as
        // text and only x is evaluated.
        open = text.rfind("{{", close);
        result += text.substr(0, open);
        result += evaluate(text.substr(open + 2, close - open - 2), values);
        // What was put in is never searched again, so braces inside a value stay as they are.
        text.remove_prefix(close + 2);
    }
    return result.append(text);
}

bool holds(std::string_view condition, const Values& values) {
    constexpr std::string_view kOr = " or ";
    constexpr std::string_view kAnd = " and ";
    // Split at "or" first, which makes "and" bind tighter: "a and b or c" means (a and b) or c.
    // The blanks in the two constants keep a name such as "color" whole.
    if (const auto at = condition.find(kOr); at != kNowhere) {
        return holds(condition.substr(0, at), values) || holds(condition.substr(at + kOr.size()), values);
    }
    if (const auto at = condition.find(kAnd); at != kNowhere) {
        return holds(condition.substr(0, at), values) && holds(condition.substr(at + kAnd.size()), values);
    }
    return comparisonHolds(condition, values);
}

Words spellOut(const Words& words, const Values& values) {
    Words items;
    for (const std::string& word : words) {
        const auto dots = rangeDots(word);
        if (dots == kNowhere) {
            items.push_back(word);
            continue;
        }
        // Both ends are expressions and both are included: with n at 3, "1..n" gives 1, 2 and 3.
        // If the last is below the first, the range gives nothing.
        const int first = toInteger(evaluate(word.substr(0, dots), values));
        const int last = toInteger(evaluate(word.substr(dots + 2), values));
        if (last - first > kLongestRange) throw Mistake("the range {} is too long", word);
        for (int n = first; n <= last; ++n) items.push_back(std::to_string(n));
    }
    return items;
}

std::vector<Settings> turnsOf(std::string_view loop, const Values& values) {
    const Words words = wordsOf(loop);
    if (words.size() < 2 || words[1] != "in") throw Mistake("expected \"NAME in ITEMS\", found \"{}\"", loop);
    const Words names = split(words[0], ',');

    std::vector<Settings> turns;
    for (const std::string& item : spellOut({words.begin() + 2, words.end()}, values)) {
        // "x,y in 1,2 3,4" makes two turns, x=1 y=2 and x=3 y=4. With a single name the item is
        // not split, so it may hold commas.
        const Words parts = names.size() == 1 ? Words{item} : split(item, ',');
        if (parts.size() != names.size()) throw Mistake("\"{}\" does not match \"{}\"", item, words[0]);
        // Counts from 0, since the turn is not in the list yet.
        Settings turn = {{"index", std::to_string(turns.size())}};
        for (std::size_t i = 0; i < names.size(); ++i) turn.emplace_back(names[i], parts[i]);
        turns.push_back(std::move(turn));
    }
    return turns;
}

}  // namespace assetc
