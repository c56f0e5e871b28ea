#pragma once

#include <pugixml.hpp>
#include <string>

namespace assetc {

/// An XML property list being written.
class PropertyList {
public:
    PropertyList();

    /// The `<plist>` element, which takes one value.
    pugi::xml_node top() const { return document.child("plist"); }
    std::string text() const;

private:
    pugi::xml_document document;
};

/// Appends a key to a `<dict>` and returns that dictionary, for the value to follow.
pugi::xml_node addKey(pugi::xml_node dictionary, const std::string& key);

}  // namespace assetc
