/*
 * Gathers sparse rows into a table and writes them as lines of text. read() may run over several
 * outlines, adding columns and rows, and lines() then lays out the cells in column order. Cells
 * are matched with columns only at that point, so a row may be read before the line that names its
 * columns.
 */
#include "text/Table.h"

#include <algorithm>

#include "core/Cipher.h"

namespace assetc {

void Table::read(const Outline& outline) {
    // Defaults hold until the next such line, which replaces them whole, and do not carry over to
    // another outline.
    Settings defaults;
    forEachStatement(outline, [&](const Words& words, const Place& place) {
        const auto rest = std::span(words).subspan(1);
        if (words[0] == "columns") {
            for (const std::string& name : rest) {
                if (!hasColumn(name)) columns.push_back(checkedCell(name));
            }
        } else if (words[0] == "defaults") {
            defaults = toSettings(rest);
        } else if (words[0] == "repeated-keys") {
            // This works from here on, so it must come before the first repeated key.
            keysMayRepeat = true;
        } else if (words[0] == "unisex") {
            unisex = true;
        } else {
            Settings cells = defaults;
            // The row's own settings come after the defaults, and addRow() lets the later one win:
            // with a default of 5 and a row giving 8, the cell is 8.
            std::ranges::copy(toSettings(rest), std::back_inserter(cells));
            addRow(words[0], cells, place);
        }
    });
}

void Table::addRow(const std::string& key, const Settings& cells, const Place& place) {
    // Where keys repeat, the index stays on the first row, which is the one that cell() reads.
    const auto [first, isNew] = firstRowOf.try_emplace(checkedCell(key), rows.size());
    if (!isNew && !keysMayRepeat)
        throw Mistake("row {} is already at {}", key, rows[first->second].place.text());
    Row& row = rows.emplace_back(Row{place, key});
    for (const auto& [column, text] : cells) row.cells[column] = checkedCell(text);
}

bool Table::hasColumn(std::string_view name) const {
    return std::ranges::find(columns, name) != columns.end();
}

std::string Table::cell(const std::string& key, const std::string& column) const {
    if (!hasRow(key)) throw Mistake("the table has no row {}", key);
    if (!hasColumn(column)) throw Mistake("the table has no column \"{}\"", column);
    const auto& cells = rows[firstRowOf.at(key)].cells;
    return cells.contains(column) ? cells.at(column) : "";
}

Words Table::lines(const std::string& title) const {
    Words lines = {title, join(columns, ";")};
    for (const Row& row : rows) lines.push_back(at(row.place, [&] { return lineOf(row); }));
    return lines;
}

std::string Table::lineOf(const Row& row) const {
    if (columns.empty()) throw Mistake("the table has no \"columns\" line");
    Words cells(columns.size());
    // The key fills the first column; the check above makes sure that there is one.
    cells[0] = row.key;
    for (const auto& [name, text] : row.cells) {
        if (!hasColumn(name)) throw Mistake("the table has no column \"{}\"", name);
        cells[std::ranges::find(columns, name) - columns.begin()] = text;
    }
    return join(cells, ";");
}

const std::string& checkedCell(const std::string& text) {
    if (text.find_first_of(";\r\n") != kNowhere)
        throw Mistake("\";\" and line breaks cannot stand in \"{}\"", text);
    return text;
}

std::string tableFile(const Words& lines) {
    return rc4_base64_encrypt(tableKey(), join(lines, "\r\n"));
}

std::string tablePath(std::string_view name) {
    return fmt::format("ios_en/csv/{}.csv", name);
}

}  // namespace assetc
