#pragma once

#include <array>
#include <vector>

/// A place on the link board: column 0 is at the left and row 0 at the top.
struct Cell {
    int x = 0;
    int y = 0;

    bool operator==(const Cell&) const = default;
};

/// The tiles of the link game and the rule for joining two of them. The outer ring of cells is always empty,
/// so a route may run round the tiles. A tile's order counts the inner cells row by row.
class LinkBoard {
public:
    static constexpr int kColumns = 6;
    static constexpr int kRows = 8;
    static constexpr int kOrders = (kColumns - 2) * (kRows - 2);
    static constexpr int kKinds = 11;
    static constexpr int kEmpty = 0;

    /// Takes the kind of each order; cells that the list does not reach stay empty.
    explicit LinkBoard(const std::vector<int>& chessKinds = {});

    /// The cell of an order.
    static Cell transWithOrder(int order);
    /// The kind of the tile in a cell.
    int transWihpoint(Cell cell) const { return chessMap.at(cell.y).at(cell.x); }
    bool checkNull(Cell cell) const { return transWihpoint(cell) == kEmpty; }
    /// Whether a straight, empty line runs between two cells; either end may be left out of the test.
    bool checkLine(Cell from, Cell to, bool skipFrom, bool skipTo) const;
    /// Whether a route of at most two turns joins two cells.
    bool chessCanGroup(Cell a, Cell b) const;
    /// Whether two cells hold tiles of one kind that a route joins.
    bool canClearTwo(Cell a, Cell b) const;
    void clear(Cell cell) { chessMap.at(cell.y).at(cell.x) = kEmpty; }
    /// Whether no tile is left.
    bool checkIsEnd() const;

private:
    bool joinsThrough(Cell a, Cell firstTurn, Cell secondTurn, Cell b) const;

    std::array<std::array<int, kColumns>, kRows> chessMap{};
};
