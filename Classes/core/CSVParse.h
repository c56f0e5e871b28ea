#pragma once

#include <string>
#include <string_view>

#include "core/TextList.h"

/// Reads a table file or an event script into its lines. It cuts at carriage returns only, so every line
/// after the first begins with a line feed.
class CSVParse {
public:
    /// Reads an enciphered resource; false, with no lines, if it is missing or does not decode.
    bool openFile(const std::string& path);

    /// The same for a resource in plain text.
    bool openFileNoJiami(const std::string& path);

    /// Appends each run of characters other than the separator.
    static void StringSplit(std::string_view text, TextList& pieces, char separator);

    TextList lines;
};
