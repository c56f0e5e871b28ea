/*
 * Compiles the scripts below a folder twice, once for a daughter and once for a son, and plans the
 * resulting files. Each pass gathers lines under their event headings, expands them for the child
 * and compiles each heading's block into rows kept by event id. The daughters' pass must end
 * first, because the sons' rows are compared with its result.
 */
#include "text/Scripts.h"

#include <algorithm>

#include "text/EventCompiler.h"

namespace assetc {
namespace {

struct Event {
    Place place;
    Words rows;
};
using Events = std::map<int, Event>;

bool isHeading(const Line& line) {
    return firstWord(unmarked(line.text)) == "event";
}

bool holdsHeading(const Line& line) {
    return isHeading(line) || std::ranges::any_of(line.block, holdsHeading);
}

/// Makes the lines after each "event" its block, as if they had been indented. A `let` just before the next
/// event stays outside, being meant for that one.
Outline gathered(const Outline& lines) {
    Outline result;
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        // The search starts at the line itself, so a line other than a `let` finds itself. After
        // `event 5`, a run of lets stays outside if `event 6` follows, but joins event 5 if the
        // file ends there.
        const auto next =
            std::find_if(line, lines.end(), [](const Line& later) { return firstWord(later.text) != "let"; });
        const bool standsOutside = next != lines.end() && holdsHeading(*next);
        if (!standsOutside && !result.empty() && isHeading(result.back())) {
            result.back().block.push_back(*line);
        } else {
            // Headings may stand inside another line's block, so that is gathered too.
            result.push_back({line->place, line->text, gathered(line->block)});
        }
    }
    return result;
}

void addEvent(const Line& heading, const Cast& cast, Tables& tables, Events& events) {
    if (!isHeading(heading)) throw Mistake("this line belongs to no event");
    const int id = toInteger(afterFirstWord(heading.text));
    if (events.contains(id)) throw Mistake("event {} is already at {}", id, events.at(id).place.text());
    // The id is entered only after compile() returns, so an event that throws leaves it free.
    events.emplace(id, Event{heading.place, EventCompiler(cast, tables).compile(heading.block)});
}

Events eventsFor(Child child, const fs::path& folder, Tables& tables, Plan& plan) {
    Events events;
    const std::vector<fs::path> files = filesBelow(folder, ".script");
    // A folder without scripts needs no cast.txt.
    if (files.empty()) return events;
    const Cast cast(expand(readOutline(folder / "cast.txt"), child));
    for (const fs::path& file : files) {
        plan.attempt([&] {
            for (const Line& heading : expand(gathered(readOutline(file)), child, tables.rewardReader())) {
                plan.attempt([&] { at(heading.place, [&] { addEvent(heading, cast, tables, events); }); });
            }
        });
    }
    return events;
}

}  // namespace

void planScripts(const fs::path& folder, Tables& tables, Plan& plan) {
    const Events daughters = eventsFor(Child::Girl, folder, tables, plan);
    for (const auto& [id, event] : daughters)
        plan.addFile(tablePath(std::to_string(id)), event.place, tableFile(event.rows));

    for (const auto& [id, event] : eventsFor(Child::Boy, folder, tables, plan)) {
        const std::string path = tablePath(std::to_string(id));
        // A son's event takes the plain path if no daughter has it, the boy form if its rows
        // differ from hers, and no file if they are equal.
        const auto hers = daughters.find(id);
        if (hers == daughters.end())
            plan.addFile(path, event.place, tableFile(event.rows));
        else if (hers->second.rows != event.rows)
            plan.addFile(boyForm(path), event.place, tableFile(event.rows));
    }
}

}  // namespace assetc
