/*
 * Builds a character and, for the child, layers the stored outfit over it. Construction picks the
 * art for the age group, then the init step adds the body or the face and lets the child dress.
 * Dressing first replaces unfit items in the player's stored outfit, moving their attribute
 * bonuses, and then shows the result through the same setters that serve a try-on. The setters
 * remove the old part before adding the new one, and the weak references record which parts are
 * on.
 */
#include "avatar/PlayerSprite.h"

#include "avatar/WardrobeLists.h"
#include "core/Resources.h"

namespace {

/// The parts from back to front; the body is at 0.
enum Depth {
    kWings = -10,
    kWingGlow = -9,
    kBehindHair = -2,
    kHairBack = -1,
    kFace = 1,
    kHairTop = 2,
    kHeadDress = 3
};

/// Where the centres of the parts lie on the clothes picture.
struct Fitting {
    Point hairTop;
    Point hairBack;
    Point headDress;
    Point tallHeadDress;
    Point tallHeadDressBack;
};
// The first entry is for age group 1, the second for group 2. Boys have no back hair position
// because setHairBack returns early for them, and their tall and ordinary head dress positions are
// equal, so the tall range shifts girls' items only.
constexpr Fitting kGirlFittings[] = {{{308, 492}, {314, 420}, {308, 592}, {288, 636}, {288, 626}},
                                     {{300, 636}, {304, 572}, {300, 752}, {288, 780}, {288, 780}}};
constexpr Fitting kBoyFittings[] = {{{308, 492}, {}, {288, 636}, {288, 636}, {288, 636}},
                                    {{302, 678}, {}, {288, 780}, {288, 780}, {288, 780}}};
constexpr int kFirstTallHeadDress = 147;
constexpr int kLastTallHeadDress = 162;

constexpr float kBlinkPause = 2.0f;
constexpr float kBlinkFrame = 0.1f;
constexpr int kBlinks = 2;
constexpr float kGlowFade = 1.5f;

// The age group must be 1 or 2, since it indexes the two-entry tables without a check.
const Fitting& fitting(bool girl, int ageGroup) {
    return (girl ? kGirlFittings : kBoyFittings)[ageGroup - 1];
}

// Parts that are not on are skipped, and the references end up null, so the setters can call this
// whatever is worn.
template <class... Parts>
void takeOff(Parts&... parts) {
    for (Weak<Sprite>* part : {&parts...}) {
        if (*part) (*part)->remove();
        *part = nullptr;
    }
}

std::string hairPicture(int item) {
    return fmt::format("toufa/toufa_{}.png", item);
}

std::string extraHairPicture(int item) {
    return fmt::format("toufa/toufa_{}_c.png", item);
}

}  // namespace

Ref<PlayerSprite> PlayerSprite::newWithIDAgeEmoteNictation(int character, int, int emote, bool blinks,
                                                           bool wings) {
    auto avatar = make<PlayerSprite>(character, wings);
    avatar->initWithIDAgeEmoteNictation(emote, blinks);
    return avatar;
}

Ref<PlayerSprite> PlayerSprite::ofChild(int emote, bool blinks) {
    const bool girl = GameManager::shareGameManager()->player->isGirl();
    return newWithIDAgeEmoteNictation(girl ? Character::Girl : Character::Boy, 0, emote, blinks, true);
}

PlayerSprite::PlayerSprite(int character, bool wings) : characterId(character), showWings(wings) {}

bool PlayerSprite::initWithIDAgeEmoteNictation(int emote, bool blinks) {
    currentEmote = emote;
    if (!isChild(characterId)) {
        setFrame(art.body());
        if (!picture().image) return false;
    }
    // The eye style is part of the face's picture name, so it is brought into 1 to kEyeStyles
    // before a face is made. A value outside that range becomes 1 and is saved.
    if (player->pEye < 1 || player->pEye > kEyeStyles) {
        player->pEye = 1;
        player->saveProfile();
    }
    // Without an emote no face is made here; setEmote adds one when an emote is first asked for.
    if (emote != Emote::None) {
        addFace(kFace);
        if (blinks) blinkEye();
    }
    if (isChild(characterId)) dressUp();
    return true;
}

void PlayerSprite::addFace(int z) {
    face = add(Sprite::fromFrame(art.face(currentEmote, player->pEye)), facePosition, z);
}

// An existing face keeps its node and place and only changes its picture.
void PlayerSprite::setEmote(int emote) {
    currentEmote = emote;
    if (face) {
        face->setFrame(art.face(emote, player->pEye));
    } else if (emote != Emote::None) {
        addFace(0);
    }
}

// The frames go half shut, shut, open, so each blink ends with open eyes. One round takes 2 s, two
// blinks of 0.3 s and another 2 s, or 4.6 s, which leaves about 4 s between pairs of blinks.
void PlayerSprite::blinkEye() {
    if (!face) return;
    const int eyes = player->pEye;
    const std::vector frames{art.blinkFace('b', eyes), art.blinkFace('c', eyes), art.blinkFace('a', eyes)};
    // Stops an earlier loop, so calling this twice does not leave two loops changing the same
    // face.
    face->stopActions();
    face->run(forever(
        sequence(wait(kBlinkPause), repeat(animate(frames, kBlinkFrame), kBlinks), wait(kBlinkPause))));
}

void PlayerSprite::setPartWithID(std::string_view slot, int item) {
    if (slot == OutfitSlot::Clothes) setDress(item);
    if (slot == OutfitSlot::HairTop) setHairTop(item);
    if (slot == OutfitSlot::HairBack) setHairBack(item);
    if (slot == OutfitSlot::HeadDress) setHeadDress(item);
    if (slot == OutfitSlot::Wing) setWing(item);
}

// The clothes picture is the child's body, so item 0 keeps the present picture instead of leaving
// the child without one.
void PlayerSprite::setDress(int item) {
    if (item == 0 || !isChild(characterId)) return;
    dressId = item;
    setFile(fmt::format("cloth/cloth_{}.png", item));
}

void PlayerSprite::setHairTop(int item) {
    if (!isChild(characterId)) return;
    const Point position = fitting(isGirl(), ageGroup).hairTop;
    takeOff(hairTopSprite);
    hairTopSprite = add(Sprite::fromFile(hairPicture(item)), position, kHairTop);
    // The extra picture is shared: for a boy it belongs to the top hair and goes behind the body,
    // for a girl setHairBack manages it. Going on here would take off a girl's extra piece.
    if (isGirl()) return;
    takeOff(hairExtraSprite);
    hairExtraSprite = addOptional(extraHairPicture(item), position, kBehindHair);
}

void PlayerSprite::setHairBack(int item) {
    // Both the character on stage and the game's own child must be a girl; the first test alone
    // would let the girl character through in a boy's game.
    if (!isGirl() || !player->isGirl()) return;
    const Point position = fitting(true, ageGroup).hairBack;
    takeOff(hairBackSprite, hairExtraSprite);
    hairBackSprite = addOptional(hairPicture(item), position, kHairBack);
    // In age group 2 the extra piece of the back hair lies in front, at the depth of the top hair.
    if (ageGroup == 2) hairExtraSprite = addOptional(extraHairPicture(item), position, kHairTop);
}

void PlayerSprite::setHeadDress(int item) {
    // The old pieces go first, so item 0 leaves the head bare.
    takeOff(headDressSprite, headDressBackSprite);
    headDressId = item;
    if (item == 0 || !isChild(characterId)) return;
    const Fitting& fit = fitting(isGirl(), ageGroup);
    // Both ends count as tall. For a girl in group 1, item 150 goes to (288, 636), while item 146
    // goes to (308, 592).
    const bool tall = item >= kFirstTallHeadDress && item <= kLastTallHeadDress;
    headDressBackSprite = addOptional(fmt::format("head/head_{}_b.png", item),
                                      tall ? fit.tallHeadDressBack : fit.headDress, kBehindHair);
    headDressSprite = add(Sprite::fromFile(fmt::format("head/head_{}.png", item)),
                          tall ? fit.tallHeadDress : fit.headDress, kHeadDress);
}

void PlayerSprite::setWing(int item) {
    if (!showWings || !isChild(characterId)) return;
    // This check comes before the old wings are removed, so an item that is not valid for the age
    // group leaves the present wings on. Item 0 passes and takes them off.
    if (item != 0 && !WardrobeLists(ageGroup).isValid(OutfitSlot::Wing, stringWithInt(item))) return;
    takeOff(wingSprite, wingGlowSprite);
    wingId = item;
    if (item == 0) return;
    wingSprite = add(Sprite::fromFile(fmt::format("piece/wing_{}.png", item)), middle(), kWings);
    wingGlowSprite = addOptional(fmt::format("piece/wing_{}_b.png", item), middle(), kWingGlow);
    if (!wingGlowSprite) return;
    // Starts invisible so that the first fade in begins from nothing; the glow then pulses in a
    // cycle of 3 s.
    wingGlowSprite->setOpacity(0);
    wingGlowSprite->run(forever(sequence(fadeIn(kGlowFade), fadeOut(kGlowFade))));
}

// Clothes and hair are shown as stored, because dressUp has already replaced unfit ones. Head
// dress and wings have no default, so an unfit one is shown as 0 and taken off while the stored
// entry stays.
void PlayerSprite::refreshPlayer() {
    const TextDict& worn = player->nowDressingDict;
    setDress(worn.integer(OutfitSlot::Clothes));
    setHairTop(worn.integer(OutfitSlot::HairTop));
    setHairBack(worn.integer(OutfitSlot::HairBack));
    setHeadDress(wornIfValid(OutfitSlot::HeadDress));
    setWing(wornIfValid(OutfitSlot::Wing));
}

void PlayerSprite::dressUp() {
    const WardrobeLists lists(ageGroup);
    TextDict& worn = player->nowDressingDict;
    // A boy's top hair from a pack goes without back hair, so the stored back hair is cleared
    // before the slots are checked.
    if (!isGirl() && lists.items(OutfitSlot::HairTop, Offer::Iap).contains(worn.text(OutfitSlot::HairTop))) {
        worn.set(OutfitSlot::HairBack, 0);
    }
    for (const char* slot : {OutfitSlot::Clothes, OutfitSlot::HairTop, OutfitSlot::HairBack}) {
        const int fallback = lists.defaultItem(slot);
        // A default of 0, as for a boy's back hair, means there is nothing to put on, so the slot
        // is left as it is. Otherwise, if the group 2 lists lack clothes 94, a girl still wearing
        // them gets 95.
        if (fallback == 0 || lists.isValid(slot, worn.text(slot))) continue;
        // Must run before the slot is overwritten, because changeInfo reads the old item from it.
        changeInfo(fallback, slot);
        worn.set(slot, fallback);
    }
    refreshPlayer();
}

// Adds only the difference between the two rows: if the old item gives 5 and the new one 8, the
// attribute rises by 3. An empty slot counts as an empty row, so the new item's full bonus is
// added.
void PlayerSprite::changeInfo(int newItem, std::string_view slot) {
    const TextDict newRow = gameManager->readFromDataBase(newItem);
    const int oldItem = player->nowDressingDict.integer(slot);
    const TextDict oldRow = oldItem == 0 ? TextDict() : gameManager->readFromDataBase(oldItem);
    for (const std::string& key : attributeNames().keys()) {
        const int change = saturatingSubtract(newRow.integer(key), oldRow.integer(key));
        if (change != 0) player->addAttribute(key, change);
    }
}

int PlayerSprite::wornIfValid(std::string_view slot) const {
    const TextDict& worn = player->nowDressingDict;
    const int item = worn.integer(slot);
    return item != 0 && WardrobeLists(ageGroup).isValid(slot, worn.text(slot)) ? item : 0;
}

// Null means the item has no such picture; stored in a part's reference, it reads as nothing worn.
Sprite* PlayerSprite::addOptional(const std::string& file, Point position, int z) {
    return Picture::hasFile(file) ? add(Sprite::fromFile(file), position, z) : nullptr;
}
