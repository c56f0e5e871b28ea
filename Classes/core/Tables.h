#pragma once

#include <string>

#include "core/TextDict.h"
#include "core/TextList.h"

/// How the lines of a data table become rows. Line 0 is a comment and line 1 names the columns.
struct TableForm {
    /// The name of the first column, whatever the header says; null keeps the header's.
    const char* firstColumn = nullptr;
    /// Takes the line feed off the front of each row's first value.
    bool trimsLineFeed = false;
    /// A blank line, like the one after the last line end, is a row with only a first column.
    bool keepsBlankLines = false;
};

/// The rows of an enciphered table, in file order; none if it cannot be read.
Table readTable(const std::string& path, const TableForm& form);

/// The words of a plain list, one a line after a comment line.
TextList readWordList(const std::string& path);
