/*
 * Shows who speaks in an event: the speaker's id picks the plate's picture and the name written on
 * it.
 */
#include "event/SpeechBubble.h"

#include "avatar/Characters.h"
#include "widgets/Labels.h"

namespace {

constexpr char kNarrator[] = "aside";

}  // namespace

// The name label is hung on the plate, so the class must keep namePlate declared before nameLabel.
SpeechBubble::SpeechBubble()
    : Sprite(Picture::fromFile("bg_bubble.png")),
      textLabel(
          add(anchored(boldLabel("", 28, Colours::Amber, {384, 0}, Align::Left), kTopLeft), {200, 164})),
      namePlate(add(make<Sprite>(), {104, 140})),
      nameLabel(namePlate->add(boldLabel("", 24), {104, 36})) {}

void SpeechBubble::setSpeaker(const std::string& speaker) {
    namePlate->setVisible(speaker != kNarrator);
    if (speaker != kNarrator) namePlate->setFile(KaPoint::LP(platePicture(speaker)));
    const int character = toInt(speaker);
    if (isChild(character)) {
        nameLabel->setText(player->name);
    } else {
        // Other speakers get an empty label, so that the last speaker's name does not linger.
        nameLabel->setText(character == Character::Parent ? player->call : "");
    }
}

std::string SpeechBubble::platePicture(const std::string& speaker) const {
    const int character = toInt(speaker);
    // These pictures change with the player's age group: speaker "7" at age group 2 gives
    // "xt_7_2.png".
    if (isChild(character) || character == Character::GrowingFriend) {
        return fmt::format("xt_{}_{}.png", speaker, player->getAgeGroup());
    }
    if (character == Character::Parent) return player->sex == kFemale ? "xt_10_2.png" : "xt_10_1.png";
    return fmt::format("xt_{}.png", speaker);
}
