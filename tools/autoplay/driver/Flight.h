#pragma once

#include <functional>
#include <string>

#include "driver/Driver.h"
#include "driver/Recipe.h"

/// Plays on from wherever the game stands, by a recipe: it answers events and message boxes itself, and
/// leaves each screen to its `Pilot`.
class Flight {
public:
    Flight(Driver& driver, Recipe recipe = {}) : driver(driver), recipe(std::move(recipe)) {}

    /// Throws `Stuck` if the game stays in one place for too long.
    void flyUntil(const std::function<bool()>& arrived);

    /// Plays until the hub is at rest `months` months on, or until the title follows the ending.
    void playMonths(int months);
    void playToEnd();

    /// Whether the hub is in front with nothing open or about to open.
    bool isHubAtRest();

    Driver& driver;
    const Recipe recipe;
    /// The ending that was played; 0 before.
    int ending = 0;
    /// The event answered last, which a follow-up choice belongs to.
    int lastEvent = 0;
    int visits = 0;

private:
    void makeMove();
};

/// Knows one screen. Define one at file level for each; `move` makes a move towards the end of the game, or
/// none if it is not the time, and is called a few times a second while the screen runs and no event is in
/// front.
class Pilot {
public:
    using Move = std::function<void(Driver&, Flight&)>;

    Pilot(const std::string& screen, Move move);

    /// A move that taps the first of these buttons that can be reached.
    static Move tapping(std::vector<std::string> pictures);
};
