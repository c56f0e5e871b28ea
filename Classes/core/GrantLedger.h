#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

/// Something that the Java side granted: a purchase, a restore or a gift code.
struct OutsideGrant {
    enum class Kind { Paid, Restored, Redeemed };

    Kind kind = Kind::Paid;
    int product = 0;   ///< The product paid for or restored.
    float price = 0;   ///< What the Java side said a purchase cost.
    int coins = 0;     ///< What a gift code gives.
    std::string id{};  ///< Given once, at random, so that no other grant of any run has it.
};

/// The grants from outside that the save file may not hold yet, kept in a file beside it. A grant is written
/// there, and synced, before it reaches the game, so that one that arrives while nothing can be saved is not
/// lost: it reaches the game at the next start, unless the save holds its id already. The save holds the
/// ids of the grants it has applied that are still in the record, and the record lets go of a grant once a
/// save that holds its id has been written.
class GrantLedger {
public:
    static GrantLedger& shared();
    /// Forgets the record as it is in memory; the next `shared` reads the file and the save store again.
    static void reset();

    GrantLedger();

    /// Gives the grant a new id, and writes it to the record. False, and the grant stays only in memory, if
    /// it cannot be written.
    bool record(OutsideGrant& grant);
    /// Whether a grant could be recorded now, asked without writing: the record was read whole, and could
    /// be replaced. Else `trouble` says why.
    bool couldRecordNow();

    /// The recorded grants that the save store does not hold yet.
    std::vector<OutsideGrant> pending() const;
    bool isEmpty() const { return grants.empty(); }
    /// From now on the save store holds the grant, once it is given the ids by `storeIds`.
    void markApplied(const std::string& id) { applied.insert(id); }

    /// Puts the ids of the applied grants that are still in the record into the save store.
    void storeIds() const;
    /// The save store with the ids of `storeIds` has been written: the grants it holds leave the record.
    void retire();

    /// The name that a record found damaged at this start is kept under beside it, until the player has been
    /// told; nothing if it was not damaged.
    const std::optional<std::string>& damagedRecord() const { return damagedAs; }
    /// The player has been told that the record was damaged: it is let go, and grants are recorded again. One
    /// that could not be kept under a name of its own stays, and is told again at the next start.
    void damageSeen();

    /// Where the record is kept, beside the save file.
    static std::filesystem::path path();
    /// Why grants are not recorded: the record cannot be read, is damaged, or could not be written by the
    /// last write or asked whether it could be; nothing if it is recorded to.
    std::error_code trouble() const { return recordTrouble; }

private:
    /// Reads the record. A damaged one is set aside, and one that cannot be read is left for a later run.
    void read();
    /// Keeps a damaged record's bytes under a name of its own, and holds it in its place until `damageSeen`.
    /// One too large to be read (no bytes) is moved to that name, as a copy of it would take all memory.
    void setAside(const std::optional<std::string>& bytes);
    /// Writes these grants as the record, or removes it if there are none.
    bool write(const std::vector<OutsideGrant>& kept);

    std::vector<OutsideGrant> grants;
    std::set<std::string> applied;
    /// A record that exists but cannot be read is neither written over nor trusted to say which ids the save
    /// may forget.
    bool unreadable = false;
    std::optional<std::string> damagedAs;
    bool keptAside = false;  ///< The damaged record's bytes are kept under `damagedAs`.
    std::error_code recordTrouble;
};
