#include "core/Tables.h"

#include <algorithm>

#include "core/CSVParse.h"
#include "core/DaxUtils.h"

namespace {

constexpr std::size_t kHeaderLine = 1;

std::string_view withoutLineFeed(std::string_view line) {
    return line.starts_with('\n') ? line.substr(1) : line;
}

TextDict makeRow(const TextList& columns, std::string_view line) {
    TextList values = DaxUtils::split(line, ";");
    TextDict row;
    // Stops at the shorter side: with three columns, "7;x" sets the first two and leaves the third
    // absent, while surplus values are dropped.
    for (std::size_t index = 0; index < std::min(columns.size(), values.size()); ++index) {
        row.set(columns[index], std::move(values[index]));
    }
    return row;
}

}  // namespace

Table readTable(const std::string& path, const TableForm& form) {
    CSVParse reader;
    reader.openFile(path);
    Table rows;
    if (reader.lines.size() <= kHeaderLine) return rows;
    TextList columns = DaxUtils::split(reader.lines[kHeaderLine], ";");
    if (form.firstColumn) columns.front() = form.firstColumn;
    for (std::size_t index = kHeaderLine + 1; index < reader.lines.size(); ++index) {
        const std::string_view line = reader.lines[index];
        // A line holding just a line feed counts as blank too, even where the form does not trim.
        if (withoutLineFeed(line).empty() && !form.keepsBlankLines) continue;
        rows.push_back(makeRow(columns, form.trimsLineFeed ? withoutLineFeed(line) : line));
    }
    return rows;
}

TextList readWordList(const std::string& path) {
    CSVParse reader;
    reader.openFileNoJiami(path);
    TextList words;
    for (std::size_t index = 1; index < reader.lines.size(); ++index) {
        const std::string_view word = withoutLineFeed(reader.lines[index]);
        if (!word.empty()) words.emplace_back(word);
    }
    return words;
}
