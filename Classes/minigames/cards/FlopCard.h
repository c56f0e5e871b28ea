#pragma once

#include "core/Prelude.h"
#include "minigames/cards/CardDeck.h"

/// A two-faced card, centred on its position. It starts face down.
class FlopCard : public Node {
public:
    explicit FlopCard(DealtCard dealt);

    /// Turns the card over, either way.
    void openCard();
    bool isOpened() const { return opened; }
    /// Whether a point of the window lies on the card.
    bool covers(Point world) const;

    const DealtCard face;

private:
    /// Puts the picture of a kind of prize on the front, above the card's name.
    void setCardType(const std::string& kind);

    Sprite* const front;
    Sprite* const back;
    bool opened = false;
};
