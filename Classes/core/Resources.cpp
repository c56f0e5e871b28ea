/*
 * Looks up property lists through the engine's director and loads the two sheet files that screens
 * share.
 */
#include "core/Resources.h"

#include "core/KaPoint.h"
#include "core/Names.h"

const Value& propertyList(const std::string& path) {
    return director().files().propertyList(path);
}

TextDict attributeNames() {
    return propertyList(KaPoint::LP("data/AttributeName.plist")).textMap();
}

void loadSharedSheets() {
    loadSheet(Sheets::Common);
    loadSheet(Sheets::CommonText);
}
