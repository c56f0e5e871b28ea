#include "minigames/gifts/GiftCatch.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "minigames/Prize.h"
#include "minigames/TableNumber.h"

namespace {

constexpr const char* kPieces[] = {"piece_53", "piece_54", "piece_55", "piece_56"};

}  // namespace

GiftCatch::GiftCatch(const engine::Value& table, const std::string& file) {
    for (const auto& [key, amount] : table.dictionary()) {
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
    for (const std::string& key : caught.keys()) {
        if (isPiece(key) || key == kCoinsPrize || isFeatherPrize(key)) {
            grantPrize(player, key, caught.integer(key));
        }
    }
}

std::vector<std::string> GiftCatch::tally() const {
    const auto either = [this](const char* first, const char* second) {
        return caught.integer(caught.contains(first) ? first : second);
    };
    std::vector figures = {
        fmt::format("{}:{}", either(kPieces[0], kPieces[2]), either(kPieces[1], kPieces[3])),
        std::to_string(caught.integer(kCoinsPrize))};
    for (const char* colour : kFeatherPrizes) figures.push_back(std::to_string(caught.integer(colour)));
    return figures;
}

std::string GiftCatch::caughtPicture(const std::string& key) {
    return isPiece(key) ? prizePicture(key) : fmt::format("piece/wing_{}_s.png", key);
}

bool GiftCatch::isPiece(const std::string& key) {
    return std::ranges::find(kPieces, key) != std::end(kPieces);
}
