/*
 * Numbers are parsed from the stored text at each read and written back as text.
 */
#include "core/TextDict.h"

#include "core/Numbers.h"
#include "engine/base/Text.h"

int TextDict::integer(const Name& key) const {
    return engine::toInt(text(key));
}

float TextDict::decimal(const Name& key) const {
    return engine::toFloat(text(key));
}

void TextDict::setDecimal(const Name& key, float value) {
    set(key, decimalText(value));
}

// On an absent key, adding 2 stores "2".
void TextDict::add(const Name& key, int amount) {
    set(key, saturatingAdd(integer(key), amount));
}
