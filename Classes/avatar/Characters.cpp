/*
 * Turns a character id, an age group, an emote and an eye style into picture names, and looks up
 * where the face goes. The constructor settles the group once, and the names and the position
 * lookup then rely on it. The formats must match the names in the resource files.
 */
#include "avatar/Characters.h"

#include <algorithm>
#include <cmath>

#include "core/Resources.h"

namespace {

/// These look the same however old the child is.
constexpr int kSingleAgeCharacters[] = {3, 4, 5, 6, 8, 9, 37, 38, 51, 52, 53, 54};
constexpr char kFacePositions[] = "data/emotePosition.plist";

}  // namespace

// Single-age characters are pinned to group 1: character 3 in age group 2 uses group 1, while
// character 7 keeps group 2.
CharacterArt::CharacterArt(int character, int ageGroup)
    : character(character), group(std::ranges::count(kSingleAgeCharacters, character) > 0 ? 1 : ageGroup) {}

std::string CharacterArt::sheet() const {
    return isChild(character) ? fmt::format("textures/character_{}_default.plist", character)
                              : fmt::format("textures/character_{}_{}_default.plist", character, group);
}

std::string CharacterArt::body() const {
    return fmt::format("character_{}_{}.png", character, group);
}

// The smile needs a phase letter: girl, group 1, style 3 gives emote_2_1_1a_3.png, but emote 4
// gives emote_2_1_4_3.png.
std::string CharacterArt::face(int emote, int eyeStyle) const {
    if (!isChild(character)) return fmt::format("emote_{}_{}_{}.png", character, group, emote);
    if (emote == Emote::Smile) return blinkFace('a', eyeStyle);
    return fmt::format("emote_{}_{}_{}_{}.png", character, group, emote, eyeStyle);
}

std::string CharacterArt::blinkFace(char phase, int eyeStyle) const {
    return fmt::format("emote_{}_{}_{}{}_{}.png", character, group, Emote::Smile, phase, eyeStyle);
}

Point CharacterArt::facePosition() const {
    const Value& entry = propertyList(kFacePositions)[std::to_string(character)][std::to_string(group)];
    if (!entry.isText())
        logError("{} has no entry for character {} in age group {}", kFacePositions, character, group);
    const Point position = toPoint(entry.text());
    return {std::trunc(position.x), std::trunc(position.y)};
}
