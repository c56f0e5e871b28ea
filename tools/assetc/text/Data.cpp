/*
 * Turns outlines of data into property lists and adds these to a plan, along with property lists
 * that are already written out. Each outline is expanded once for a girl and once for a boy, and
 * the two sets of XML are compared to see which files the boy needs for himself. Within a list,
 * the functions for containers, entries and items call one another down the tree of lines.
 */
#include "text/Data.h"

#include <algorithm>

#include "source/Expression.h"
#include "text/PropertyList.h"

namespace assetc {
namespace {

void addString(pugi::xml_node parent, std::string_view text) {
    // The text is copied because pugixml expects a zero at the end, which a string_view does not
    // promise.
    parent.append_child("string").text() = std::string(text).c_str();
}

/// The rest of a line. Quotes round the whole of it keep its spaces and let it hold line breaks.
void addText(pugi::xml_node parent, std::string_view text) {
    text = trim(text);
    // The next quote must be the last character, so a text like "a" or "b" keeps its quotes as
    // written. A text that passes is exactly one word to wordsOf, if only an empty one, so front()
    // has something to return.
    const bool isQuoted = text.starts_with('"') && text.find('"', 1) == text.size() - 1;
    addString(parent, isQuoted ? wordsOf(text).front() : text);
}

void addItems(pugi::xml_node array, const Words& words) {
    // No values are needed here, since expand has already filled in the expressions.
    for (const std::string& item : spellOut(words, Values())) addString(array, item);
}

pugi::xml_node addNewKey(pugi::xml_node dictionary, std::string_view name) {
    const std::string key(trim(name));
    // Only the direct children are compared, so a nested dictionary may use the same key again.
    for (const pugi::xml_node other : dictionary.children("key")) {
        if (key == other.text().get()) throw Mistake("the key \"{}\" is used twice", key);
    }
    return addKey(dictionary, key);
}

/// What follows a colon: a container on the same line, in the block below, or a dictionary in both.
void addContainer(pugi::xml_node parent, std::string_view text, const Outline& block);

void addEntry(pugi::xml_node dictionary, const Line& line) {
    const std::string_view text = line.text;
    // Whichever sign comes first decides: "a = b:c" is a text, while "a: b=c" is a container.
    const auto sign = text.find_first_of("=:");
    if (sign == kNowhere) throw Mistake("expected \"key = text\" or \"key:\"");
    addNewKey(dictionary, text.substr(0, sign));
    if (text[sign] == ':') return addContainer(dictionary, text.substr(sign + 1), line.block);
    if (!line.block.empty()) throw Mistake("a text has no lines below it");
    addText(dictionary, text.substr(sign + 1));
}

// The word "items" can also be a key: "items = x" is an entry, while "items 1..4" is an item.
bool isItem(const Line& line) {
    const std::string_view word = firstWord(line.text);
    return word == "-" || word == "-:" || (word == "items" && !afterFirstWord(line.text).starts_with('='));
}

void addItem(pugi::xml_node array, const Line& line) {
    const std::string_view word = firstWord(line.text);
    const std::string_view rest = afterFirstWord(line.text);
    if (!isItem(line)) throw Mistake("expected \"-\", \"-:\" or \"items\", like the lines before");
    // A bare "-" or "items" with lines below it opens a container, just as "-:" does.
    if (word == "-:" || (rest.empty() && !line.block.empty())) return addContainer(array, rest, line.block);
    if (!line.block.empty()) throw Mistake("a text has no lines below it");
    if (word == "-")
        addText(array, rest);
    else
        addItems(array, wordsOf(rest));
}

void fill(pugi::xml_node container, const Outline& block) {
    // The kind of the container picks one reader for all its lines, so an entry among the items of
    // an array is a mistake.
    const auto add = container.name() == std::string_view("array") ? addItem : addEntry;
    for (const Line& line : block) at(line.place, [&] { add(container, line); });
}

void addContainer(pugi::xml_node parent, std::string_view text, const Outline& block) {
    text = trim(text);
    const Words words = text == "[]" || text == "{}" ? Words() : wordsOf(text);
    // Without text, the first line below decides, and no lines at all make an empty array. With
    // text, a first word that holds "=" makes a dictionary: "a=1 b=2" does, "1 2" does not, and
    // neither does a text that starts with a quote.
    const bool isDictionary =
        text.empty() ? !block.empty() && !isItem(block.front())
                     : text == "{}" || (!text.starts_with('"') && contains(firstWord(text), "="));
    const pugi::xml_node container = parent.append_child(isDictionary ? "dict" : "array");
    if (isDictionary) {
        for (const auto& [key, value] : toSettings(words)) addString(addNewKey(container, key), value);
    } else {
        addItems(container, words);
    }
    // The block adds to the same container, behind what stood on the line, so a key given in both
    // places is caught as used twice.
    fill(container, block);
}

// One finished list. The place of its heading is kept for messages and for the plan; the flag asks
// for a boy's file even if it would equal the girl's.
struct List {
    Place place;
    std::string xml;
    bool gendered = false;
};
using Lists = std::map<std::string, List>;

void addList(const Line& heading, Lists& lists) {
    const Words words = wordsOf(heading.text);
    const bool gendered = words.size() == 3 && words[2] == "gendered";
    if (words.size() != (gendered ? 3 : 2) || words[0] != "file") throw Mistake("expected \"file PATH\"");
    PropertyList list;
    addContainer(list.top(), "", heading.block);
    const auto [first, isNew] = lists.try_emplace(words[1], List{heading.place, list.text(), gendered});
    if (!isNew) throw Mistake("{} is already made at {}", words[1], first->second.place.text());
}

Lists listsOf(const Outline& outline) {
    Lists lists;
    for (const Line& heading : outline) at(heading.place, [&] { addList(heading, lists); });
    return lists;
}

// The girl's lists take the paths as written. A boy's list is planned under its own path if it is
// marked "gendered", if the girl has no list there, or if the XML differs; otherwise nothing is
// added for him.
void planLists(const Outline& outline, const Values::RewardReader& rewardReader, Plan& plan) {
    const Lists daughters = listsOf(expand(outline, Child::Girl, rewardReader));
    for (const auto& [path, list] : daughters) plan.addFile(path, list.place, list.xml);
    for (const auto& [path, list] : listsOf(expand(outline, Child::Boy, rewardReader))) {
        const auto hers = daughters.find(path);
        if (list.gendered || hers == daughters.end() || hers->second.xml != list.xml) {
            plan.addFile(boyForm(path), list.place, list.xml);
        }
    }
}

std::string checkedXml(const fs::path& file) {
    std::string text = readFile(file);
    // The parsed document is thrown away: parsing is only a check, and the file's own text is
    // returned with its layout and comments.
    const pugi::xml_parse_result result = pugi::xml_document().load_string(text.c_str());
    if (result) return text;
    const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
    throw SourceError({file, int(line)}, result.description());
}

}  // namespace

void planData(const fs::path& folder, const Values::RewardReader& rewardReader, Plan& plan) {
    for (const fs::path& file : filesBelow(folder, ".data")) {
        plan.attempt([&] { planLists(readOutline(file), rewardReader, plan); });
    }
    for (const fs::path& file : filesBelow(folder, ".plist")) {
        // A copy keeps its path below the folder, whereas a described list is named by its
        // heading.
        plan.attempt([&] { plan.addFile(file.lexically_relative(folder), {file}, checkedXml(file)); });
    }
}

}  // namespace assetc
