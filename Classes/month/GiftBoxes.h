#pragma once

#include <array>
#include <string>

#include "core/girlsObject.h"

/// The four gift boxes at the end of a month, one for each week. A content is a feather colour, `kCoins` or
/// the key of a clothing piece.
class GiftBoxes : public girlsObject {
public:
    using Contents = std::array<std::string, kWeeksPerMonth>;

    static constexpr int kFeathersPerBox = 2;

    /// Rolls what the boxes hold.
    Contents choosesPieces() const;
    /// Grants one content. It does not save.
    void addPieceNum(const std::string& content) const;
    static std::string getpiecePic(const std::string& content);

private:
    /// A piece of clothes not yet owned, for this activity or else for any; coins if there is none.
    std::string choosePieseDictWithClass(int activity) const;
    TextList piecesFor(int activity) const;
};
