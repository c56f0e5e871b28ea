#pragma once

#include <string>

#include "core/girlsObject.h"

/// The bubble at the foot of an event: one sentence, and the plate with the speaker's name.
class SpeechBubble : public Sprite, public girlsObject {
public:
    SpeechBubble();

    /// `speaker` is a character id, or "aside" for narration without a plate.
    void setSpeaker(const std::string& speaker);
    void setSentence(std::string sentence) { textLabel->setText(std::move(sentence)); }

    Label* const textLabel;

private:
    std::string platePicture(const std::string& speaker) const;

    Sprite* const namePlate;
    Label* const nameLabel;
};
