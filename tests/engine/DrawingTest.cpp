/*
 * Builds small scenes, renders them without a window and checks single pixels, the box around all
 * that was drawn, or the logged errors. The scenes use pair.png, 40 by 20 pixels with a red left
 * half and a green right half. pixel counts y upwards from the bottom, as nodes do, while inkedBox
 * counts it downwards from the top.
 */
#include "engine/graphics/ImageCache.h"
#include "engine/headless/SoftwareScreen.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

class DrawingTest : public EngineTest {
protected:
    static Ref<Node> square(Colour colour) { return make<ColourLayer>(colour, Size(10, 10)); }

    // The frame is 20 wide, so a frameX of 20 gives the green half, while 21 reaches one pixel
    // past the edge of the picture.
    void writeSheet(int frameX) {
        writePropertyList("sheet.plist", fmt::format(R"(<dict><key>texture</key><string>pair.png</string>
            <key>frames</key><dict><key>green.png</key><dict>
                <key>x</key><integer>{}</integer><key>y</key><integer>0</integer>
                <key>width</key><integer>20</integer><key>height</key><integer>20</integer>
            </dict></dict></dict>)",
                                                     frameX));
    }

    /// The box around everything that is not black, in pixels from the top left.
    Rect inkedBox() {
        const Bitmap& frame = host->render();
        // The corners start crossed over, so a wholly black frame gives a negative size, which
        // counts as empty.
        Point least(frame.width, frame.height);
        Point most;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                if (frame.at(x, y) == Colour::black) continue;
                least = {std::min<float>(least.x, x), std::min<float>(least.y, y)};
                // One is added because the far edge lies behind the last pixel: a single pixel
                // gives a box of 1 by 1.
                most = {std::max<float>(most.x, x + 1), std::max<float>(most.y, y + 1)};
            }
        }
        return {least, {most.x - least.x, most.y - least.y}};
    }
};

TEST_F(DrawingTest, ChildrenDrawByZThenByArrivalAndNegativeZIsBehindTheParent) {
    auto* parent = stage().add(square(kRed));
    parent->add(square(kGreen), {5, 0}, -1);
    EXPECT_EQ(pixel(7, 0), kRed);
    EXPECT_EQ(pixel(12, 0), kGreen);
    parent->add(square(kGreen), 2);
    parent->add(square(kBlue), 2);
    // Added last but with a lower z, so it stays under the two at 2, of which the later one, blue,
    // is on top.
    parent->add(square(Colour::white), 1);
    EXPECT_EQ(pixel(0, 0), kBlue);
}

TEST_F(DrawingTest, OpacityReachesAButtonsPicturesAndOtherChildrenOnlyOnRequest) {
    auto* button = stage().add(make<MenuItem>(square(kRed)), {5, 5});
    auto* badge = button->add(square(kGreen), {20, 0});
    // 51 is a fifth of 255, so red over black shows as 51. The badge keeps its full opacity until
    // setTintsChildren.
    button->setOpacity(51);
    EXPECT_EQ(pixel(0, 0), (Colour{51, 0, 0}));
    EXPECT_EQ(pixel(20, 0), kGreen);
    EXPECT_EQ(button->normalPicture()->shownOpacity(), 51);
    EXPECT_EQ(badge->shownOpacity(), 255);

    button->setTintsChildren(true);
    EXPECT_EQ(pixel(20, 0), (Colour{0, 51, 0}));
    EXPECT_EQ(badge->shownOpacity(), 51);
}

TEST_F(DrawingTest, ASheetStaysWhileAnyoneHoldsItAndASpriteKeepsItsFrame) {
    writeSheet(20);
    SheetHolder oldScreen{"sheet.plist"};
    SheetHolder newScreen{"sheet.plist"};
    oldScreen.clear();
    auto* sprite = stage().add(Sprite::named("green.png"), {10, 10});
    newScreen.clear();
    EXPECT_FALSE(Picture::hasFrame("green.png"));
    EXPECT_EQ(pixel(0, 0), kGreen);

    // A Weak reference does not keep the image alive, so it turns null when the last holder lets
    // go. A Ref here would keep the image itself.
    const Weak<Image> image = sprite->picture().image;
    sprite->remove();
    host->step();
    EXPECT_FALSE(image);
}

TEST_F(DrawingTest, OverItsBudgetTheCacheDropsTheImageDrawnLongestAgoButNoneOfThisFrame) {
    struct CountingScreen : SoftwareScreen {
        using SoftwareScreen::SoftwareScreen;
        std::unique_ptr<Texture> upload(Bitmap bitmap) override {
            ++uploads;
            return SoftwareScreen::upload(std::move(bitmap));
        }
        int uploads = 0;
    } screen({1, 1});
    const auto pathOf = [&](char name) { return folder + '/' + name + ".png"; };
    for (const char name : {'a', 'b', 'c'}) savePng(Bitmap(1, 1, kRed), pathOf(name));

    // The budget has room for two of these images. When c comes, b has gone unused longest and is
    // dropped; drawing abc then decodes only b and holds all three, since each was used in that
    // frame.
    ImageCache cache(screen, 2);
    const struct {
        std::string names;
        int decoded;
        int held;
    } frames[] = {{"a", 1, 1}, {"b", 1, 2},   {"a", 0, 2},  {"c", 1, 2},
                  {"a", 0, 2}, {"abc", 1, 3}, {"abc", 0, 3}};
    for (const auto& [names, decoded, held] : frames) {
        // The Image is a new object each time, so the cache must recognise it by what it names.
        for (const char name : names) cache.use(Image(pathOf(name), {1, 1}));
        cache.finishFrame();
        // Reads the count and resets it, so each row sees the uploads of its own frame only.
        EXPECT_EQ(std::exchange(screen.uploads, 0), decoded) << names;
        EXPECT_EQ(cache.bytes(), 4 * held) << names << ": four bytes to each pixel kept";
    }
}

TEST_F(DrawingTest, WhatIsMissingOrBrokenLogsOneErrorAndDrawsNothing) {
    EXPECT_FALSE(Picture::hasFile("optional.png"));
    replaceFile(folder + "/cut.jpg", "\xFF\xD8\xFF\xE0");
    writeSheet(21);
    const SheetHolder sheets{"sheet.plist", "absent.plist"};
    // absent.png is asked for twice but logged once, and so is absent.plist, which both the
    // SheetHolder and the Particles want.
    for (const char* name : {"absent.png", "absent.png", "cut.jpg"}) stage().add(Sprite::named(name));
    stage().add(make<Particles>("absent.plist"));
    director().audio().playEffect("absent.mp3");
    EXPECT_TRUE(inkedBox().empty());
    EXPECT_THAT(takeErrors(),
                ElementsAre(HasSubstr("green.png"), HasSubstr("absent.plist"), HasSubstr("absent.png"),
                            HasSubstr("cut.jpg"), HasSubstr("absent.mp3")));
}

TEST_F(DrawingTest, PicturesAreMirroredStretchedCutAndCounted) {
    stage().add(Sprite::fromFile("pair.png"), {20, 10})->setFlippedX(true);
    EXPECT_EQ(pixel(0, 0), kGreen);

    // Centred on {100, 50}, it spans 0 to 200 across and 35 to 65 upwards, so the pixel checked is
    // its far corner.
    stage().add(Sprite::fromFile("pair.png", {0, 0, 200, 30}), {100, 50});
    EXPECT_EQ(pixel(199, 64), kGreen);

    // 75 percent of 40 pixels is 30, so column 29 is the last one filled.
    stage().add(ProgressBar::named("pair.png"), {20, 110})->setPercent(75);
    EXPECT_EQ(pixel(29, 100), kGreen);
    EXPECT_EQ(pixel(30, 100), Colour::black);

    // Four cells of 20 pixels, each checked at its middle column. The picture holds cells for 0,
    // red, and 1, green; the dash and the 2 have none and stay blank but keep their place.
    stage().add(DigitLabel::create("1-20", "pair.png", {20, 20}), {40, 210});
    EXPECT_THAT((std::vector{pixel(10, 200), pixel(30, 200), pixel(50, 200), pixel(70, 200)}),
                ElementsAre(kGreen, Colour::black, Colour::black, kRed));
}

TEST_F(DrawingTest, TranslucentPatchesShowNoSeams) {
    savePng(Bitmap(10, 10, {0, 0, 0, 128}), folder + "/veil.png");
    stage().add(make<ColourLayer>(Colour::white));
    stage().add(NineSlice::named("veil.png", {900, 900}), windowCentre())->setRotation(45);
    auto* rippling = stage().add(Sprite::fromFile("veil.png", {0, 0, 400, 400}), windowCentre());
    rippling->run(ripple(1, {.centre = {90, 90}, .radius = 600, .waves = 2, .amplitude = 10}));
    host->run(0.3f);
    // Each veil lets 127/255 through: white falls from 255 to 127 and then to 63. Where patches
    // overlapped the pixel would be darker, and in a gap lighter.
    EXPECT_THAT(host->render().pixels, testing::Each(Colour{63, 63, 63}));
}

TEST_F(DrawingTest, TheDesignIsLetterboxedAndTextFillsItsMeasureAtAnyScale) {
    start({800, 900});
    director().setDesignSize({200, 300});
    auto* fill = stage().add(make<ColourLayer>(kRed, Size(999, 999)), {-99, -99});
    // The scale is the smaller of 800 / 200 and 900 / 300, so 3. The design takes 600 by 900
    // pixels, with bars of 100 at the sides that the oversized layer must not reach.
    EXPECT_EQ(inkedBox(), Rect(100, 0, 600, 900));

    fill->remove();
    const auto* label = stage().add(Label::create("Helm 春 H", {.size = 30, .bold = true}), {100, 150});
    const Rect ink = inkedBox();
    EXPECT_NEAR(ink.width, 3 * label->width(), 15);
    // The design's centre {100, 150} lands at 100 + 3 * 100 = 400 across and 3 * 150 = 450 down.
    EXPECT_LT(distance(ink.centre(), {400, 450}), 6);
}

TEST_F(DrawingTest, ParticlesTravelFromTheirEmitterForAsLongAsTheyLive) {
    std::string recipe = "<key>texture</key><string>pair.png</string>";
    for (const auto& [key, value] :
         {std::pair{"count", 50}, {"life", 2}, {"angle", -90}, {"speed", 100}, {"size", 4}}) {
        recipe += fmt::format("<key>{}</key><integer>{}</integer>", key, value);
    }
    writePropertyList("rain.plist", "<dict>" + recipe + "</dict>");
    stage().add(make<Particles>("rain.plist"), {100, 280});
    host->run(1);
    // With y counted downwards, top() is the lower edge of the ink. After one second the first
    // particles have fallen 100 from 280 to 180, which is 300 - 180 = 120 from the top.
    EXPECT_NEAR(inkedBox().top(), 120, 5);
    host->run(9);
    // Particles die after 2 seconds and so fall 200 at most, to 80, or 220 from the top, however
    // long the emitter runs.
    EXPECT_NEAR(inkedBox().top(), 220, 5);
}

}  // namespace
}  // namespace engine
