#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

struct Sheet;

/// Keeps the frames of sprite sheets available by name for as long as it lives; a member of a screen.
/// A sheet stays while anyone holds it, and sprites keep the frames they already show.
///
/// A sheet is a property list: `texture` names a PNG in the same folder, and `frames` maps each frame's name
/// to its `x`, `y` (from the top left), `width` and `height`.
class SheetHolder {
public:
    SheetHolder();
    SheetHolder(std::initializer_list<std::string> propertyLists);
    SheetHolder(const SheetHolder&) = delete;
    SheetHolder& operator=(const SheetHolder&) = delete;
    ~SheetHolder();

    /// Where two sheets have a frame of one name, the one added last wins.
    void add(const std::string& propertyList);
    void clear();

private:
    std::vector<Ref<Sheet>> sheets_;
};

/// Makes a sheet's frames available for the rest of the game.
void loadSheet(const std::string& propertyList);

}  // namespace engine
