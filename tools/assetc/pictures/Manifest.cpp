/*
 * Collects the rows and sets of the manifests and spells out the values a row refers to. Each call
 * to read adds to the same rows and sets, so a set may be used before the line, or the manifest,
 * that defines it. Names of sets are looked up only in settingsOf, which therefore belongs after
 * the last read.
 */
#include "pictures/Manifest.h"

#include <algorithm>

namespace assetc {
namespace {

constexpr int kDeepestSet = 20;

bool looksLikeSize(std::string_view word) {
    return contains(word, "x") && word.find_first_not_of("0123456789x") == kNowhere;
}

// Splits by code point: a byte of the form 10xxxxxx joins the character before it, so the two
// bytes of "é" make one entry.
Words charactersOf(std::string_view utf8) {
    Words characters;
    for (const char byte : utf8) {
        const bool continues = (byte & 0xc0) == 0x80 && !characters.empty();
        if (!continues) characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

}  // namespace

// The place stays out, so moving a row to another line keeps its hash. A set counts by its name
// here, not by what it contains.
Hash Picture::recipe() const {
    return hashOf(fmt::format("{} {}x{} {} {} {}", name, cell.width, cell.height, templateName,
                              join(values, "\t"), characters.size()));
}

void Manifest::read(const Outline& outline) {
    // A "sheet" line holds for the frames below it, until the next one or the end of this outline.
    std::string sheet;
    forEachStatement(outline, [&](const Words& words, const Place& place) {
        const auto rest = std::span(words).subspan(1);
        if (words[0] == "file") return addPicture(rest, place, "");
        if (words[0] == "strip") return addStrip(rest, place);
        if (words[0] == "set") return addSet(rest, place);
        if (words[0] == "sheet" && rest.size() == 1) {
            sheet = rest[0];
        } else if (words[0] != "frame") {
            throw Mistake("expected \"file\", \"frame\", \"strip\", \"set\" or \"sheet NAME\", found \"{}\"",
                          words[0]);
        } else if (rest.size() > 2 && looksLikeSize(rest[2])) {
            addPicture(rest.subspan(1), place, rest[0]);
        } else if (sheet.empty()) {
            throw Mistake("this frame has no sheet");
        } else {
            addPicture(rest, place, sheet);
        }
    });
}

Settings Manifest::settingsOf(const Words& words, int depth) const {
    Settings settings;
    for (const std::string& word : words) {
        if (!word.starts_with('@')) {
            settings.push_back(toSetting(word));
            continue;
        }
        const auto set = sets.find(word.substr(1));
        if (set == sets.end()) throw Mistake("there is no set \"{}\"", word.substr(1));
        // Loops are recognised by depth alone. A set that contains itself is refused once the
        // depth reaches 21, and so is an honest chain of more than 21 sets.
        if (depth > kDeepestSet) throw Mistake("the set \"{}\" includes itself", set->first);
        const Settings inner =
            at(set->second.place, [&] { return settingsOf(set->second.values, depth + 1); });
        // The set's values take the place of its mention, so the order of the words is kept, and
        // so are repeated names.
        settings.insert(settings.end(), inner.begin(), inner.end());
    }
    return settings;
}

void Manifest::addSet(std::span<const std::string> words, const Place& place) {
    if (words.empty()) throw Mistake("a set needs a name");
    const auto [set, isNew] = sets.try_emplace(words[0], Set{place, {words.begin() + 1, words.end()}});
    if (!isNew) throw Mistake("the set \"{}\" is already at {}", words[0], set->second.place.text());
}

void Manifest::addPicture(std::span<const std::string> words, const Place& place, const std::string& sheet) {
    if (words.size() < 3) throw Mistake("expected a name, a size and a template");
    if (sheet.empty() && !words[0].ends_with(".png") && !words[0].ends_with(".jpg")) {
        throw Mistake("\"{}\" must end in .png or .jpg", words[0]);
    }
    rows.push_back({place, sheet, words[0], toSize(words[1]), words[2], {words.begin() + 3, words.end()}});
}

// The row keeps "chars=" among its values as well. The characters also decide the width: ten of
// them in cells of 20x30 make a picture of 200x30.
void Manifest::addStrip(std::span<const std::string> words, const Place& place) {
    const auto chars =
        std::ranges::find_if(words, [](const std::string& word) { return word.starts_with("chars="); });
    if (chars == words.end()) throw Mistake("a strip needs chars=\"...\"");
    addPicture(words, place, "");
    rows.back().characters = charactersOf(toSetting(*chars).second);
}

}  // namespace assetc
