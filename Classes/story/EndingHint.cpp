/*
 * Turns the filled columns of an ending's row into lines for the album. Columns with an attribute
 * name become short comparisons, a few others get a sentence, and the rest are left out.
 */
#include "story/EndingHint.h"

#include <algorithm>
#include <cmath>

#include "core/KaPoint.h"
#include "core/Numbers.h"
#include "core/Resources.h"

namespace {

constexpr int kSecretEndings[] = {701, 702, 703, 705, 709, 715, 716, 725, 726, 727, 730,
                                  731, 732, 733, 734, 744, 745, 746, 747, 752, 760};

std::string attributeLine(const std::string& name, int bound) {
    // The sign of the bound becomes the direction: 40 is worded as ">40" and -30 as "<30".
    return fmt::format("{}{}{}", name, bound > 0 ? '>' : '<', saturatingAbs(bound));
}

std::string friendLine(const TextDict& row) {
    const Value& names = propertyList(KaPoint::LP("data/charactername.plist"));
    // Two points of love make one heart, and a half is rounded up: 5 points give 2.5, shown as 3.
    const int hearts = truncateToInt(std::ceil(row.integer("love") / 2.0));
    return fmt::format("{} more than {} love", names[row.text("npc")].text(), hearts);
}

std::string activityLine(const TextDict& row) {
    const Value& names = propertyList(KaPoint::LP("data/classname.plist"));
    // Activities count from 1 in the row but from 0 in the list, so class 1 reads the first name.
    const int index = saturatingSubtract(row.integer("class"), 1);
    return fmt::format("{} more than {} times", names.at(index).text(), row.integer("times"));
}

/// Empty for a column that is not worded.
std::string otherLine(const TextDict& row, const std::string& column) {
    if (column == "npc") return friendLine(row);
    if (column == "class") return activityLine(row);
    if (column == "azel") return "Vodu Rurevaz";
    if (column == "packa") return "Zuz Evezozud Izedo dur Ozivarez Ezizido";
    if (column == "packb") return "Zezuzud Azevedu";
    return {};
}

}  // namespace

bool isSecretEnding(int ending) {
    return std::ranges::count(kSecretEndings, ending) > 0;
}

EndingHint wordConditions(const TextDict& row) {
    const TextDict names = attributeNames();
    EndingHint hint;
    for (const auto& [column, text] : row) {
        if (text.empty()) continue;
        if (names.contains(column)) {
            // Amounts such as "love" and "times" yield no line here, because friendLine and
            // activityLine have already worked them in.
            hint.attributes.push_back(attributeLine(names.text(column), toInt(text)));
        } else if (const std::string line = otherLine(row, column); !line.empty()) {
            hint.others.push_back(line);
        }
    }
    return hint;
}
