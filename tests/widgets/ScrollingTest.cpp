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
    List() { addListButton(*list->content(), listButton(kPicture, note("buy")), {300, 700}); }

    KaScrollview* list = scene().add(KaScrollview::createList({600, 600}, 1000), windowCentre());
    const Point start = windowCentre();
};

TEST_F(List, AButtonFiresForATapButNotForADrag) {
    const struct {
        Point way;
        bool fires;
    } cases[] = {{{0, 0}, true},   {{19, 0}, true},   {{0, 19}, true},
                 {{20, 0}, false}, {{0, 100}, false}, {{0, -40}, false}};  // The last pulls past the top.
    for (const auto& [way, fires] : cases) {
        list->scrollTo(list->minOffset(), 0.1f);
        game.wait(0.2f);
        fired.clear();
        game.drag(start, start + way);
        EXPECT_EQ(!fired.empty(), fires) << way.x << ' ' << way.y;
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

}  // namespace
