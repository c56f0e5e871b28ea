/*
 * Turns property list names into counted sheet handles, whose lifetime decides which frames can be
 * found. A holder keeps its handles until it is cleared or destroyed, while `loadSheet` leaves one
 * with `Pictures` itself.
 */
#include "engine/graphics/SheetHolder.h"

#include <algorithm>

#include "engine/graphics/Pictures.h"
#include "engine/scene/Director.h"

namespace engine {

SheetHolder::SheetHolder() = default;
SheetHolder::~SheetHolder() = default;

SheetHolder::SheetHolder(std::initializer_list<std::string> propertyLists) {
    for (const std::string& propertyList : propertyLists) add(propertyList);
}

void SheetHolder::add(const std::string& propertyList) {
    const Ref<Sheet> sheet = director().pictures().hold(propertyList);
    // `hold` has already made the sheet the newest, so adding it twice still changes which frame
    // wins.
    if (std::ranges::count(sheets_, sheet) == 0) sheets_.push_back(sheet);
}

void SheetHolder::clear() {
    sheets_.clear();
}

void loadSheet(const std::string& propertyList) {
    director().pictures().holdForGood(propertyList);
}

}  // namespace engine
