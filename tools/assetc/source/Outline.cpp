/*
 * Turns an indented text file into a tree of lines, then expands that tree for one child. Reading
 * only nests the lines, joins continued ones and drops comments. Expanding walks the tree with a
 * stack of scoped values, carries out the control lines and copies the others with expressions and
 * pronouns filled in. It leaves the tree it reads unchanged, so one outline can be expanded for
 * several children.
 */
#include "source/Outline.h"

#include <algorithm>

#include "source/Expression.h"

namespace assetc {
namespace {

constexpr std::string_view kGirlMark = "[girl]";
constexpr std::string_view kBoyMark = "[boy]";

struct Pronoun {
    std::string_view name, girl, boy;
};
constexpr Pronoun kPronouns[] = {
    {"she", "she", "he"},     {"her", "her", "him"},
    {"hers", "hers", "his"},  {"herself", "herself", "himself"},
    {"their", "her", "his"},  {"daughter", "daughter", "son"},
    {"girl", "girl", "boy"},  {"sister", "sister", "brother"},
    {"lady", "lady", "lord"}, {"miss", "miss", "master"},
};

/// What `{choice}` reads as: a pronoun, or one side of "a/b" or "a|b".
std::string wordFor(std::string choice, Child child) {
    // A "|" wins over a "/", so that a side may hold a slash: "and/or|or" divides into "and/or"
    // and "or".
    const auto divide = choice.find(contains(choice, "|") ? '|' : '/');
    if (divide != kNowhere)
        return child == Child::Girl ? choice.substr(0, divide) : choice.substr(divide + 1);
    // An empty dictionary and a point such as {308,510} stay as they are.
    if (choice.empty() || std::isdigit(std::uint8_t(choice[0]))) return "{" + choice + "}";

    // The table is in lower case, so a capital is taken off for the search and put back on the
    // result: {She} reads "He" for a boy.
    const bool capital = std::isupper(std::uint8_t(choice[0]));
    choice[0] = char(std::tolower(std::uint8_t(choice[0])));
    const auto* pronoun = std::ranges::find(kPronouns, choice, &Pronoun::name);
    if (pronoun == std::end(kPronouns)) throw Mistake("there is no pronoun {{{}}}", choice);
    std::string word(child == Child::Girl ? pronoun->girl : pronoun->boy);
    if (capital) word[0] = char(std::toupper(word[0]));
    return word;
}

std::string withPronouns(std::string_view text, Child child) {
    std::string result;
    for (auto open = text.find('{'); open != kNowhere; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == kNowhere) throw Mistake("\"{{\" is never closed");
        result += text.substr(0, open);
        result += wordFor(std::string(text.substr(open + 1, close - open - 1)), child);
        // The search goes on behind the closing brace, so braces in a word just filled in are not
        // looked at again.
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

/// Expands one outline for one child.
struct Expander {
    Child child;
    Values values;

    void addBlock(const Outline& block, Outline& out) {
        // A value set by "let" holds for the later lines of its block and the blocks inside them,
        // and is dropped when the block ends.
        const Values::Scope scope(values);
        for (const Line& line : block) at(line.place, [&] { addLine(line, out); });
    }

    void addLine(const Line& line, Outline& out) {
        if (!isForChild(line.text)) return;
        const std::string_view written = unmarked(line.text);
        // A mark alone on its line only groups the lines below it: they join the output at the
        // level of the mark. They are still a block, so a "let" among them ends with the group.
        if (written.empty()) return addBlock(line.block, out);

        // In a data file, "for = ..." is an entry like any other.
        const std::string_view rest = afterFirstWord(written);
        const std::string_view keyword = rest.starts_with('=') ? "" : firstWord(written);
        // Expressions are filled in before the words are split, so a value with spaces needs
        // quotes round it here.
        if (keyword == "let") return values.set(toSettings(wordsOf(filledIn(rest))));
        if ((keyword == "for" || keyword == "if") && line.block.empty()) {
            throw Mistake("\"{}\" needs indented lines below it", keyword);
        }
        if (keyword == "for") return addLoop(filledIn(rest), line.block, out);
        if (keyword == "if") {
            if (holds(filledIn(rest), values)) addBlock(line.block, out);
            return;
        }
        // The line goes out first, so that its block can be expanded into it. The reference to the
        // last line stays valid, because the inner call adds only to that line's block.
        out.push_back({line.place, filledIn(written)});
        addBlock(line.block, out.back().block);
    }

    void addLoop(std::string_view loop, const Outline& block, Outline& out) {
        // All turns are worked out before the first one runs. Each has a scope of its own, so
        // nothing set in one turn reaches the next.
        for (const Settings& turn : turnsOf(loop, values)) {
            const Values::Scope scope(values);
            values.set(turn);
            addBlock(block, out);
        }
    }

    bool isForChild(std::string_view text) const {
        if (unmarked(text) == text) return true;
        if (child == Child::Either) throw Mistake("[girl] and [boy] mean nothing in this kind of file");
        return text.starts_with(child == Child::Girl ? kGirlMark : kBoyMark);
    }

    std::string filledIn(std::string_view text) const {
        // Pronouns come second, so one that an expression's value brings in is replaced too. For
        // Either, single braces stay as they are.
        const std::string result = interpolate(text, values);
        return child == Child::Either ? result : withPronouns(result, child);
    }
};

}  // namespace

Outline readOutline(const fs::path& file) {
    struct Parent {
        int indent;
        Line* line;
    };
    Line root;
    // The chain of lines that are still open, outermost first. The root's indent of -1 is below
    // any real one, so the root is never popped.
    std::vector<Parent> parents = {{-1, &root}};
    const Words rows = split(readFile(file), '\n');
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Line line{{file.string(), int(i) + 1}, std::string(trim(rows[i]))};
        if (line.text.empty() || line.text.starts_with('#')) continue;

        // Taken before rows are joined, because joining moves i on. A tab counts as one character,
        // like a space.
        const int indent = int(rows[i].find_first_not_of(kSpaces));
        // A space before the backslash is kept and the next row's indent is not: "a \" and "  b"
        // give "a b". The line keeps the number of its first row.
        while (line.text.ends_with('\\') && i + 1 < rows.size()) {
            line.text.pop_back();
            line.text += trim(rows[++i]);
        }
        while (parents.back().indent >= indent) parents.pop_back();
        // Adding a line may move its earlier siblings in memory. Those have been popped by now,
        // since their indent is not smaller, so no pointer in the chain is left dangling.
        parents.push_back({indent, &parents.back().line->block.emplace_back(std::move(line))});
    }
    return std::move(root.block);
}

Outline expand(const Outline& outline, Child child, const Values::RewardReader& rewardReader) {
    Outline out;
    Expander{child, Values(rewardReader)}.addBlock(outline, out);
    return out;
}

std::string_view unmarked(std::string_view text) {
    for (const std::string_view mark : {kGirlMark, kBoyMark}) {
        if (text.starts_with(mark)) return trim(text.substr(mark.size()));
    }
    return text;
}

void forEachStatement(const Outline& outline, const std::function<void(const Words&, const Place&)>& read) {
    for (const Line& line : outline) {
        at(line.place, [&] {
            if (const Words words = wordsOf(line.text); !words.empty()) read(words, line.place);
        });
        forEachStatement(line.block, read);
    }
}

// A path without an extension just gets "_boy" at its end.
std::string boyForm(const std::string& path) {
    const std::string extension = fs::path(path).extension();
    return path.substr(0, path.size() - extension.size()) + "_boy" + extension;
}

}  // namespace assetc
