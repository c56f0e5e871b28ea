/*
 * Reads an art folder into a manifest and templates, and composes a picture's SVG document by
 * filling in its template and, recursively, the parts that it uses. The constructor must read the
 * manifest and the templates before it fills the shared ones, which draw on both. Each call of
 * compose has a Composer of its own for the changing state, so the studio stays as it is. On the
 * way the Composer notes templates, sets and reward cells as ingredients, and fingerprint later
 * hashes what such an ingredient holds now.
 */
#include "pictures/Studio.h"

#include <algorithm>
#include <cmath>

#include "pictures/Svg.h"

namespace assetc {
namespace {

constexpr int kDeepestPart = 40;
constexpr std::string_view kSharedPrefix = "kit/shared";
constexpr std::string_view kGroupAttributes[] = {"opacity", "class", "style", "filter", "mask", "clip-path"};

// An ingredient is a template's name, "@set", "$row column" of the reward table, or the shared definitions.
constexpr char kSetMark = '@';
constexpr char kRewardMark = '$';
constexpr char kSharedIngredient[] = "*";

/// A `<part>`'s attributes, sorted by what they are for.
struct Part {
    std::string source;
    Words sets;
    Settings values;
    std::string groupAttributes;
    // These defaults leave a part where it is. An attribute given as empty text keeps its default,
    // so an empty scale still means 1.
    std::map<std::string, std::string> placing = {{"transform", ""}, {"x", "0"},     {"y", "0"},
                                                  {"rotate", "0"},   {"scale", "1"}, {"flip", "0"}};

    explicit Part(const Settings& attributes) {
        for (const auto& [name, value] : attributes) {
            if (name == "src") {
                source = value;
            } else if (name == "with") {
                for (const std::string& set : wordsOf(value)) sets.push_back(kSetMark + set);
            } else if (placing.contains(name)) {
                if (!value.empty()) placing[name] = value;
            } else if (std::ranges::count(kGroupAttributes, name)) {
                groupAttributes += fmt::format(R"( {}="{}")", name, value);
            } else {
                // What is neither source, set, placing nor group attribute becomes a value for the
                // part's template.
                values.emplace_back(name, value);
            }
        }
    }

    // SVG applies the list from right to left: flip, scale, rotate, move, and last the part's own
    // transform. With x 10, y 20 and scale 2, the point 1, 1 lands on 12, 22. A flip other than
    // "0" mirrors.
    std::string transform() const {
        return fmt::format("{} translate({} {}) rotate({}) scale({}){}", placing.at("transform"),
                           toNumber(placing.at("x")), toNumber(placing.at("y")), placing.at("rotate"),
                           placing.at("scale"), placing.at("flip") == "0" ? "" : " scale(-1 1)");
    }
};

/// A view of nearly the cell's shape is stretched, so that rounding leaves no gap at the edges.
std::string viewport(Size cell, int left, const View& view, std::string_view body) {
    constexpr double kTolerance = 0.03;
    // Compares the two ratios by cross-multiplying. A view of 100 by 50 in a cell of 201 by 100
    // gives 0.995 and is stretched; a view of 100 by 100 in a cell of 200 by 100 gives 0.5, so it
    // keeps its shape and is centred.
    const bool sameShape = std::abs(view.width * cell.height / (view.height * cell.width) - 1) < kTolerance;
    return fmt::format(
        R"(<svg x="{}" width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="{}">{}</svg>)", left,
        cell.width, cell.height, view.x, view.y, view.width, view.height, sameShape ? "none" : "xMidYMid",
        body);
}

View viewOf(Size size) {
    return {0, 0, double(size.width), double(size.height)};
}

}  // namespace

/// Fills in the templates of one picture. Its values are all XML text, ready to be put into the document.
class Studio::Composer {
public:
    Composer(const Studio& studio, Ingredients& ingredients)
        : studio(studio),
          ingredients(ingredients),
          values([this](const std::string& row, const std::string& column) {
              // Noted before the reading, so the ingredient is there even if the reader throws.
              this->ingredients.insert(kRewardMark + row + ' ' + column);
              return escapeXml(this->studio.rewardReader(row, column));
          }) {}

    /// The whole of a picture, or cell `index` of a strip.
    std::string cell(const Picture& picture, int index) {
        const Values::Scope scope(values);
        const Settings settings = settingsOf(picture.values);
        std::optional<View> view;
        // The canvas is the template's, else the cell's size, unless a setting replaces it. It
        // gives the template its width and height, while a view just chooses what shows: with a
        // canvas of 200 by 200 and the view 0 0 100 100, the template is laid out 200 wide and its
        // top left quarter fills the cell.
        View canvas = find(picture.templateName).canvas.value_or(viewOf(picture.cell));
        for (const auto& [name, value] : settings) {
            if (name == "canvas") canvas = viewOf(toSize(value));
            if (name == "view") view = toView(value);
        }
        setSize(canvas);
        values.set(settings);
        // The index must be below the number of characters, so a strip with characters needs one
        // for each cell.
        if (!picture.characters.empty()) values.set("char", escapeXml(picture.characters[index]));
        return viewport(picture.cell, index * picture.cell.width, view.value_or(canvas),
                        fill(picture.templateName, 0, ""));
    }

    // Fills one template; its parts come back here through drawPart and part, one level deeper.
    // Depth is not lowered when something throws, so a Composer is of no further use after an
    // error.
    std::string fill(const std::string& name, std::size_t firstOwnValue, std::string content) {
        if (++depth > kDeepestPart) throw Mistake("{} includes itself without end", name);
        setCentre("width", "cx", firstOwnValue);
        setCentre("height", "cy", firstOwnValue);
        values.set("content", std::move(content));
        // The number grows with each use, so a template used twice by one Composer can build
        // different ids from it.
        values.set("uid", fmt::format("_{}", ++uses));
        // Parts whose source starts with # are looked up in this file: inside ui/button#icon, the
        // source #glow means ui/button#glow.
        const std::string file = name.substr(0, name.find('#'));
        const auto drawPart = [&](const Settings& attributes, std::string inner) {
            return part(Part(attributes), file, std::move(inner));
        };
        std::string svg = find(name).markup().fill({values, firstOwnValue, drawPart});
        --depth;
        return svg;
    }

private:
    std::string part(const Part& part, const std::string& callingFile, std::string content) {
        const std::string name = part.source.starts_with('#') ? callingFile + part.source : part.source;
        const Values::Scope scope(values);
        // Taken before anything is set, so that the canvas size, the sets and the attributes all
        // count as given to this use. setCentre depends on that.
        const std::size_t firstOwnValue = values.size();
        if (const auto& canvas = find(name).canvas) setSize(*canvas);
        values.set(settingsOf(part.sets));
        values.set(part.values);
        return fmt::format(R"(<g transform="{}"{}>{}</g>)", trim(part.transform()), part.groupAttributes,
                           fill(name, firstOwnValue, std::move(content)));
    }

    // Templates must be looked up through here, since this is where they become ingredients; one
    // read directly could change without the picture being known to depend on it.
    const Template& find(const std::string& name) {
        const auto found = studio.templates.find(name);
        if (found == studio.templates.end()) throw Mistake("there is no template \"{}\"", name);
        ingredients.insert(name);
        return found->second;
    }

    Settings settingsOf(const Words& words) {
        for (const std::string& word : words) {
            if (word.starts_with(kSetMark)) ingredients.insert(word);
        }
        Settings settings = studio.manifest.settingsOf(words);
        for (auto& [name, value] : settings) value = escapeXml(value);
        return settings;
    }

    void setSize(const View& canvas) {
        values.set({{"width", numberText(canvas.width)}, {"height", numberText(canvas.height)}});
    }

    // Gives the middle of a side unless this use was given one: a width of 120 sets cx to 60.
    // Without a numeric length of its own, the use gets no new centre.
    void setCentre(const char* side, const char* centre, std::size_t firstOwnValue) {
        const std::string* length = values.find(side, firstOwnValue);
        if (!length || values.find(centre, firstOwnValue)) return;
        if (const auto number = asNumber(*length)) values.set(centre, numberText(*number / 2));
    }

    const Studio& studio;
    Ingredients& ingredients;
    Values values;
    int uses = 0;
    int depth = 0;
};

Studio::Studio(const fs::path& folder, Values::RewardReader rewardReader, Plan& plan)
    : rewardReader(std::move(rewardReader)) {
    for (const fs::path& file : filesBelow(folder, ".art")) {
        // The member is named through this because the parameter of the same name has been moved
        // from.
        plan.attempt([&] { manifest.read(expand(readOutline(file), Child::Either, this->rewardReader)); });
    }
    for (const fs::path& file : filesBelow(folder, ".svg")) {
        // A template is named by its path in the folder without the extension, so ui/button.svg
        // becomes ui/button.
        plan.attempt(
            [&] { readTemplates(file, file.lexically_relative(folder).replace_extension(), templates); });
    }
    // The map is sorted, so the shared text comes out in the same order each time. Names with a #
    // are pieces inside a file and are left to those who use them.
    for (const auto& entry : templates) {
        const std::string& name = entry.first;
        if (!name.starts_with(kSharedPrefix) || contains(name, "#")) continue;
        plan.attempt([&] {
            // These ingredients can be dropped, since compose notes the whole shared text as one
            // ingredient.
            Ingredients unused;
            const std::string svg = Composer(*this, unused).fill(name, 0, "");
            // A trial drawing on a single pixel, so that bad SVG is reported at the shared file
            // rather than by the pictures that start with it. If it throws, the text is not added.
            at(entry.second.place, [&] { drawSvg(svgDocument({1, 1}, svg), {1, 1}); });
            shared += svg;
        });
    }
}

std::string Studio::compose(const Picture& picture, Ingredients& ingredients) const {
    ingredients.insert(kSharedIngredient);
    Composer composer(*this, ingredients);
    std::string body = shared;
    try {
        // A strip is as many cells wide as it has pictures: a width of 192 with cells of 64 makes
        // three.
        for (int i = 0; i < picture.size().width / picture.cell.width; ++i) body += composer.cell(picture, i);
    } catch (const SourceError& error) {
        throw SourceError(
            fmt::format("{}\n    for {} at {}", error.what(), picture.name, picture.place.text()));
    }
    return svgDocument(picture.size(), body);
}

Hash Studio::fingerprint(const std::string& ingredient) const try {
    if (ingredient == kSharedIngredient) return hashOf(shared);
    // Takes apart what Composer put together: "$boss gems" is read again as row boss, column gems.
    // Both places must keep to one format.
    if (ingredient.starts_with(kRewardMark)) {
        return hashOf(rewardReader(std::string(firstWord(ingredient).substr(1)),
                                   std::string(afterFirstWord(ingredient))));
    }
    if (!ingredient.starts_with(kSetMark))
        return templates.contains(ingredient) ? templates.at(ingredient).fingerprint : 0;
    Hash hash = 0;
    for (const auto& [name, value] : manifest.settingsOf({ingredient}))
        hash = hashOf(value, hashOf(name, hash));
    return hash;
} catch (const std::runtime_error&) {
    // Making the picture again will report it, with its place.
    return 0;
}

}  // namespace assetc
