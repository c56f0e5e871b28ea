/*
 * Builds small pictures from SVG templates and `.art` lists in a workbench folder and reads the
 * resulting pixels back. Each test writes its sources, calls `build` and compares colours, mostly
 * along the top row, where one pixel stands for one case. The later tests build repeatedly in the
 * same folder, so their steps depend on the order: each edit is judged against the build before
 * it.
 */
#include <pugixml.hpp>

#include "Workbench.h"

namespace assetc {
namespace {

// A fully transparent pixel reads as "clear" whatever colour it carries underneath.
std::string colourOf(Pixel pixel) {
    return pixel.alpha == 0 ? "clear"
                            : fmt::format("#{:02x}{:02x}{:02x}", pixel.red, pixel.green, pixel.blue);
}

struct Pictures : Workbench {
    // Every test in this fixture starts with this template, a rectangle that fills its picture
    // with the colour asked for.
    Pictures() { write("art/box.svg", R"(<rect width="{{width}}" height="{{height}}" fill="{{color}}"/>)"); }

    /// The colours along a picture's top row.
    Words topRow(const std::string& path) const {
        const Image image = Image::fromPng(read(path));
        Words colours;
        for (int x = 0; x < image.size.width; ++x) colours.push_back(colourOf(image.at(x, 0)));
        return colours;
    }
};

TEST_F(Pictures, PartsInheritOverrideAndArePlaced) {
    write("art/dots.svg", R"(
        <template name="dot"><defaults color="#111111"/><part src="box" width="1"/></template>
        <template name="aloof"><own color="#222222"/><part src="#dot"/></template>
        <template name="shifted"><g transform="translate({{cx}} 0) ">{{content}}</g></template>
        <template name="row">
          <part src="#dot"/>
          <part src="#dot" x="1" with="green"/>
          <part src="#aloof" x="2"/>
          <part src="#aloof" x="4" flip="1" color="#0000ff"/>
          <part src="#shifted" width="8"><part src="#dot"/></part>
          {{#i in 5..7}}{{^i=6}}<let color="#00000{{i}}"/>{{/i}}<part src="#dot" x="{{i}}"/>{{/i}}
        </template>)");
    write("art/a.art", "file row.png 9x1 dots#row color=#ff0000\nfile dot.png 1x1 dots#dot");
    // The set that the second part names with `with` comes from a different list than the picture
    // that uses it.
    write("art/b.art", "set green color=#00ff00");
    build();
    // From the left: the file's red beats the dot's default; the set gives green; `own` keeps out
    // the inherited red; a part's own blue beats `own`, and its flip draws it leftwards from 4, in
    // pixel 3. The shifted part moves by `cx`, half its width of 8, to pixel 4. The loop colours 5
    // and 7 but skips `let` for 6, which stays red. Nothing covers pixel 8.
    EXPECT_EQ(topRow("row.png"), (Words{"#ff0000", "#00ff00", "#222222", "#0000ff", "#ff0000", "#000005",
                                        "#ff0000", "#000007", "clear"}));
    // Made alone, the dot inherits no colour and falls back on its default.
    EXPECT_EQ(topRow("dot.png"), Words{"#111111"});
}

TEST_F(Pictures, ViewsCropAndStripsHaveACellForEachCharacter) {
    write(
        "art/flag.svg",
        R"(<svg viewBox="0 0 40 10"><rect width="20" height="10" fill="red"/><rect x="20" width="20" height="10" fill="blue"/></svg>)");
    write("art/digit.svg", R"(<rect width="99" height="1" fill="#00000{{char}}"/>)");
    // The view cuts out the right half of the flag, which is blue. The strip's size is that of one
    // cell, so two characters make a picture 2 * 2 = 4 pixels wide.
    write("art/a.art",
          "file whole.png 4x1 flag\n"
          "file cut.png 2x1 flag view=20,0,20,10\n"
          "strip digits.png 2x1 digit chars=\"18\"");
    build();
    EXPECT_EQ(topRow("whole.png"), (Words{"#ff0000", "#ff0000", "#0000ff", "#0000ff"}));
    EXPECT_EQ(topRow("cut.png"), (Words{"#0000ff", "#0000ff"}));
    EXPECT_EQ(topRow("digits.png"), (Words{"#000001", "#000001", "#000008", "#000008"}));
}

TEST_F(Pictures, ALongTextShrinksIntoItsWidth) {
    write(
        "art/sign.svg",
        R"(<g font-size="30" transform="scale(2) "><text x="50" y="25" text-anchor="middle" fit="60">{{label}}</text></g>)");
    // The label holds characters that have a meaning in XML, so it must be escaped on its way into
    // the SVG.
    write("art/a.art", R"(file sign.png 200x60 sign label="Mmmm & <Mmmm>")");
    build();
    const Image image = Image::fromPng(read("sign.png"));
    // The set is sorted, so its first and last members are the outermost columns with ink.
    std::set<int> inked;
    for (int y = 0; y < image.size.height; ++y) {
        for (int x = 0; x < image.size.width; ++x) {
            if (image.at(x, y).alpha > 0) inked.insert(x);
        }
    }
    ASSERT_FALSE(inked.empty());
    // The scale of 2 puts the text's centre at 100 and makes its permitted width 120, so the ink
    // should run from about 40 to 160. The tolerance allows for the space around the letters.
    EXPECT_NEAR(*inked.begin(), 40, 4);
    EXPECT_NEAR(*inked.rbegin(), 160, 4);
}

TEST_F(Pictures, ASheetsListLeadsToEachFramesPixels) {
    write("art/a.art",
          "sheet textures/set\nfor n in 1..8\n    frame {{n}}.png {{n * 9}}x20 box color=#00000{{n}}");
    // A frame can join a sheet from another list. At 3200 points high, this one forces a second
    // page.
    write("art/b.art", "frame textures/set 9.png 81x3200 box color=#000009");
    build();
    pugi::xml_document list;
    ASSERT_TRUE(list.load_string(read("textures/set.plist").c_str()));
    // In a property list a value follows its key as the next element, so the key is found by its
    // text and its sibling returned.
    const auto valueOf = [](pugi::xml_node dictionary, const std::string& key) {
        return dictionary.select_node(fmt::format("key[.='{}']", key).c_str()).node().next_sibling();
    };
    const pugi::xml_node top = list.child("plist").child("dict");
    for (int n = 1; n <= 9; ++n) {
        const pugi::xml_node frame = valueOf(valueOf(top, "frames"), fmt::format("{}.png", n));
        // The last frame does not fit on the first page.
        const std::string page = valueOf(n == 9 ? frame : top, "texture").child_value();
        const Image texture = Image::fromPng(read("textures/" + page));
        const auto number = [&](const char* key) { return valueOf(frame, key).text().as_int(); };
        ASSERT_EQ(number("width"), n * 9);
        // One pixel beyond each corner is the frame's rim.
        EXPECT_EQ(colourOf(texture.at(number("x") - 1, number("y") - 1)), fmt::format("#00000{}", n));
        // A frame's last pixel is at x + width - 1 and y + height - 1, so this point already lies
        // outside it.
        EXPECT_EQ(colourOf(texture.at(number("x") + n * 9, number("y") + number("height"))),
                  fmt::format("#00000{}", n));
    }
}

TEST_F(Pictures, ClearPixelsTakeTheirNeighboursColourSoThatFilteringDrawsNoFringe) {
    write("art/dot.svg", R"(<rect width="1" height="1" fill="#ff0000"/>)");
    write("art/a.art", "file dot.png 2x1 dot");
    build();
    // The dot covers pixel 0 only. This pixel is read directly, because `topRow` would report it
    // as clear and hide its colour.
    const Pixel beside = Image::fromPng(read("dot.png")).at(1, 0);
    EXPECT_EQ(beside.alpha, 0);
    EXPECT_EQ(beside.red, 255);
}

TEST_F(Pictures, OnlyWhatChangedIsMadeAgain) {
    // The counts below are what `build` reports as made anew, and 0 means that everything was up
    // to date.
    options.cache = root / "cache";
    write("tables/reward.table", "unisex\ncolumns id coins\n1 coins=5");
    write("art/price.svg", R"(<part src="box" color="#00000{{reward(1, 'coins')}}"/>)");
    write("art/sets.art", "set ink color=#000001");
    write("art/a.art",
          "file ink.png 1x1 box @ink\nfile price.png 1x1 price\nfile plain.jpg 1x1 box color=red");
    build();
    EXPECT_EQ(build(), 0);

    // Only ink.png includes this set, so the other two pictures are left alone.
    write("art/sets.art", "set ink color=#000002");
    EXPECT_EQ(build(), 1);
    EXPECT_EQ(topRow("ink.png"), Words{"#000002"});

    // The price takes its colour from this table through an expression, so a changed cell must
    // reach the picture.
    write("tables/reward.table", "unisex\ncolumns id coins\n1 coins=6");
    EXPECT_EQ(build(), 2);
    EXPECT_EQ(topRow("price.png"), Words{"#000006"});

    // All three pictures draw the box, price.png by way of another template, so all three are made
    // again.
    write("art/box.svg", "<g/>");
    EXPECT_EQ(build(), 3);
    EXPECT_EQ(topRow("price.png"), Words{"clear"});

    // A new file under `kit` makes all three again, although none of them names it.
    write("art/kit/shared.svg", "<defs/>");
    EXPECT_EQ(build(), 3);
    // A deleted output comes back even though no source has changed.
    fs::remove(options.resources / "ink.png");
    EXPECT_EQ(build(), 1);
}

TEST_F(Pictures, AnOutputGoesWithItsRowButNotBecauseOfAnError) {
    write("art/a.art", "file a.png 1x1 box color=red");
    // This file did not come from the build, so clearing out old outputs must not touch it.
    writeFile(options.resources / "notes.txt", "not ours");
    build();
    // The misspelt word is an error, and the row's picture must outlive it: a typing mistake is no
    // reason to delete an output.
    write("art/a.art", "flie a.png 1x1 box color=red");
    EXPECT_FALSE(compile(options).errors.empty());
    EXPECT_TRUE(exists("a.png"));
    // Now the row is really gone and the list has no error, so the picture goes too.
    write("art/a.art", "");
    build();
    EXPECT_FALSE(exists("a.png"));
    EXPECT_TRUE(exists("notes.txt"));
}

TEST_F(Pictures, BadSourcesNameTheirLine) {
    // Each case gives a file, its text and the message expected, which begins with the file and
    // the line at fault. The leading line breaks show that lines are counted and not assumed to be
    // the first.
    expectRefused({
        {"art/a.art", "\nfile a.png 1x1 nothing", "a.art:2: there is no template \"nothing\""},
        {"art/a.art", "file a.png 0x1 box", "a.art:1: the sides"},
        {"art/a.art", "file ../a.png 1x1 box", "a.art:1: \"../a.png\" is not a plain path"},
        {"art/a.art", "file a.png 1x1 box\nfile a.png 2x2 box", "a.art:2: a.png is already made at"},
        {"art/a.art", "sheet s\nframe a.png 1x1 box\nframe a.png 1x1 box",
         "a.art:3: s/a.png is already made at"},
        {"art/a.art", "set a @a\nfile a.png 1x1 box @a", "a.art:1: the set \"a\" includes itself"},
    });
    // This row stays in place for the cases below, which change only the template that it draws.
    write("art/a.art", "file a.png 1x1 t");
    // Mistakes in a template are reported at the template's own line, even after a comment of
    // several lines. Markup that does not parse is reported at the row that asked for the picture.
    expectRefused({
        {"art/t.svg", "<!--\n-->\n<rect x=\"{{left}}\"/>", "t.svg:3: \"left\" has no value"},
        {"art/t.svg", "\n{{#hat}}\n<g/>", "t.svg:2: this section is never closed"},
        {"art/t.svg", "\n<part src=\"t\"/>", "t.svg:2: t includes itself"},
        {"art/t.svg", "<template name=\"a\"/>\n<part src=\"#b\"/>", "t.svg:2: there is no template \"t#b\""},
        {"art/t.svg", "<g><rect></g>", "a.art:1: bad SVG"},
    });
}

}  // namespace
}  // namespace assetc
