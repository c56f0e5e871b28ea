/*
 * Keeps the tile kinds in a grid and decides which pairs may be cleared. canClearTwo compares two
 * cells and leaves the geometry to chessCanGroup, which tries a straight line, then one turn, then
 * two. Its routes are made of checkLine legs.
 */
#include "minigames/link/LinkBoard.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace {

constexpr int kTilesInRow = LinkBoard::kColumns - 2;

int stepTowards(int from, int to) {
    return std::clamp(to - from, -1, 1);
}

}  // namespace

LinkBoard::LinkBoard(const std::vector<int>& chessKinds) {
    for (int order = 0; order < kOrders && order < std::ssize(chessKinds); ++order) {
        const Cell cell = transWithOrder(order);
        chessMap[cell.y][cell.x] = chessKinds[order];
    }
}

Cell LinkBoard::transWithOrder(int order) {
    // Order 5 lands at x = 1 + 5 % 4 = 2 and y = 1 + 5 / 4 = 2; the added 1 skips the empty ring.
    return {1 + order % kTilesInRow, 1 + order / kTilesInRow};
}

bool LinkBoard::checkLine(Cell from, Cell to, bool skipFrom, bool skipTo) const {
    // A leg of no length passes, which lets a one-turn route give the same corner twice.
    if (from == to) return true;
    if (from.x != to.x && from.y != to.y) return false;
    if (!skipFrom && !checkNull(from)) return false;

    const Cell step{stepTowards(from.x, to.x), stepTowards(from.y, to.y)};
    for (Cell cell{from.x + step.x, from.y + step.y}; cell != to; cell = {cell.x + step.x, cell.y + step.y}) {
        if (!checkNull(cell)) return false;
    }
    return skipTo || checkNull(to);
}

bool LinkBoard::joinsThrough(Cell a, Cell firstTurn, Cell secondTurn, Cell b) const {
    // The ends hold tiles and are skipped, but both turns must be empty.
    return checkLine(a, firstTurn, true, false) && checkLine(firstTurn, secondTurn, false, false) &&
           checkLine(secondTurn, b, false, true);
}

bool LinkBoard::chessCanGroup(Cell a, Cell b) const {
    if (checkLine(a, b, true, true)) return true;

    engine::logDebug("p1:{{{},{}}},p2:{{{},{}}}", a.x, b.y, b.x, a.y);
    for (const Cell corner : {Cell{a.x, b.y}, Cell{b.x, a.y}}) {
        if (joinsThrough(a, corner, corner, b)) return true;
    }
    // Rows 0 and 7 are tried too, so a route can use the outer ring.
    for (int y = 0; y < kRows; ++y) {
        if (joinsThrough(a, {a.x, y}, {b.x, y}, b)) return true;
    }
    for (int x = 0; x < kColumns; ++x) {
        if (joinsThrough(a, {x, a.y}, {x, b.y}, b)) return true;
    }
    return false;
}

bool LinkBoard::canClearTwo(Cell a, Cell b) const {
    // The empty test keeps two cleared cells, whose kinds are equal, from counting as a pair.
    return a != b && !checkNull(a) && transWihpoint(a) == transWihpoint(b) && chessCanGroup(a, b);
}

bool LinkBoard::checkIsEnd() const {
    return chessMap == LinkBoard().chessMap;
}
