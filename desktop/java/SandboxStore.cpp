#include "desktop/java/SandboxStore.h"

#include <filesystem>
#include <map>
#include <optional>

#include "core/Prelude.h"
#include "engine/data/UserDefaults.h"
#include "engine/ui/MessageBox.h"
#include "shop/Products.h"
#include "shop/Purchases.h"

namespace {

constexpr char kTitle[] = "Sandbox store";
/// On from a start that found the record damaged until the player has closed the message that says so.
constexpr char kDamageUntold[] = "sandbox_record_damage_untold";

const std::map<int, std::string> kPrices = {
    {1, "0.99"},  {2, "2.99"},  {3, "6.99"},  {4, "9.99"},  {5, "14.99"}, {6, "29.99"}, {7, "89.99"},
    {8, "1.99"},  {9, "1.99"},  {10, "2.99"}, {11, "1.99"}, {12, "3.99"}, {13, "2.99"}, {14, "2.99"},
    {15, "2.99"}, {16, "3.99"}, {17, "6.99"}, {18, "1.99"}, {19, "0.99"}};

std::string recordKey(const Product& pack) {
    return fmt::format("sandbox_pack_{}", pack.index);
}

UserDefaults& record() {
    return director().userDefaults();
}

/// What the player is told at every start while the record that was there at start is held from writes:
/// one that cannot be read gives up none of its packs, and a damaged one only those that are whole.
std::string heldRecordNotice(const std::string& name) {
    const UserDefaults::Trouble& trouble = *record().trouble();
    const bool unreadable = trouble.kind == UserDefaults::Trouble::Kind::Unreadable;
    const std::string whatIsWrong =
        unreadable ? fmt::format("cannot be read ({})", trouble.reason) : "is damaged";
    return fmt::format(
        "The record of the packs bought on this computer, {} in the save folder, {}. "
        "Until that is mended, Restore purchases cannot find {} in it, "
        "and no pack bought is added to it.",
        name, whatIsWrong, unreadable ? "the packs" : "all the packs");
}

/// What the player is to hear of the record at this start, if anything.
std::optional<std::string> recordTrouble() {
    const std::string name = std::filesystem::path(record().path()).filename();
    if (record().isHeld()) return heldRecordNotice(name);
    if (!record().getBool(kDamageUntold)) return std::nullopt;
    return fmt::format(
        "The record of the packs bought on this computer was damaged. "
        "What it held is kept in the save folder, under a name that begins {}.damaged; "
        "Restore purchases finds the packs that could be read from it.",
        name);
}

void complete(const Product& product) {
    if (product.isPack()) {
        record().setBool(recordKey(product), true);
        record().flush();
    }
    Purchases::cpay(product.index);
}

}  // namespace

std::string SandboxStore::price(int productIndex) {
    const auto found = kPrices.find(productIndex);
    return found == kPrices.end() ? "" : found->second;
}

void SandboxStore::offer(int productIndex) {
    const Product* product = findProduct(productIndex);
    if (!product) return;
    std::string question =
        fmt::format("Buy this for {}?\nIt is only pretend: nothing is charged.", price(productIndex));
    if (product->isPack() && record().isHeld()) question += "\nRestore purchases will not find it.";
    director().showQuestion(kTitle, question, [product] { complete(*product); });
}

void SandboxStore::restorePacks() {
    int restored = 0;
    for (const Product& pack : allProducts()) {
        if (!record().getBool(recordKey(pack))) continue;
        Purchases::crestorepay(pack.index);
        ++restored;
    }
    director().showMessage(kTitle, restored == 0 ? "No pack has been bought on this computer."
                                                 : fmt::format("Packs restored: {}", restored));
}

void SandboxStore::tellOfTheRecord() {
    const auto& trouble = record().trouble();
    if (trouble && trouble->kind == UserDefaults::Trouble::Kind::Damaged && !record().isHeld()) {
        record().setBool(kDamageUntold, true);
        record().flush();
    }
    const auto told = recordTrouble();
    if (!told) return;
    auto* message = director().overlay().add(make<MessageBox>(kTitle, *told, nullptr));
    if (record().isHeld()) return;  // It is told again at every start while the trouble lasts.
    message->whenClosed([] {
        record().setBool(kDamageUntold, false);
        record().flush();
    });
}
