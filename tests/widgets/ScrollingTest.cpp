#include "WidgetTest.h"
#include "widgets/Buttons.h"
#include "widgets/KaScrollview.h"
#include "widgets/QMVPageScrollView.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A list that shows its top, with a button at the window's centre.
class List : public WidgetTest {
protected:
    List() { addListButton(*list->content(), button, {300, 700}); }

    Ref<MenuItem> button = listButton(kPicture, note("buy"));
    KaScrollview* list = scene().add(KaScrollview::createList({600, 600}, 1000), windowCentre());
    const Point start = windowCentre();
};

TEST_F(List, AButtonFiresForATapButNotForADrag) {
    const struct {
        const char* gesture;
        std::vector<Point> path;  // From the start; the finger lifts at the last point.
        bool fires;
    } cases[] = {
        {"a tap", {}, true},
        {"a jitter shorter than a scroll", {{3, 2}, {-2, 4}, {4, -3}, {0, 6}}, true},
        {"a short move across", {{10, 0}}, false},
        {"a short move along", {{0, 19}}, false},
        {"away and back", {{0, 110}, {0, 6}}, false},
        {"across and back", {{90, 0}, {-3, 3}}, false},
        {"a pull past the top", {{0, -40}}, false},
    };
    for (const auto& [gesture, path, fires] : cases) {
        list->scrollTo(list->minOffset(), 0.1f);
        game.wait(0.2f);
        fired.clear();
        game.press(start);
        for (const Point way : path) game.move(start + way);
        game.release();
        EXPECT_EQ(!fired.empty(), fires) << gesture;
        EXPECT_FALSE(button->isSelected());
    }
}

TEST_F(List, ACancelledTouchOrABarOnTapsFiresNothing) {
    finger().touchBegan(start);
    finger().touchCancelled();
    manager().tapsAllowed = false;
    game.tap(start);
    EXPECT_THAT(fired, IsEmpty());
}

TEST_F(List, FollowsTheFingerAtHalfSpeedBeyondItsEnds) {
    finger().touchBegan(start);
    finger().touchMoved(start + Point(0, -10));
    finger().touchMoved(start + Point(0, -110));
    EXPECT_EQ(list->offset(), Point(0, -450));
    finger().touchMoved(start + Point(0, 10));
    finger().touchMoved(start + Point(30, 110));
    EXPECT_EQ(list->offset(), Point(0, -290));
}

class Pages : public WidgetTest, public QMVPageScrollViewDelegate {
protected:
    Pages() { view->pageDelegate = this; }

    void scrollViewPageClicked(int page) override { fired.push_back(fmt::format("tapped {}", page)); }
    void scrollViewScrollEnd(int page) override { fired.push_back(fmt::format("reached {}", page)); }

    /// Moves the content by `way`, after a first move that only starts the drag, and lets it settle.
    void pull(Point way) {
        const Point held = windowCentre() + way * (10 / way.length());
        finger().touchBegan(windowCentre());
        finger().touchMoved(held);
        finger().touchMoved(held + way);
        finger().touchEnded(held + way);
        game.wait(1);
    }

    QMVPageScrollView* view =
        scene().add(QMVPageScrollView::createGameScrollView({512, 400}, 3), windowCentre());
};

TEST_F(Pages, TurnAfterADragOfMoreThanAFifth) {
    view->content()->setSize({3 * 512, 400});
    const std::pair<int, int> pageAfterDrag[] = {{200, 0},  {-100, 0}, {-110, 1},
                                                 {-240, 2}, {-240, 2}, {110, 1}};
    for (const auto& [way, page] : pageAfterDrag) {
        pull({way, 0});
        EXPECT_EQ(view->offset(), Point(-512 * page, 0)) << way;
    }
    game.tap(windowCentre());
    EXPECT_THAT(fired, ElementsAre("reached 1", "reached 2", "reached 1", "tapped 1"));
}

TEST_F(Pages, CountFromTheTopWhenVertical) {
    view->content()->setSize({512, 3 * 400});
    view->setDirection(ScrollView::Direction::Vertical);
    game.tap(windowCentre());
    pull({0, 100});
    EXPECT_THAT(fired, ElementsAre("tapped 0", "reached 1"));
}

TEST_F(Pages, ADragTapsNoPageEvenOnOneThatCannotTurn) {
    view->remove();
    auto* single = scene().add(QMVPageScrollView::createGameScrollView({512, 400}, 1), windowCentre());
    single->content()->setSize({512, 400});
    single->pageDelegate = this;
    game.press(windowCentre());
    game.move(windowCentre() + Point(100, 0));
    game.move(windowCentre() + Point(3, 0));
    game.release();
    game.tap(windowCentre());
    EXPECT_THAT(fired, ElementsAre("tapped 0"));
}

}  // namespace
