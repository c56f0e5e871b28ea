/*
 * Fills a Plan with the outputs that the asset folders ask for, then makes those that the ledger
 * does not call current. Planning comes first; the making then runs on up to `options.jobs`
 * threads, which read the finished plan and write to its error list and the ledger. Errors of both
 * phases pass through `Plan::attempt` into the report. The contact sheet draws from the same
 * Studio but uses neither ledger nor cache.
 */
#include "pipeline/Compiler.h"

#include "Configured.h"
#include "pictures/Pictures.h"
#include "pipeline/Ledger.h"
#include "pipeline/Parallel.h"
#include "sound/Tune.h"
#include "text/Data.h"
#include "text/Scripts.h"

namespace assetc {
namespace {

bool isWanted(const Options& options, const std::string& name) {
    return options.only.empty() || matchesAny(options.only, name);
}

void planSounds(const fs::path& folder, const Cache& cache, Plan& plan) {
    constexpr long kEffortPerLetter = 10000;
    for (const fs::path& file : filesBelow(folder, ".abc")) {
        // One attempt a file: an error drops the tunes of this file that are not yet added, and
        // the next file still gets its turn.
        plan.attempt([&] {
            for (const Tune& tune : readTunes(file)) {
                const Hash recipe = hashOf(tune.abc);
                // The tune is copied because this runs long after the loop has ended. The cache is
                // only referred to, so it must live until the outputs are made.
                const auto make = [tune, recipe, &cache](Ingredients&) {
                    return cache.fetch(recipe, [&] { return tune.perform().mp3(); });
                };
                plan.add(fmt::format("music/music_{}.mp3", tune.number),
                         {tune.place, recipe, make, long(tune.abc.size()) * kEffortPerLetter});
            }
        });
    }
}

void planFonts(Plan& plan) {
    for (const fs::path font : configured::kFonts) {
        plan.add("fonts" / font.filename(),
                 {{font}, hashOf(font.string()), [font](Ingredients&) { return readFile(font); }});
    }
}

/// The paths that need making, longest job first.
Words outdated(const Plan& plan, const Ledger& ledger, const Options& options) {
    Words paths;
    for (const auto& [path, output] : plan.outputs()) {
        if (isWanted(options, path) && !ledger.isCurrent(path, output.recipe)) paths.push_back(path);
    }
    // Threads take the paths in this order. A long job started last would keep one thread busy
    // while the others had run out of work.
    std::ranges::sort(paths, std::greater(),
                      [&](const std::string& path) { return plan.outputs().at(path).effort; });
    return paths;
}

int makeOutputs(Plan& plan, Ledger& ledger, const Options& options) {
    const Words paths = outdated(plan, ledger, options);
    // Struck off first: an interrupted run must not leave a new file under an old stamp.
    for (const std::string& path : paths) ledger.record(path, 0, {});
    // The strikes must be on disk before the first file is written, as the entries in memory are
    // lost with the process.
    if (!paths.empty()) ledger.save();

    std::atomic<int> made = 0;
    inParallel(paths.size(), options.jobs, [&](std::size_t i) {
        const Output& output = plan.outputs().at(paths[i]);
        made += plan.attempt([&] {
            Ingredients ingredients;
            at(output.place, [&] { writeFile(options.resources / paths[i], output.make(ingredients)); });
            // Reached only after `make` has filled the ingredients and the file is written. After
            // a failure the struck entry stays, so the next run tries this output again.
            ledger.record(paths[i], output.recipe, std::move(ingredients));
        });
    });
    return made;
}

}  // namespace

Report compile(const Options& options) {
    Plan plan;
    const Cache cache(options.cache);
    Tables tables(options.assets / "tables", plan);
    const Studio studio(options.assets / "art", tables.rewardReader(), plan);
    planPictures(studio, cache, plan);
    planData(options.assets / "data", tables.rewardReader(), plan);
    plan.attempt([&] { planScripts(options.assets / "story", tables, plan); });
    tables.addOutputs(plan);
    planSounds(options.assets / "sound", cache, plan);
    planFonts(plan);

    // Worker threads call this through `record`, which does so outside the ledger's lock, so
    // fingerprints must bear being taken in parallel.
    Ledger ledger(options.resources, [&](const std::string& name) { return studio.fingerprint(name); });
    // A source with an error may have planned nothing, and its earlier files would then look
    // unwanted and be deleted.
    if (plan.errors().empty()) ledger.removeAllBut(plan);
    const int made = makeOutputs(plan, ledger, options);
    ledger.save();
    return {made, plan.errors()};
}

Report writeContactSheet(const Options& options, const fs::path& file, const ContactStyle& style) {
    Plan plan;
    const Tables tables(options.assets / "tables", plan);
    const Studio studio(options.assets / "art", tables.rewardReader(), plan);
    std::vector<Picture> pictures = studio.pictures();
    std::erase_if(pictures, [&](const Picture& picture) { return !isWanted(options, picture.fullName()); });
    plan.attempt([&] {
        if (pictures.empty()) throw Mistake("no picture matches {}", join(options.only, " "));
        ContactSheet sheet(pictures, style);
        // Each picture has its own attempt, because an exception that leaves a thread ends the
        // program. A picture that fails is noted and the sheet is still written.
        inParallel(pictures.size(), options.jobs,
                   [&](std::size_t i) { plan.attempt([&] { sheet.draw(i, studio); }); });
        writeFile(file, sheet.image().png());
    });
    // Counts the pictures chosen, including those that failed to draw.
    return {int(pictures.size()), plan.errors()};
}

}  // namespace assetc
