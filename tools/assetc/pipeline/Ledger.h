#pragma once

#include "pipeline/Plan.h"
#include "source/Files.h"

namespace assetc {

/// The record, kept among the resources, of what each output was last made from. Any thread may use it.
class Ledger {
public:
    /// Gives a hash of an ingredient as it is now.
    using Fingerprint = std::function<Hash(const std::string& ingredient)>;

    Ledger(fs::path resources, Fingerprint fingerprint);

    bool isCurrent(const std::string& path, Hash recipe) const;
    void record(const std::string& path, Hash recipe, Ingredients ingredients);

    /// Deletes the files that were made once and are no longer planned. Other files are left alone.
    void removeAllBut(const Plan& plan);
    void save() const;

private:
    struct Entry {
        Hash stamp = 0;
        Ingredients ingredients;
    };

    Hash stampOf(Hash recipe, const Ingredients& ingredients) const;

    fs::path resources;
    Fingerprint fingerprint;
    std::map<std::string, Entry> entries;
    mutable std::mutex mutex;
};

}  // namespace assetc
