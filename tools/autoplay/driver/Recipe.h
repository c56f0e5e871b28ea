#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/Player.h"

/// The activities of a month's four weeks.
using MonthPlan = std::array<int, kWeeksPerMonth>;

/// How the test player raises the child.
struct Recipe {
    /// The ending that this leads to; 0 if it aims at none.
    int ending = 0;
    bool boy = false;
    bool mother = false;
    /// Pays the doctor rather than resting.
    bool hospital = false;
    /// From each year on, the plans that the months go through in turn.
    std::map<int, std::vector<MonthPlan>> plans = {{1, {{1, 33, 35, 45}}}};
    /// From each year on, the places that the outings go through in turn.
    std::map<int, std::vector<int>> places = {{1, {3, 5, 7, 2, 4, 6, 19}}};
    /// Event to the answer picked in it or after it, from 0. Elsewhere the first is picked.
    std::map<int, int> choices;
    /// Products bought on the title, before the game begins.
    std::vector<int> purchases;

    const MonthPlan& planFor(int year, int month) const;
    /// The place of the `visit`th visit, from 0.
    int placeFor(int year, int visit) const;
    int choiceFor(int event) const;
};

/// Reads "A,B,C,D". Throws `std::runtime_error` if the text is no plan.
MonthPlan parsePlan(const std::string& text);

/// An ending's recipe from recipes.txt. Throws `std::runtime_error` if there is none or the file is wrong.
Recipe recipeFor(int ending);
