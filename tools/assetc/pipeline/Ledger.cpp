/*
 * Keeps for each output a stamp hashed from its recipe and its ingredients' fingerprints, and
 * calls the output current while working the stamp out anew gives the same value. Entries are read
 * once, on construction, and reach the disk only through `save`.
 */
#include "pipeline/Ledger.h"

#include "pipeline/Cache.h"

namespace assetc {

// One line an output: its path, its stamp and its ingredients, parted by tabs.
constexpr char kLedgerFile[] = ".ledger";

Ledger::Ledger(fs::path resources, Fingerprint fingerprint)
    : resources(std::move(resources)), fingerprint(std::move(fingerprint)) {
    if (!fs::exists(this->resources / kLedgerFile)) return;
    for (const std::string& line : split(readFile(this->resources / kLedgerFile), '\n')) {
        const Words cells = split(line, '\t');
        // An empty line ends here, and `begin() + 2` below stays within the cells.
        if (cells.size() < 2) continue;
        entries[cells[0]] = {std::strtoull(cells[1].c_str(), nullptr, 10), {cells.begin() + 2, cells.end()}};
    }
}

bool Ledger::isCurrent(const std::string& path, Hash recipe) const {
    const std::scoped_lock lock(mutex);
    const auto found = entries.find(path);
    // The ingredients are those noted at the last making, but fingerprinted as they are now.
    return found != entries.end() && found->second.stamp == stampOf(recipe, found->second.ingredients) &&
           fs::exists(resources / path);
}

void Ledger::record(const std::string& path, Hash recipe, Ingredients ingredients) {
    // Worked out before the lock, so that threads do not wait for each other's fingerprints, and
    // before the ingredients are moved away.
    const Hash stamp = stampOf(recipe, ingredients);
    const std::scoped_lock lock(mutex);
    entries[path] = {stamp, std::move(ingredients)};
}

void Ledger::removeAllBut(const Plan& plan) {
    const std::scoped_lock lock(mutex);
    std::erase_if(entries, [&](const auto& entry) {
        if (plan.outputs().contains(entry.first)) return false;
        fs::remove(resources / entry.first);
        return true;
    });
}

void Ledger::save() const {
    const std::scoped_lock lock(mutex);
    std::string text;
    for (const auto& [path, entry] : entries) {
        text += fmt::format("{}\t{}", path, entry.stamp);
        for (const std::string& ingredient : entry.ingredients) text += '\t' + ingredient;
        text += '\n';
    }
    writeFile(resources / kLedgerFile, text);
}

Hash Ledger::stampOf(Hash recipe, const Ingredients& ingredients) const {
    Hash stamp = hashOf(kCompilerVersion, recipe);
    // Each step hashes in the stamp so far, so order matters; the set is sorted, which gives equal
    // ingredients equal stamps.
    for (const std::string& ingredient : ingredients)
        stamp = hashOf(ingredient, stamp ^ fingerprint(ingredient));
    return stamp;
}

}  // namespace assetc
