/*
 * Plays taps, drags and typing on menus, lists, edit boxes and labels, and checks callbacks,
 * offsets, drawn pixels and line breaks. Callbacks made by note() write into the fixture's
 * `events`, so an empty list means that no widget fired.
 */
#include "engine/graphics/TextLine.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

class WidgetTest : public EngineTest {
protected:
    // The picture is 40 x 20 and centred on the position: a button at (50, 50) covers x from 30 to
    // 70 and y from 40 to 60.
    MenuItem* addButton(Menu& menu, Point position, MenuItem::Callback callback) {
        return menu.add(make<MenuItem>(Sprite::fromFile("pair.png"), std::move(callback)), position);
    }

    /// A view of 100 x 100 at the origin on to content 400 tall.
    ScrollView* addList() {
        // The offset runs from 0 down to 100 - 400 = -300, where the far end of the content meets
        // the view.
        auto* list = stage().add(make<ScrollView>(Size(100, 100)));
        list->content()->setSize({100, 400});
        list->setDirection(ScrollView::Direction::Vertical);
        return list;
    }
};

TEST_F(WidgetTest, AMenuFiresTheUsableItemThatTheFingerIsLiftedOn) {
    auto* menu = stage().add(make<Menu>());
    auto* left = addButton(*menu, {50, 50}, note("left"));
    auto* right = addButton(*menu, {150, 50}, note("right"));
    // Pressed on the left item and lifted on the right one, so the right one fires. The next drag
    // is lifted on no item and fires nothing.
    host->drag({50, 50}, {150, 50});
    host->drag({50, 50}, {50, 150});
    EXPECT_THAT(takeEvents(), ElementsAre("right"));
    EXPECT_FALSE(left->isSelected() || right->isSelected());

    left->setEnabled(false);
    host->tap({50, 50});
    stage().setVisible(false);
    host->tap({150, 50});
    stage().setVisible(true);
    director().input().touchBegan({150, 50});
    // The item goes between press and release, so the menu must not fire the one it had selected.
    right->remove();
    director().input().touchEnded({150, 50});
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(WidgetTest, AButtonMayRemoveItsMenuAndAToggleChangesBeforeItsCallback) {
    auto* menu = stage().add(make<Menu>());
    auto* toggle = menu->add(
        make<ToggleItem>(Sprite::fromFile("pair.png"), Sprite::fromFile("pair.png", {0, 0, 10, 10})),
        {50, 50});
    // Removes its own menu and replaces the callback that is still running, then reads its
    // captures, so the item must keep both alive until the call returns. The second picture is 10
    // wide, which shows that the toggle had already changed.
    toggle->setCallback([=, this](MenuItem& item) {
        menu->remove();
        item.setCallback({});
        events.push_back(fmt::format("{} {}", toggle->state(), item.width()));
    });
    host->tap({50, 50});
    host->tap({50, 50});
    EXPECT_THAT(events, ElementsAre("1 10"));
}

TEST_F(WidgetTest, AListFollowsTheFingerCoastsAndSpringsBack) {
    auto* list = addList();
    // Five points are too few to count as a drag, so the list stays put.
    host->drag({50, 50}, {50, 45});
    EXPECT_EQ(list->offset(), Point());

    // The finger goes down 80 and right 30; a vertical list follows the 80 alone. It is still
    // moving fast when lifted, so the list coasts on past -150.
    host->drag({50, 90}, {80, 10}, 10 / 60.0f);
    EXPECT_NEAR(list->offset().y, -80, 1);
    host->run(3);
    EXPECT_LT(list->offset().y, -150);
    EXPECT_EQ(list->offset().x, 0);

    list->setOffset(list->minOffset());
    host->drag({50, 90}, {50, 10});
    // The list can be pulled beyond its end at -300, and once let go it returns there within a
    // second.
    EXPECT_LT(list->offset().y, -350);
    host->run(1);
    EXPECT_EQ(list->offset(), Point(0, -300));
}

TEST_F(WidgetTest, WhatAListHidesIsNeitherDrawnNorTouched) {
    // The button reaches from y 90 to 110 but the view ends at 100, so its lower half alone is
    // drawn and can be tapped.
    auto* button = addButton(*addList()->content()->add(make<Menu>()), {50, 100}, note("tapped"));
    EXPECT_EQ(button->shownBox(), Rect(30, 90, 40, 10));
    EXPECT_EQ(pixel(35, 99), kRed);
    EXPECT_EQ(pixel(35, 100), Colour::black);
    host->tap({50, 105});
    EXPECT_THAT(events, IsEmpty());
    host->tap({50, 95});
    EXPECT_THAT(events, ElementsAre("tapped"));
}

TEST_F(WidgetTest, AnEditBoxCountsCharactersAndTakesTextOnlyWithTheCaret) {
    auto* box = stage().add(make<EditBox>(Size(100, 40), "pair.png", TextStyle{}), {100, 100});
    box->setMaxLength(4);
    box->onReturn = note("returned");
    host->type("no");
    host->tap({100, 100});
    // The line break and the invalid byte are dropped without using up the limit. Four characters
    // fit, whatever their length in bytes, so "b" is left out.
    host->type("é\n\xFF小明ab");
    EXPECT_EQ(box->text(), "é小明a");
    host->pressKey(Key::Backspace);
    host->pressKey(Key::Backspace);
    // A tap outside the box takes the caret away without calling onReturn, and the text typed next
    // is ignored.
    host->tap({5, 5});
    host->type("no");
    EXPECT_EQ(box->text(), "é小");
    EXPECT_THAT(events, IsEmpty());
    host->tap({100, 100});
    host->pressKey(Key::Return);
    EXPECT_FALSE(box->isEditing());
    EXPECT_THAT(events, ElementsAre("returned"));
}

TEST_F(WidgetTest, LabelsWrapWithinTheirBoxAndShrinkToItsHeight) {
    const std::pair<std::string, int> cases[] = {
        {"", 0},
        {"one two   ", 1},
        {"one\n\ntwo", 3},
        {"blossom blossom", 2},
        {"mmmmmmmmmmmmmm", 3},
        {"春夏秋冬春夏", 2},
        {"\xE6\x98", 1},
    };
    for (const auto& [text, lines] : cases) {
        const auto label = Label::create(text, {.size = 20, .box = {105, 0}});
        EXPECT_EQ(label->lineCount(), lines) << text;
        EXPECT_LE(label->textSize().width, 105) << text;
    }
    // A line takes at least one character even when that is wider than the box, so six letters
    // make six lines.
    EXPECT_EQ(Label::create("narrow", {.box = {1, 0}})->lineCount(), 6);

    // Two of these words need two lines at size 20, so four need four, which is too tall for 48
    // and forces a smaller font.
    const auto crowded = Label::create("blossom blossom blossom blossom", {.size = 20, .box = {105, 48}});
    EXPECT_LT(crowded->fontSize(), 20);
    EXPECT_LE(crowded->textSize().height, 48);
}

// A long folder's path is cut between its folders, not within a name or at its hyphens, unless a name is
// wider than a line. Other words still break after a hyphen.
TEST_F(WidgetTest, ALineBreaksAfterASlashAsAfterASpace) {
    // A space at a break is dropped, while a slash or hyphen stays at the end of its line. The
    // last row has no place to break within the width, so it is cut between letters.
    const std::tuple<std::string_view, float, std::vector<std::string>> cases[] = {
        {"kept in /home/someone/.local/share/five-springs as",
         200,
         {"kept in /home/", "someone/.local/share/", "five-springs as"}},
        {"/root/.local/share", 90, {"/root/", ".local/", "share"}},
        {"a/b c", 40, {"a/b", "c"}},
        {"in /tmp/a-long-name/five-springs-saves as", 200, {"in /tmp/a-long-name/", "five-springs-saves as"}},
        {"/a/five-springs-saves", 150, {"/a/", "five-springs-", "saves"}},
        {"well-known five-springs", 160, {"well-known five-", "springs"}},
        {"averyveryverylongname/", 90, {"averyvery", "verylongn", "ame/"}},
    };
    for (const auto& [text, width, expected] : cases) {
        std::vector<std::string> lines;
        for (const auto& line : breakLines(director().fonts(), text, 20, false, width))
            lines.push_back(line->text);
        EXPECT_EQ(lines, expected) << text;
    }
}

}  // namespace
}  // namespace engine
