#pragma once

#include <string>

#include "engine/base/Geometry.h"

/// The character ids that the code knows; the scripts name the rest.
namespace Character {
inline constexpr int Boy = 1;
inline constexpr int Girl = 2;
inline constexpr int GrowingFriend = 7;  ///< Has a name plate for each age group, as the child does.
inline constexpr int Parent = 10;
}  // namespace Character

namespace Emote {
inline constexpr int None = 0;
inline constexpr int Smile = 1;
inline constexpr int Ill = 4;
}  // namespace Emote

inline constexpr int kEyeStyles = 10;

constexpr bool isChild(int character) {
    return character == Character::Boy || character == Character::Girl;
}

/// The names of one character's pictures while the child is in one age group.
class CharacterArt {
public:
    CharacterArt(int character, int ageGroup);

    std::string sheet() const;
    /// The body of anyone but the child, whose body is the clothes picture.
    std::string body() const;
    /// Only the child has eye styles.
    std::string face(int emote, int eyeStyle) const;
    /// The child's smile with the eyes open ('a'), half shut ('b') or shut ('c').
    std::string blinkFace(char phase, int eyeStyle) const;
    /// Where the face sits on the body.
    engine::Point facePosition() const;

private:
    int character;
    int group;
};
