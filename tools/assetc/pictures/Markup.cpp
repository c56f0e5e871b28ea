/*
 * Fills in templates that mix Mustache tags with elements such as part and let. Parser replaces
 * each tag by its index in a list, and the Mustache engine sees only those numbers. When fill
 * renders the text, the engine asks Context for each number, and Context works out the answer from
 * the listed tag and the current values. Attributes and contents are Markups themselves, so
 * filling recurses, and values set on the way are seen by the tags that follow.
 */
#include "pictures/Markup.h"

#include <deque>
#include <kainjow/mustache.hpp>
#include <optional>

#include "pictures/Xml.h"
#include "source/Expression.h"

namespace assetc {

namespace mustache = kainjow::mustache;

struct Markup::Tag {
    enum class Kind { Value, Condition, Loop, Part, Defaults, Own, Let };

    Kind kind;
    Place place;
    /// An expression, a condition, a loop, or the name of the value to set.
    std::string text;
    /// The value to set, or a part's attributes and content.
    std::vector<Markup> inner;
};

// The numbers in `numbered` are indexes into `tags`, so the two must grow together and keep their
// order.
struct Markup::Parsed {
    std::vector<Tag> tags;
    std::string numbered;
    /// Absent when there are no tags, and so nothing to fill in.
    std::optional<mustache::mustache> engine;
};

/// Replaces the tags of a text by numbered ones.
class Markup::Parser {
public:
    Parser(std::string_view text, const Place& place, Parsed& out) : rest(text), place(place), out(out) {}

    void run() {
        while (!rest.empty()) at(place, [&] { step(); });
        if (!openSections.empty())
            throw SourceError(out.tags[openSections.back()].place, "this section is never closed");
    }

private:
    using Kind = Tag::Kind;

    void step() {
        if (rest.starts_with("{{")) return readMustacheTag();
        if (startsWithElement(rest, "part")) return readPart();
        if (startsWithElement(rest, "defaults")) return readSettings("defaults", Kind::Defaults);
        if (startsWithElement(rest, "own")) return readSettings("own", Kind::Own);
        if (startsWithElement(rest, "let")) return readSettings("let", Kind::Let);
        // The search starts at 1 so that each step consumes something: a "<" or "{" that begins no
        // tag passes through as plain text.
        const std::string_view plain = rest.substr(0, rest.find_first_of("<{", 1));
        out.numbered += plain;
        skip(plain.size());
    }

    void readMustacheTag() {
        const std::size_t braces = rest.starts_with("{{{") ? 3 : 2;
        const auto end = rest.find(std::string(braces, '}'));
        if (end == kNowhere) throw Mistake("\"{{{{\" is never closed");
        const std::string_view text = trim(rest.substr(braces, end - braces));
        if (text.starts_with('#') || text.starts_with('^'))
            openSection(text[0], text.substr(1));
        else if (text.starts_with('/'))
            closeSection();
        else
            addValue({Kind::Value, place, std::string(text)});
        // Skipping comes last because it moves `place`, and a tag must record the line on which it
        // starts.
        skip(end + braces);
    }

    // As the first tag, "{{#n &lt; 3}}" becomes "{{#0}}" with the text "n < 3". The entities are
    // undone because the text is read as an expression, not as XML.
    void openSection(char sign, std::string_view text) {
        openSections.push_back(out.tags.size());
        out.numbered += fmt::format("{{{{{}{}}}}}", sign, out.tags.size());
        out.tags.push_back({contains(text, " in ") ? Kind::Loop : Kind::Condition, place,
                            replaceAll(replaceAll(std::string(text), "&lt;", "<"), "&gt;", ">")});
    }

    // Closes the innermost open section, whatever name the tag gives. The engine needs the opening
    // number repeated, hence the stack.
    void closeSection() {
        if (openSections.empty()) throw Mistake("no section is open here");
        out.numbered += fmt::format("{{{{/{}}}}}", openSections.back());
        openSections.pop_back();
    }

    // The attributes stay unread text until they are filled, since tags may stand inside them.
    // Context::part relies on the order here: attributes first, then content.
    void readPart() {
        const Element element = readElement(rest, "part");
        Tag tag = {Kind::Part, place};
        tag.inner.emplace_back(element.attributes, place);
        tag.inner.emplace_back(element.content,
                               Place{place.file, place.line + countLineBreaks(element.attributes)});
        addValue(std::move(tag));
        skip(element.whole.size());
    }

    void readSettings(std::string_view elementName, Kind kind) {
        const Element element = readElement(rest, elementName);
        // Each attribute becomes a tag of its own, so one element can set several values. The
        // element's content is dropped.
        for (const auto& [name, value] : readAttributes(element.attributes)) {
            Tag tag = {kind, place, name};
            tag.inner.emplace_back(value, place);
            addValue(std::move(tag));
        }
        skip(element.whole.size());
    }

    void addValue(Tag tag) {
        // The "&" turns off Mustache's escaping, which would spoil the markup that a drawn part
        // returns.
        out.numbered += fmt::format("{{{{&{}}}}}", out.tags.size());
        out.tags.push_back(std::move(tag));
    }

    void skip(std::size_t length) {
        place.line += countLineBreaks(rest.substr(0, length));
        rest.remove_prefix(length);
    }

    std::string_view rest;
    Place place;
    Parsed& out;
    std::vector<std::size_t> openSections;
};

/// Answers Mustache's questions during one filling.
class Markup::Context : public mustache::basic_context<std::string> {
public:
    Context(const std::vector<Tag>& tags, const Use& use) : tags(tags), use(use) {}

    // Each question is answered afresh, because the same tag can have another value in the next
    // turn of a loop or after a "let". The engine gets a pointer, and a deque keeps earlier
    // answers in place while it grows.
    const mustache::data* get(const std::string& number) const override {
        const Tag& tag = tags[std::stoul(number)];
        return &answers.emplace_back(at(tag.place, [&] { return answer(tag); }));
    }

    const mustache::data* get_partial(const std::string&) const override { return nullptr; }

    /// A loop's turn has a scope of its own; what is set under a condition outlives it.
    void push(const mustache::data* section) override {
        // A condition gets an empty entry too, so that each pop matches its push. Only the turns
        // of a loop arrive as strings.
        auto& scope = scopes.emplace_back();
        if (!section->is_string()) return;
        // The scope must open before the turn's values are set, so that they end with it.
        scope.emplace(use.values);
        use.values.set(turns[std::stoul(section->string_value())]);
    }

    void pop() override { scopes.pop_back(); }

private:
    using Kind = Tag::Kind;

    mustache::data answer(const Tag& tag) const {
        if (tag.kind == Kind::Value) return evaluate(tag.text, use.values);
        if (tag.kind == Kind::Condition) return holds(tag.text, use.values);
        if (tag.kind == Kind::Loop) return turnNumbers(tag.text);
        if (tag.kind == Kind::Part) return part(tag);

        // "defaults" gives way to any existing value, "own" only to one from firstOwnValue on, and
        // "let" to none. The new value is filled only if it is needed, and the empty answer leaves
        // no trace in the output.
        const std::size_t since = tag.kind == Kind::Own ? use.firstOwnValue : 0;
        if (tag.kind == Kind::Let || !use.values.find(tag.text, since))
            use.values.set(tag.text, tag.inner[0].fill(use));
        return std::string();
    }

    // The engine carries only a turn's number, which push looks up in `turns`. Numbers are never
    // reused within a filling: an outer loop of two turns takes 0 and 1, and an inner loop of
    // three takes 2 to 4, then 5 to 7.
    mustache::list turnNumbers(const std::string& loop) const {
        mustache::list numbers;
        for (Settings& turn : turnsOf(loop, use.values)) {
            numbers.emplace_back(std::to_string(turns.size()));
            turns.push_back(std::move(turn));
        }
        return numbers;
    }

    // Attributes and content are filled with the caller's values before the part is drawn.
    std::string part(const Tag& tag) const {
        const Settings attributes = readAttributes(tag.inner[0].fill(use));
        std::string content = tag.inner[1].fill(use);
        try {
            return use.drawPart(attributes, std::move(content));
        } catch (const SourceError& error) {
            const std::string caller = "\n    used at " + tag.place.text();
            // Each level of parts adds its caller to the message on the way out. A part that keeps
            // using itself from one place would repeat the same line, so a known caller is left
            // out.
            throw SourceError(error.what() + (contains(error.what(), caller) ? "" : caller));
        }
    }

    const std::vector<Tag>& tags;
    const Use& use;
    std::deque<std::optional<Values::Scope>> scopes;
    mutable std::deque<mustache::data> answers;
    mutable std::vector<Settings> turns;
};

Markup::Markup(std::string_view text, const Place& place) : parsed(std::make_unique<Parsed>()) {
    Parser(text, place, *parsed).run();
    if (parsed->tags.empty()) return;
    parsed->engine.emplace(parsed->numbered);
    if (!parsed->engine->is_valid()) throw SourceError(place, parsed->engine->error_message());
}

// Moving and destroying are defined here because the pointer to Parsed needs the complete type.
Markup::Markup(Markup&&) noexcept = default;
Markup::~Markup() = default;

std::string Markup::fill(const Use& use) const {
    if (!parsed->engine) return parsed->numbered;
    // A new context for each filling starts with no turns and no answers, so one Markup can be
    // filled many times.
    Context context(parsed->tags, use);
    return parsed->engine->render(context);
}

}  // namespace assetc
