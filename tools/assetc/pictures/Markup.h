#pragma once

#include <memory>

#include "source/Error.h"
#include "source/Values.h"

namespace assetc {

/// A piece of a template, parsed and ready to be filled in by any number of threads.
///
/// Mustache does the sections and the text. Each of its tags, and each `<part>`, `<defaults>`, `<own>` and
/// `<let>`, is handed to it as a number, and is worked out here when Mustache asks for that number's value.
class Markup {
public:
    /// One use of a template.
    struct Use {
        Values& values;
        /// The values from this position on were given to this very use.
        std::size_t firstOwnValue;
        std::function<std::string(const Settings& attributes, std::string content)> drawPart;
    };

    Markup(std::string_view text, const Place& place);
    Markup(Markup&&) noexcept;
    ~Markup();

    std::string fill(const Use& use) const;

private:
    struct Tag;
    struct Parsed;
    class Parser;
    class Context;

    std::unique_ptr<Parsed> parsed;
};

}  // namespace assetc
