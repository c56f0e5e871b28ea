/*
 * Touches buttons, a pop-up and a row of tabs in a running scene. The callbacks push their names
 * into `fired`, so its content and order show which of them ran and when.
 */
#include "WidgetTest.h"
#include "widgets/Buttons.h"
#include "widgets/ChoseOnlyMenu.h"
#include "widgets/PopUp.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Buttons = WidgetTest;

TEST_F(Buttons, GrowWhilePressedUnlessDisabled) {
    const Ref<MenuItem> items[] = {button(kPicture, note("button")),
                                   toggleButton(kPicture, kPicture, note("toggle"))};
    for (const Ref<MenuItem>& item : items) {
        item->setScale(0.8f);
        addButton(scene(), item, {300, 300});
        finger().touchBegan({300, 300});
        game.wait(0.1f);
        // The 0.8 set before the button was added does not come back: it is 1.125 while pressed
        // and 1 once released.
        EXPECT_FLOAT_EQ(item->scale(), 1.125f);
        finger().touchEnded({300, 300});
        game.wait(0.1f);
        EXPECT_FLOAT_EQ(item->scale(), 1);

        item->setEnabled(false);
        game.tap(Point(300, 300));
        EXPECT_FALSE(item->hasActions());
    }
    // One name each, from the enabled press; the tap after disabling added none.
    EXPECT_THAT(fired, ElementsAre("button", "toggle"));
}

TEST_F(Buttons, APopUpBlocksTheScreenUntilItsOwnButtonClosesIt) {
    addButton(scene(), button(kPicture, note("screen")), {320, 100});
    scene().add(PopUp::withText("Not yet.", [this] { fired.push_back("closed"); }));
    game.tap(Point(320, 100));
    EXPECT_THAT(fired, IsEmpty());
    game.tap(kPicture);
    EXPECT_EQ(find<PopUp>(), nullptr);
    // The same point that did nothing under the pop-up now reaches the button.
    game.tap(Point(320, 100));
    EXPECT_THAT(fired, ElementsAre("closed", "screen"));
}

TEST_F(Buttons, ATabStaysChosenUntilAnotherIs) {
    const Ref<MenuItem> left = plainButton(kPicture, note("left"));
    const Ref<MenuItem> right = plainButton(kPicture, note("right"));
    left->setPosition({150, 500});
    right->setPosition({450, 500});
    ChoseOnlyMenu* tabs = scene().add(ChoseOnlyMenu::createWithArray({left, right}));
    left->selected();
    tabs->setNowItem(left);

    game.tap(*right);
    game.tap(*right);
    // Misses both tabs, so the choice stays and nothing fires.
    game.tap(Point(300, 100));
    EXPECT_FALSE(left->isSelected());
    EXPECT_TRUE(right->isSelected());

    // Pressing the left tab clears the right one, but lifting 400 points away neither chooses nor
    // fires the left.
    game.drag({150, 500}, {150, 100});
    EXPECT_FALSE(left->isSelected() || right->isSelected());
    EXPECT_THAT(fired, ElementsAre("right", "right"));
}

}  // namespace
