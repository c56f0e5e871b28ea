#include "core/GrantLedger.h"

#include <json-c/json.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <random>

#include "core/Cipher.h"
#include "core/ContentCheck.h"
#include "core/Prelude.h"
#include "core/ZelUserDefault.h"
#include "engine/data/Files.h"

namespace fs = std::filesystem;

namespace {

/// Beside the save file, under its name and this ending.
constexpr char kRecordSuffix[] = ".grants";
/// The save's key for the ids of the grants that it holds.
constexpr char kIdsKey[] = "grantIds";
constexpr char kGrantsKey[] = "grants";

/// The word that the record writes for a kind of grant.
struct KindName {
    OutsideGrant::Kind kind;
    const char* name;
};
constexpr std::array<KindName, 3> kKindNames{{{OutsideGrant::Kind::Paid, "paid"},
                                              {OutsideGrant::Kind::Restored, "restored"},
                                              {OutsideGrant::Kind::Redeemed, "redeemed"}}};

std::unique_ptr<GrantLedger> sharedLedger;

/// What is wrong with a record that was read whole but does not decode, as the player is told it.
enum class Damage { KeptUntilSeen = 1, NotSetAside };

/// Words for a damaged record, which no error of the system says.
class DamageCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "damaged record"; }
    std::string message(int value) const override {
        return static_cast<Damage>(value) == Damage::NotSetAside
                   ? "it is damaged, and cannot be set aside"
                   : "it is damaged, and is kept as it is until you close the notice of it";
    }
};

std::error_code damage(Damage what) {
    static const DamageCategory category;
    return {static_cast<int>(what), category};
}

/// Lets go of a JSON node, which its library counts the holders of.
struct Release {
    void operator()(json_object* node) const { json_object_put(node); }
};
using Json = std::unique_ptr<json_object, Release>;

/// Sixteen hex digits at random: a counter would start again in a run that cannot read the save.
std::string newId() {
    std::random_device source;
    const unsigned high = source();
    const unsigned low = source();
    return fmt::format("{:08x}{:08x}", high, low);
}

const char* nameOf(OutsideGrant::Kind kind) {
    for (const auto& [known, name] : kKindNames) {
        if (known == kind) return name;
    }
    return "";
}

std::optional<OutsideGrant::Kind> kindNamed(std::string_view name) {
    for (const auto& [kind, known] : kKindNames) {
        if (known == name) return kind;
    }
    return std::nullopt;
}

json_object* member(json_object* entry, const char* key) {
    return json_object_object_get(entry, key);
}

/// Whether a grant is one that could have arrived: a gift code gives some coins, and a price is a number not
/// below 0, as `Purchases` takes them.
bool couldHaveArrived(const OutsideGrant& grant) {
    if (grant.kind == OutsideGrant::Kind::Redeemed) return grant.coins > 0;
    return std::isfinite(grant.price) && grant.price >= 0;
}

/// The grant an entry of the record describes; nothing if it is not one.
std::optional<OutsideGrant> grantIn(json_object* entry) {
    if (!json_object_is_type(entry, json_type_object)) return std::nullopt;
    json_object* id = member(entry, "id");
    json_object* kind = member(entry, "kind");
    if (!json_object_is_type(id, json_type_string) || !json_object_is_type(kind, json_type_string))
        return std::nullopt;
    const std::optional<OutsideGrant::Kind> known = kindNamed(json_object_get_string(kind));
    if (!known) return std::nullopt;
    OutsideGrant grant{.kind = *known,
                       .product = json_object_get_int(member(entry, "product")),
                       .price = static_cast<float>(json_object_get_double(member(entry, "price"))),
                       .coins = json_object_get_int(member(entry, "coins")),
                       .id = json_object_get_string(id)};
    return couldHaveArrived(grant) ? std::optional(std::move(grant)) : std::nullopt;
}

json_object* entryOf(const OutsideGrant& grant) {
    json_object* entry = json_object_new_object();
    json_object_object_add(entry, "id", json_object_new_string(grant.id.c_str()));
    json_object_object_add(entry, "kind", json_object_new_string(nameOf(grant.kind)));
    json_object_object_add(entry, "product", json_object_new_int(grant.product));
    json_object_object_add(entry, "price", json_object_new_double(grant.price));
    json_object_object_add(entry, "coins", json_object_new_int(grant.coins));
    addCheck(entry);  // Each entry on its own, so that damage to one leaves the others whole.
    return entry;
}

/// The record's bytes: enciphered as the save is, so that it is no easier to edit.
std::string encode(const std::vector<OutsideGrant>& grants) {
    const Json document(json_object_new_object());
    json_object* list = json_object_new_array();
    for (const OutsideGrant& grant : grants) json_object_array_add(list, entryOf(grant));
    json_object_object_add(document.get(), kGrantsKey, list);
    return rc4_base64_encrypt(saveKey(),
                              json_object_to_json_string_ext(document.get(), JSON_C_TO_STRING_PLAIN));
}

/// How each entry of the record begins, as `entryOf` writes it.
constexpr std::string_view kEntryStart = R"({"id":)";

/// The entries that carry a check, found one by one in a record whose list does not parse: each runs from
/// its start to the first brace that closes it, so damage to the list or to one entry leaves the others.
Json salvagedEntries(const std::string& text) {
    Json list(json_object_new_array());
    std::size_t end = 0;
    for (std::size_t start = text.find(kEntryStart); start != std::string::npos;
         start = text.find(kEntryStart, start + 1)) {
        // A brace found for an earlier start is the first after this one too, so the text is read once.
        if (end < start) end = text.find('}', start);
        if (end == std::string::npos) break;
        Json entry(json_tokener_parse(text.substr(start, end + 1 - start).c_str()));
        if (json_object_is_type(entry.get(), json_type_object) && takeCheck(entry.get()) == Checked::Whole) {
            addCheck(entry.get());  // Taken again, as the entries of a whole list are, where they are read.
            json_object_array_add(list.get(), entry.release());
        }
    }
    return list;
}

/// How many bytes a line of base64 stands for, by its length: a character changed into one outside the
/// alphabet, or a line break into one inside it, changes the length by less than one group of four.
std::size_t bytesOfLine(std::size_t characters) {
    constexpr std::size_t kGroupCharacters = 4;
    constexpr std::size_t kGroupBytes = 3;
    return (characters + kGroupCharacters / 2) / kGroupCharacters * kGroupBytes;
}

/// The record deciphered line by line, where the whole does not decode: a damaged line stands as bytes that
/// hold no entry, so that the lines after it still decipher as they were written.
std::string decipheredByLines(std::string_view bytes) {
    std::string plain;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        const std::string_view line = bytes.substr(0, end);
        plain += base64_decode(line).value_or(std::string(bytesOfLine(line.size()), '\0'));
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
    }
    Rc4State state;
    prepare_key(saveKey(), state);
    rc4(plain, state);
    return plain;
}

/// What the record's bytes hold: its list of grants, and whether that was read whole.
struct Decoded {
    Json list;
    bool whole = false;
};

Decoded decode(const std::string& bytes) {
    const std::optional<std::string> text = rc4_base64_decryptLength(saveKey(), bytes, bytes.size());
    const Json document(text ? json_tokener_parse(text->c_str()) : nullptr);
    json_object* list = nullptr;
    if (json_object_object_get_ex(document.get(), kGrantsKey, &list) &&
        json_object_is_type(list, json_type_array))
        return {Json(json_object_get(list)), true};
    return {salvagedEntries(text ? *text : decipheredByLines(bytes)), false};
}

ZelUserDefault& store() {
    return *ZelUserDefault::shared();
}

}  // namespace

GrantLedger& GrantLedger::shared() {
    if (!sharedLedger) sharedLedger = std::make_unique<GrantLedger>();
    return *sharedLedger;
}

void GrantLedger::reset() {
    sharedLedger.reset();
}

GrantLedger::GrantLedger() {
    for (const std::string& id : store().findVectorString(kIdsKey).value_or(std::vector<std::string>()))
        applied.insert(id);
    read();
}

fs::path GrantLedger::path() {
    return ZelUserDefault::getLocalFile(store().getCategory()) + kRecordSuffix;
}

void GrantLedger::read() {
    engine::removeDrafts(path());
    const engine::FileContent content = engine::readWholeFileRetrying(path());
    if (content.isMissing()) return;
    if (content.isTooLarge()) return setAside(std::nullopt);
    if (!content.bytes) {
        unreadable = true;
        recordTrouble = content.error;
        logError("cannot read {}: {}; the grants in it wait for a start that can read it", path().string(),
                 content.error.message());
        return;
    }
    const Decoded decoded = decode(*content.bytes);
    bool damaged = !decoded.whole;
    json_object* list = decoded.list.get();
    for (std::size_t index = 0; index < json_object_array_length(list); ++index) {
        json_object* entry = json_object_array_get_idx(list, index);
        if (json_object_is_type(entry, json_type_object) && takeCheck(entry) == Checked::Damaged) {
            logError("entry {} of {} does not match its check", index, path().string());
            damaged = true;
        } else if (auto grant = grantIn(entry)) {
            grants.push_back(std::move(*grant));
        } else {
            logError("entry {} of {} is not a grant, and is left out", index, path().string());
        }
    }
    // The whole entries still arrive; the record stays as it is, and told, until the player has seen it.
    if (damaged) setAside(*content.bytes);
}

void GrantLedger::setAside(const std::optional<std::string>& bytes) {
    const engine::KeptFile kept = engine::keepDamagedAsRead(path(), bytes);
    keptAside = !kept.error;
    const std::string keptAs = fs::path(keptAside ? kept.name : path().string()).filename().string();
    if (keptAside) {
        logError("{} is damaged; it is kept as {}", path().string(), keptAs);
    } else {
        logError("{} is damaged, and cannot be set aside as {}: {}", path().string(),
                 fs::path(kept.name).filename().string(), kept.error.message());
    }
    // A copy stays in its place, so that every start tells of it, until the player has seen that it is
    // damaged; meanwhile nothing is recorded over it.
    damagedAs = keptAs;
    unreadable = true;
    recordTrouble = damage(keptAside ? Damage::KeptUntilSeen : Damage::NotSetAside);
}

void GrantLedger::damageSeen() {
    if (!damagedAs || !keptAside) return;
    damagedAs.reset();
    // The whole entries stay until a save that holds them lets them go.
    unreadable = !write(grants);
}

bool GrantLedger::write(const std::vector<OutsideGrant>& kept) {
    if (kept.empty()) {
        fs::remove(path(), recordTrouble);
        return !recordTrouble;
    }
    const engine::Replacement replaced = engine::replaceFile(path(), encode(kept));
    // What the disk holds decides: a record that has taken its place keeps its grants, even where a sync
    // after it failed, so the save notes their ids as it notes those of any other recorded grant.
    if (replaced.inPlace && replaced.error)
        logDebug("{} is written, but its folder is not synced: {}", path().string(),
                 replaced.error.message());
    recordTrouble = replaced.inPlace ? std::error_code() : replaced.error;
    return replaced.inPlace;
}

bool GrantLedger::record(OutsideGrant& grant) {
    grant.id = newId();
    if (unreadable) return false;
    std::vector<OutsideGrant> kept = grants;
    kept.push_back(grant);
    if (!write(kept)) {
        // The save may still keep it; where it cannot either, that is told, and its failure logged.
        logDebug("cannot write {}: {}", path().string(), recordTrouble.message());
        return false;
    }
    grants = std::move(kept);
    return true;
}

bool GrantLedger::couldRecordNow() {
    if (unreadable) return false;
    recordTrouble = engine::whyCannotReplace(path());
    return !recordTrouble;
}

std::vector<OutsideGrant> GrantLedger::pending() const {
    std::vector<OutsideGrant> due;
    for (const OutsideGrant& grant : grants) {
        if (!applied.contains(grant.id)) due.push_back(grant);
    }
    return due;
}

void GrantLedger::storeIds() const {
    std::vector<std::string> ids;
    for (const std::string& id : applied) {
        const bool recorded =
            std::ranges::any_of(grants, [&id](const OutsideGrant& grant) { return grant.id == id; });
        // While the record cannot be read, any id may be in it still.
        if (recorded || unreadable) ids.push_back(id);
    }
    if (ids.empty() && !store().contains(kIdsKey)) return;
    store().saveVectorString(kIdsKey, ids);
}

void GrantLedger::retire() {
    std::vector<OutsideGrant> kept = pending();
    if (unreadable || kept.size() == grants.size()) return;
    // Until the record lets go of them, the saves keep their ids, so that they are not applied again.
    if (write(kept)) {
        grants = std::move(kept);
    } else {
        logDebug("{} keeps grants that the save holds: {}", path().string(), recordTrouble.message());
    }
}
