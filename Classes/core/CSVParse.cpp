/*
 * Loads a text resource, deciphering it first if needed, and cuts it into lines for the caller to
 * read from the public list.
 */
#include "core/CSVParse.h"

#include "core/Cipher.h"
#include "core/DaxUtils.h"
#include "core/Prelude.h"

bool CSVParse::openFile(const std::string& path) {
    // Cleared before reading, so a failure never leaves the previous file's lines behind.
    lines.clear();
    const auto bytes = director().files().read(path);
    if (!bytes) return false;
    const auto text = rc4_base64_decrypt(tableKey(), *bytes);
    if (!text) {
        logError("{} is not a table file: it does not decode", path);
        return false;
    }
    logDebug(">>>>>>>fileName = {}", path);
    logDebug("----------{}", *text);
    StringSplit(*text, lines, '\r');
    return true;
}

bool CSVParse::openFileNoJiami(const std::string& path) {
    lines.clear();
    const auto text = director().files().read(path);
    if (text) StringSplit(*text, lines, '\r');
    return text.has_value();
}

// Adds to the list without clearing it. Empty pieces are dropped, so two separators in a row yield
// no blank entry.
void CSVParse::StringSplit(std::string_view text, TextList& pieces, char separator) {
    for (std::string& piece : DaxUtils::split(text, {&separator, 1})) {
        if (!piece.empty()) pieces.push_back(std::move(piece));
    }
}
