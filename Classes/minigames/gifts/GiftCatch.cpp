/*
 * Turns a table of amounts into random parcels and adds up those caught, for payment and display.
 * Sons and daughters have different pieces, and both sets are looked up without asking which child
 * is playing.
 */
#include "minigames/gifts/GiftCatch.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "minigames/Prize.h"
#include "minigames/TableNumber.h"

namespace {

constexpr const char* kDaughtersPieces[] = {"piece_53", "piece_54"};
constexpr const char* kSonsPieces[] = {"piece_55", "piece_56"};

}  // namespace

GiftCatch::GiftCatch(const engine::Value& table, const std::string& file) {
    for (const auto& [key, amount] : table.dictionary()) {
        // Text that is no number becomes -1 and is refused along with the negatives; zero passes.
        // One bad entry returns before amounts is filled, which leaves no gifts at all.
        if (tableNumber(amount.text()).value_or(-1) < 0) {
            engine::logError("{}: the amount of \"{}\" cannot be \"{}\"", file, key, amount.text());
            return;
        }
    }
    amounts = table.textMap();
    if (amounts.empty()) engine::logError("{}: there is no gift", file);
}

std::string GiftCatch::drawKey(engine::Random& random) const {
    return amounts.keys().at(random.below(static_cast<int>(amounts.size())));
}

void GiftCatch::grant(Player& player) const {
    const auto grantIfCaught = [&](const char* key) {
        // Keys never caught are passed over, so no empty grant is made for them.
        if (caught.contains(key)) grantPrize(player, key, caught.integer(key));
    };
    std::ranges::for_each(kSonsPieces, grantIfCaught);
    std::ranges::for_each(kDaughtersPieces, grantIfCaught);
    grantIfCaught(kCoinsPrize);
    std::ranges::for_each(kFeatherPrizes, grantIfCaught);
}

std::vector<std::string> GiftCatch::tally() const {
    // Takes the daughters' piece if it was caught, else the sons': a catch of piece_55 alone,
    // worth 1, shows as 1:0.
    const auto either = [this](int piece) {
        return caught.integer(caught.contains(kDaughtersPieces[piece]) ? kDaughtersPieces[piece]
                                                                       : kSonsPieces[piece]);
    };
    std::vector figures = {fmt::format("{}:{}", either(0), either(1)),
                           std::to_string(caught.integer(kCoinsPrize))};
    for (const char* colour : kFeatherPrizes) figures.push_back(std::to_string(caught.integer(colour)));
    return figures;
}

std::string GiftCatch::caughtPicture(const std::string& key) {
    return isPiece(key) ? prizePicture(key) : fmt::format("piece/wing_{}_s.png", key);
}

bool GiftCatch::isPiece(const std::string& key) {
    return std::ranges::count(kDaughtersPieces, key) + std::ranges::count(kSonsPieces, key) > 0;
}
