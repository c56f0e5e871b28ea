/*
 * Builds the deal in two steps: eight different faces first, then that list twice over. Three
 * pieces, the coins and four feathers make the eight, so two copies fill the sixteen places.
 * Places are numbered along the result after the last shuffle.
 */
#include "minigames/cards/CardDeck.h"

#include "engine/base/Log.h"
#include "minigames/Prize.h"

namespace {

constexpr int kCoinsWon = 500;
constexpr int kFeathersWon = 2;
constexpr std::size_t kPiecePairs = 3;

/// A card for each different piece of the table.
std::vector<DealtCard> pieceCards(const Table& pieceRows) {
    TextDict names;
    for (const TextDict& row : pieceRows) {
        // Keying by piece folds repeated rows into one face; otherwise two pairs could share a
        // kind.
        if (!row.text("key").empty()) names.set(row.text("key"), row.text("name"));
    }
    std::vector<DealtCard> cards;
    for (const auto& [key, name] : names) cards.push_back({.kind = key, .name = name, .prizeText = name});
    return cards;
}

}  // namespace

std::vector<DealtCard> dealCards(const Table& pieceRows, engine::Random& random) {
    std::vector<DealtCard> faces = pieceCards(pieceRows);
    if (faces.size() < kPiecePairs) {
        engine::logError("csv/piece.csv: the card game needs {} pieces, not {}", kPiecePairs, faces.size());
        return {};
    }
    // Shuffling before the cut leaves it to chance which three pieces stay.
    random.shuffle(faces);
    faces.resize(kPiecePairs);
    faces.push_back({kCoinsPrize, "coins", fmt::format("coins×{}", kCoinsWon), kCoinsWon});
    for (const char* colour : kFeatherPrizes) {
        faces.push_back({colour, fmt::format("{} feather", colour),
                         fmt::format("{} feathers×{}", colour, kFeathersWon), kFeathersWon});
    }

    std::vector<DealtCard> cards = faces;
    cards.insert(cards.end(), faces.begin(), faces.end());
    random.shuffle(cards);
    for (int place = 0; DealtCard & card : cards) card.place = place++;
    return cards;
}
