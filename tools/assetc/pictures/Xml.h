#pragma once

#include <optional>

#include "source/Text.h"

// Just enough XML to find our own elements in a template, which is not yet XML while it holds Mustache tags.
namespace assetc {

struct Element {
    std::string_view attributes;
    std::string_view content;
    /// From the "<" to the end of the closing tag.
    std::string_view whole;
};

bool startsWithElement(std::string_view text, std::string_view name);

/// The element of that name with which `text` starts.
Element readElement(std::string_view text, std::string_view name);

/// Names and values, with entities left as they are.
Settings readAttributes(std::string_view attributes);
std::optional<std::string> findAttribute(std::string_view attributes, std::string_view name);

/// Drops comments and the XML declaration, but keeps their line breaks.
std::string withoutComments(std::string text);

int countLineBreaks(std::string_view text);

}  // namespace assetc
