#pragma once

#include <map>

#include "source/Outline.h"

namespace assetc {

/// One data table as one child sees it, gathered from sparse rows in any number of files.
class Table {
public:
    void read(const Outline& outline);
    void addRow(const std::string& key, const Settings& cells, const Place& place);

    bool hasColumn(std::string_view name) const;
    bool hasRow(const std::string& key) const { return firstRowOf.contains(key); }
    bool isUnisex() const { return unisex; }

    /// A cell's text; empty where the row gives nothing.
    std::string cell(const std::string& key, const std::string& column) const;

    /// The title, the header and the rows, with columns parted by ";".
    Words lines(const std::string& title) const;

private:
    struct Row {
        Place place;
        std::string key;
        std::map<std::string, std::string> cells;
    };

    std::string lineOf(const Row& row) const;

    Words columns;
    std::vector<Row> rows;
    std::map<std::string, std::size_t> firstRowOf;
    bool keysMayRepeat = false;
    bool unisex = false;
};

/// Refuses a text that would break the columns or the lines of a table file.
const std::string& checkedCell(const std::string& text);

/// The bytes of a table file: lines parted by CR LF, enciphered.
std::string tableFile(const Words& lines);

/// Where the table or script of that name goes.
std::string tablePath(std::string_view name);

}  // namespace assetc
