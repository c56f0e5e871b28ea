#pragma once

#include <string>
#include <string_view>

#include "avatar/Characters.h"
#include "core/girlsObject.h"

/// One character on stage: a body with a face that shows emotes. The child's body is the worn clothes, with
/// the hair, the head dress and the wings stacked around it.
class PlayerSprite : public Sprite, public girlsObject {
public:
    /// `age` has no effect: every character follows the child's age group.
    static Ref<PlayerSprite> newWithIDAgeEmoteNictation(int character, int age, int emote, bool blinks,
                                                        bool wings);
    /// This game's child, with wings if any are worn.
    static Ref<PlayerSprite> ofChild(int emote, bool blinks);

    PlayerSprite(int character, bool wings);

    void setEmote(int emote);
    /// Makes the child blink twice every few seconds.
    void blinkEye();

    /// Shows an item in an `OutfitSlot`. Nothing is stored, so this also serves for trying on.
    void setPartWithID(std::string_view slot, int item);
    void setDress(int item);
    void setHairTop(int item);
    void setHairBack(int item);
    void setHeadDress(int item);
    void setWing(int item);

    /// Shows what is worn now, which undoes a try-on.
    void refreshPlayer();

    const int characterId;
    const int ageGroup = player->getAgeGroup();
    int currentEmote = Emote::None;
    int dressId = 0;
    int headDressId = 0;
    int wingId = 0;

private:
    /// Builds the body and the face; false if the body's picture is missing.
    bool initWithIDAgeEmoteNictation(int emote, bool blinks);
    /// Replaces what the child has outgrown, and puts the outfit on.
    void dressUp();
    /// Moves a slot's attribute bonus from the worn item to a new one.
    void changeInfo(int newItem, std::string_view slot);
    /// The worn item, or 0 if it does not belong to the age group.
    int wornIfValid(std::string_view slot) const;
    Sprite* addOptional(const std::string& file, Point position, int z);
    void addFace(int z);
    bool isGirl() const { return characterId == Character::Girl; }

    const bool showWings;
    const CharacterArt art{characterId, ageGroup};
    const SheetHolder sheet{art.sheet()};
    const Point facePosition = art.facePosition();
    Weak<Sprite> face;
    Weak<Sprite> headDressSprite;
    Weak<Sprite> headDressBackSprite;
    Weak<Sprite> hairTopSprite;
    Weak<Sprite> hairBackSprite;
    Weak<Sprite> hairExtraSprite;
    Weak<Sprite> wingSprite;
    Weak<Sprite> wingGlowSprite;
};
