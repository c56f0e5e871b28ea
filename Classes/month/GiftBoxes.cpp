/*
 * Rolls a content for each week's box, grants a content to the player and names its picture. A
 * content is a plain string throughout, and feathers and coins are recognised before anything else
 * is taken for a clothing piece. Rolling changes nothing the player owns; that happens only in the
 * granting step.
 */
#include "month/GiftBoxes.h"

#include "core/Chance.h"

namespace {

constexpr int kCoinsPerBox = 200;
// The `needID` of the pieces that stand in when an activity has none left to give.
constexpr int kAnyActivity = -2;

// Of ten boxes, five hold a piece, four hold feathers and one holds coins.
constexpr int kOdds = 10;
constexpr int kPieceOdds = 5;
constexpr int kFeatherOdds = 4;
constexpr const char* kBoxFeathers[] = {Feather::White, Feather::Black, Feather::Blue, Feather::Red};

}  // namespace

GiftBoxes::Contents GiftBoxes::choosesPieces() const {
    Random& random = reseededRandom();
    Contents contents;
    for (int week = 0; week < kWeeksPerMonth; ++week) {
        // Rolls 0 to 4 give a piece, 5 to 8 a feather and 9 coins. Each week rolls by itself, so
        // two boxes may hold the same.
        const int roll = random.below(kOdds);
        logDebug("whichType is {}", roll);
        if (roll < kPieceOdds) {
            contents[week] = choosePieseDictWithClass(gameManager->plannedActivity(week));
        } else if (roll < kPieceOdds + kFeatherOdds) {
            contents[week] = kBoxFeathers[random.below(std::size(kBoxFeathers))];
        } else {
            contents[week] = kCoins;
        }
    }
    return contents;
}

std::string GiftBoxes::choosePieseDictWithClass(int activity) const {
    TextList candidates = piecesFor(activity);
    if (candidates.empty()) candidates = piecesFor(kAnyActivity);
    // Keeps the list from being empty, so the draw below has at least one entry to choose from.
    if (candidates.empty()) candidates = {kCoins};
    const std::string& content = candidates.text(gameRandom().below(static_cast<int>(candidates.size())));
    logDebug("这里返回的是{}", content);
    return content;
}

TextList GiftBoxes::piecesFor(int activity) const {
    TextList keys;
    for (const TextDict& piece : gameManager->pieceRows) {
        if (piece.integer("needID") == activity && !player->ownedClothes().contains(piece.text("clothID"))) {
            keys.push_back(piece.text("key"));
        }
    }
    return keys;
}

void GiftBoxes::addPieceNum(const std::string& content) const {
    if (isFeather(content)) {
        player->FeathersDict.add(content, kFeathersPerBox);
    } else if (content == kCoins) {
        player->addGold(kCoinsPerBox);
    } else {
        player->PieceDict.add(content);
    }
}

std::string GiftBoxes::getpiecePic(const std::string& content) {
    return fmt::format("piece/{}{}.png", isFeather(content) || content == kCoins ? "wing_" : "", content);
}
