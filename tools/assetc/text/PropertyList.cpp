/*
 * Starts a document with a versioned plist element, saves it as text indented by one space, and
 * appends keys whose values the caller adds.
 */
#include "text/PropertyList.h"

#include <sstream>

namespace assetc {

PropertyList::PropertyList() {
    document.append_child("plist").append_attribute("version") = "1.0";
}

std::string PropertyList::text() const {
    std::ostringstream out;
    document.save(out, " ");
    return std::move(out).str();
}

pugi::xml_node addKey(pugi::xml_node dictionary, const std::string& key) {
    dictionary.append_child("key").text() = key.c_str();
    return dictionary;
}

}  // namespace assetc
