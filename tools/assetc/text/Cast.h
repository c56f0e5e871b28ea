#pragma once

#include <map>

#include "source/Outline.h"

namespace assetc {

/// The numbers behind the names of characters and emotes, as one child sees them.
class Cast {
public:
    explicit Cast(const Outline& outline);

    /// Each takes a name or a number, and gives the number.
    std::string character(const std::string& name) const { return numberOf("character", name); }
    std::string emote(const std::string& name) const { return numberOf("emote", name); }

private:
    std::string numberOf(const std::string& kind, const std::string& name) const;

    std::map<Setting, std::string> numbers;
};

}  // namespace assetc
