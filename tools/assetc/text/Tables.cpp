/*
 * Reads table files into a girl's and a boy's form, adds the rewards that scripts ask for, and
 * plans the output files. The reward table must be among the files before a reward can be allotted
 * or read. addOutputs() must come after the last allotted reward, since it writes the rows as they
 * stand then.
 */
#include "text/Tables.h"

#include <algorithm>

namespace assetc {
namespace {

constexpr char kRewardTable[] = "reward";
constexpr int kFirstScriptReward = 500;
constexpr int kLastScriptReward = 997;

std::string wordList(const fs::path& file) {
    // The game skips the first line, as in every table.
    Words words{file.stem().string()};
    for (const Line& line : readOutline(file)) words.push_back(line.text);
    return join(words, "\r\n");
}

}  // namespace

Tables::Tables(const fs::path& folder, Plan& plan) : folder(folder) {
    for (const fs::path& file : filesBelow(folder, ".table")) {
        // The first part of the path names the table, so `reward.table` and `reward/extra.table`
        // feed the same one. It keeps the place of whichever is read first.
        const std::string name = file.lexically_relative(folder).begin()->stem();
        Forms& forms = byName.try_emplace(name, Forms{{file}}).first->second;
        plan.attempt([&] {
            const Outline outline = readOutline(file);
            forms.girl.read(expand(outline, Child::Girl));
            forms.boy.read(expand(outline, Child::Boy));
        });
    }
}

std::string Tables::allotReward(Settings changes, const Place& place) {
    for (const auto& [column, amount] : changes) {
        if (!rewards().hasColumn(column)) throw Mistake("a reward cannot change \"{}\"", column);
        // The result is dropped: the call is there to refuse a bound that is no integer, and `1|3`
        // has two to check.
        for (const std::string& bound : split(amount, '|')) toInteger(bound);
    }
    // Sorting makes a map key that does not depend on the order in which the changes were written.
    std::ranges::sort(changes);
    if (allotted.contains(changes)) return allotted.at(changes);

    // Numbers run from 500 to 997, which gives room for 498 different rewards.
    const int number = kFirstScriptReward + int(allotted.size());
    if (number > kLastScriptReward)
        throw Mistake("the scripts hold more different rewards than the table has room for");
    const std::string id = std::to_string(number);
    Forms& forms = byName.at(kRewardTable);
    // Both forms get the row, so that an id means the same reward for either child.
    forms.girl.addRow(id, changes, place);
    forms.boy.addRow(id, changes, place);
    return allotted[changes] = id;
}

bool Tables::hasReward(const std::string& id) const {
    return rewards().hasRow(id);
}

Values::RewardReader Tables::rewardReader() const {
    // The table is looked up at each call, so rows added after the reader was made are found too.
    return [this](const std::string& row, const std::string& column) {
        if (!hasReward(row)) throw Mistake("there is no reward row {}", row);
        const std::string text = rewards().cell(row, column);
        return text.empty() ? "0" : text;
    };
}

void Tables::addOutputs(Plan& plan) const {
    for (const auto& entry : byName) {
        plan.attempt([&] {
            const auto& [name, forms] = entry;
            // Both forms are laid out before a file is planned, so a mistake in either leaves the
            // table without files.
            const Words girl = forms.girl.lines(name);
            const Words boy = forms.boy.lines(name);
            if (forms.girl.isUnisex() && girl != boy) {
                throw SourceError(forms.place,
                                  "this table is unisex, but has rows that follow the child's sex");
            }
            plan.addFile(tablePath(name), forms.place, tableFile(girl));
            if (!forms.girl.isUnisex()) plan.addFile(boyForm(tablePath(name)), forms.place, tableFile(boy));
        });
    }
    for (const fs::path& file : filesBelow(folder, ".words")) {
        plan.attempt([&] { plan.addFile(tablePath(file.stem().string()), {file}, wordList(file)); });
    }
}

const Table& Tables::rewards() const {
    if (!byName.contains(kRewardTable)) throw Mistake("there is no reward table");
    return byName.at(kRewardTable).girl;
}

}  // namespace assetc
