/*
 * Fills a map from kind and name to number, and answers lookups from it.
 */
#include "text/Cast.h"

namespace assetc {

Cast::Cast(const Outline& outline) {
    forEachStatement(outline, [&](const Words& words, const Place&) {
        if (words.size() != 3 || (words[0] != "character" && words[0] != "emote")) {
            throw Mistake("expected \"character NAME ID\" or \"emote NAME NUMBER\"");
        }
        // The kind is part of the key, so a character and an emote may share a name. The number is
        // stored in plain form: "07" becomes "7".
        if (!numbers.try_emplace({words[0], words[1]}, std::to_string(toInteger(words[2]))).second) {
            throw Mistake("\"{}\" is named twice", words[1]);
        }
    });
}

std::string Cast::numberOf(const std::string& kind, const std::string& name) const {
    // A number is passed through as written, whether or not the cast lists it.
    if (asNumber(name)) return name;
    const auto found = numbers.find({kind, name});
    if (found == numbers.end()) throw Mistake("the cast has no {} \"{}\"", kind, name);
    return found->second;
}

}  // namespace assetc
