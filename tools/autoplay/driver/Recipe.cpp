/*
 * Reads recipes from a text file and answers what to do in a given year, month, visit or event.
 * `recipeFor` starts from the defaults and applies the lines that stand under an `ending` line
 * naming the wanted ending, until the next `ending` line; several such blocks add up. Plans and
 * places are kept by starting year and gone through in turn, beginning again after the last.
 */
#include "driver/Recipe.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "core/DaxUtils.h"
#include "core/Prelude.h"

namespace {

constexpr int kFirstBoyEnding = 731;

/// What holds in `year`: the entry of the latest year that is not after it.
template <class Entry>
const Entry& inForce(const std::map<int, Entry>& byYear, int year) {
    // With entries for years 1 and 3, year 2 gets the first and year 7 the second. There must be
    // an entry for year 1, which the defaults provide and `apply` never removes.
    return std::prev(byYear.upper_bound(std::max(year, 1)))->second;
}

template <class Item>
const Item& inTurn(const std::vector<Item>& items, int turn) {
    // Of 7 items, turn 9 gives index 2. The list must not be empty, which `remaining` sees to for
    // lists from the file.
    return items[static_cast<std::size_t>(turn) % items.size()];
}

template <class Word>
std::vector<Word> remaining(std::istream& words) {
    std::vector<Word> all{std::istream_iterator<Word>(words), {}};
    // Reading stops at the first word that does not fit, and only a clean list reaches the end: "1
    // 2 x" is refused.
    if (all.empty() || !words.eof()) throw std::runtime_error("a list of numbers is expected");
    return all;
}

int nextNumber(std::istream& words) {
    int number = 0;
    if (!(words >> number) || number < 1) throw std::runtime_error("a number from 1 is expected");
    return number;
}

void apply(Recipe& recipe, const std::string& keyword, std::istream& words) {
    if (keyword == "plan") {
        std::vector<MonthPlan>& plans = recipe.plans[nextNumber(words)];
        // The year's plans are replaced, the default ones of year 1 included; other years keep
        // theirs.
        plans.clear();
        std::ranges::transform(remaining<std::string>(words), std::back_inserter(plans), parsePlan);
    } else if (keyword == "places") {
        // Read in a statement of its own because an assignment evaluates its right side first, so
        // the list would swallow the year.
        const int year = nextNumber(words);
        recipe.places[year] = remaining<int>(words);
    } else if (keyword == "choose") {
        const int event = nextNumber(words);
        // The file counts answers from 1: `choose 40 2` stores 1 for event 40.
        recipe.choices[event] = nextNumber(words) - 1;
    } else if (keyword == "buy") {
        recipe.purchases = remaining<int>(words);
    } else if (keyword == "mother") {
        recipe.mother = true;
    } else if (keyword == "hospital") {
        recipe.hospital = true;
    } else {
        throw std::runtime_error(fmt::format("\"{}\" is not a known word", keyword));
    }
}

}  // namespace

const MonthPlan& Recipe::planFor(int year, int month) const {
    // Months count from 1: with three plans, month 5 gives index 4 % 3 = 1, the second plan.
    return inTurn(inForce(plans, year), std::max(month, 1) - 1);
}

int Recipe::placeFor(int year, int visit) const {
    return inTurn(inForce(places, year), visit);
}

int Recipe::choiceFor(int event) const {
    const auto choice = choices.find(event);
    return choice == choices.end() ? 0 : choice->second;
}

MonthPlan parsePlan(const std::string& text) {
    const TextList weeks = DaxUtils::split(text, ",");
    MonthPlan plan{};
    for (int week = 0; week < kWeeksPerMonth; ++week) plan[week] = weeks.integer(week);
    if (weeks.size() != plan.size() || std::ranges::min(plan) < 1) {
        throw std::runtime_error(fmt::format("\"{}\" is not four activity ids", text));
    }
    return plan;
}

Recipe recipeFor(int ending) {
    Recipe recipe{.boy = ending >= kFirstBoyEnding};
    std::ifstream file(RECIPE_FILE);
    bool wanted = false;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string keyword;
        if (!(words >> keyword)) continue;
        try {
            if (keyword == "ending") {
                wanted = std::ranges::count(remaining<int>(words), ending) > 0;
                if (wanted) recipe.ending = ending;
            } else if (wanted) {
                // Lines under other endings are skipped unread, so a mistake there goes
                // unreported.
                apply(recipe, keyword, words);
            }
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", RECIPE_FILE, number, error.what()));
        }
    }
    // A file that cannot be opened yields no lines and ends up here too.
    if (recipe.ending == 0) throw std::runtime_error(fmt::format("{} has no ending {}", RECIPE_FILE, ending));
    return recipe;
}
