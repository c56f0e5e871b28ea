/*
 * Splits an art file into named templates and holds each one's text, canvas and fingerprint.
 * Elements called template become entries of their own, and what is left around them becomes the
 * entry of the file. A root svg is rewritten as a group before its template is stored. Parsing
 * waits until markup is first called.
 */
#include "pictures/Template.h"

#include "pictures/Xml.h"

namespace assetc {
namespace {

std::optional<View> canvasOf(const Element& element) {
    const auto viewBox = findAttribute(element.attributes, "viewBox");
    return viewBox ? std::optional(toView(*viewBox)) : std::nullopt;
}

/// The text from its first element that draws.
std::string_view pastSettings(std::string_view text) {
    // Goes on past these elements in whatever order they stand. The result is still a view into
    // the text given, and add relies on that to measure what was skipped.
    text = trim(text);
    for (const std::string_view name : {"defaults", "own", "let"}) {
        if (startsWithElement(text, name))
            return pastSettings(text.substr(readElement(text, name).whole.size()));
    }
    return text;
}

/// A root `<svg>` gives the canvas and becomes a group, so that it neither clips nor scales.
void add(const std::string& name, const Place& place, std::string text, std::optional<View> canvas,
         Templates& templates) {
    if (const std::string_view body = pastSettings(text); startsWithElement(body, "svg")) {
        const Element root = readElement(body, "svg");
        // An svg with something after it is not the root, and the text then stays as it is.
        if (root.whole.size() == body.size()) {
            canvas = canvasOf(root);
            // The settings before the svg are kept in front of the group. Once text is replaced,
            // body and root point into the old string and must not be used.
            text = fmt::format("{}<g{}>{}</g>", text.substr(0, body.data() - text.data()), root.attributes,
                               root.content);
        }
    }
    // Built in place, because a template holds a mutex and can't be moved. With a repeated name
    // the first template stays.
    const auto [entry, isNew] = templates.try_emplace(name, place, std::move(text), canvas);
    if (!isNew) throw Mistake("the template {} is already at {}", name, entry->second.place.text());
}

Hash fingerprintOf(std::string_view text, const View& canvas) {
    return hashOf(text, hashOf(fmt::format("{} {} {} {}", canvas.x, canvas.y, canvas.width, canvas.height)));
}

}  // namespace

View toView(const std::string& text) {
    const Words words = wordsOf(replaceAll(text, ",", " "));
    if (words.size() != 4) throw Mistake("expected x, y, width and height, found \"{}\"", text);
    const View view = {toNumber(words[0]), toNumber(words[1]), toNumber(words[2]), toNumber(words[3])};
    if (view.width <= 0 || view.height <= 0) throw Mistake("\"{}\" has no area", text);
    return view;
}

// Members are initialised in the order of their declaration, where fingerprint comes before text.
// Swapping them would hash a string already moved from. A missing canvas is hashed as four zeros,
// which no real canvas equals, as toView refuses one without area.
Template::Template(Place place, std::string text, std::optional<View> canvas)
    : place(std::move(place)),
      canvas(canvas),
      fingerprint(fingerprintOf(text, canvas.value_or(View()))),
      text(std::move(text)) {}

// The lock lets several threads ask for the same template, and one of them parses it. The
// reference stays good as long as the template, since parsed is not replaced once set; if parsing
// throws, it stays empty and the next call tries again.
const Markup& Template::markup() const {
    const std::scoped_lock lock(mutex);
    if (!parsed) parsed.emplace(text, place);
    return *parsed;
}

void readTemplates(const fs::path& file, const std::string& name, Templates& templates) {
    const std::string text = withoutComments(readFile(file));
    std::string_view rest = text;
    std::string outside;
    Place place = {file};
    for (auto start = rest.find("<template"); start != kNowhere; start = rest.find("<template")) {
        outside += rest.substr(0, start);
        place.line += countLineBreaks(rest.substr(0, start));
        at(place, [&] {
            const Element element = readElement(rest.substr(start), "template");
            const auto ownName = findAttribute(element.attributes, "name");
            if (!ownName) throw Mistake("this template has no name");
            add(name + '#' + *ownName, place, std::string(element.content), canvasOf(element), templates);
            outside.append(countLineBreaks(element.whole), '\n');
            place.line += countLineBreaks(element.whole);
            rest.remove_prefix(start + element.whole.size());
        });
    }
    outside += rest;
    // A file that holds nothing but templates gets no entry under its own name.
    if (!trim(outside).empty()) at({file}, [&] { add(name, {file}, outside, std::nullopt, templates); });
}

}  // namespace assetc
