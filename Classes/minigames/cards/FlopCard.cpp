/*
 * Keeps two sprites in one place and shows one at a time, swapping them halfway through a turn.
 */
#include "minigames/cards/FlopCard.h"

#include "minigames/Prize.h"
#include "widgets/Labels.h"

namespace {

constexpr float kHalfFlip = 0.25f;

}  // namespace

FlopCard::FlopCard(DealtCard dealt)
    : face(std::move(dealt)),
      front(add(Sprite::named("card_btn_front.png"))),
      back(add(Sprite::named("card_btn_back.png"))) {
    front->setVisible(false);
    setCardType(face.kind);
}

void FlopCard::setCardType(const std::string& kind) {
    front->add(Sprite::named(prizePicture(kind)), {72, 104});
    front->add(boldLabel(face.name, 20, Colour::white, {150, 200}, Align::Centre, VerticalAlign::Centre),
               {72, 28});
}

// The visible face turns to 90 degrees, edge-on, and hides; the other waits that quarter second,
// then turns from 270 to 360.
void FlopCard::openCard() {
    (opened ? front : back)->run(sequence(orbit(kHalfFlip, 0, 90), hide()));
    (opened ? back : front)->run(sequence(wait(kHalfFlip), show(), orbit(kHalfFlip, 270, 90)));
    // Changes as the turn starts, so a card still turning up already counts as opened.
    opened = !opened;
}

bool FlopCard::covers(Point world) const {
    return Rect(-front->middle(), front->size()).contains(toLocal(world));
}
