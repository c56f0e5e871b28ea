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
    List() { build(); }

    void build() {
        button = listButton(kPicture, note("buy"));
        list = scene().add(KaScrollview::createList({600, 600}, 1000), windowCentre());
        addListButton(*list->content(), button, {300, 700});
        start = windowCentre();
    }

    /// Starts a new game on a window of `pixels` with so many to the inch, and builds the list in it.
    void showOn(Size pixels, float dotsPerInch) {
        DriverOptions options = game.options();
        options.frameSize = pixels;
        options.dotsPerInch = dotsPerInch;
        game.restartWith(options);
        beginGame();
        build();
    }

    /// Whether the button fires for a finger that comes down on it, goes along `path` (from the start) and
    /// lifts at its end, with the list at its top.
    bool firesFor(const std::vector<Point>& path) {
        list->scrollTo(list->minOffset(), 0.1f);
        game.wait(0.2f);
        fired.clear();
        game.press(start);
        for (const Point way : path) game.move(start + way);
        game.release();
        EXPECT_FALSE(button->isSelected());
        return !fired.empty();
    }

    Ref<MenuItem> button;
    KaScrollview* list = nullptr;
    Point start;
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
    for (const auto& [gesture, path, fires] : cases) EXPECT_EQ(firesFor(path), fires) << gesture;
}

// A drag is 7/160 inch on the glass, whatever the window's pixels to a design point and the screen's density.
TEST_F(List, AButtonFiresForAMoveShorterThanTheDragOnEveryScreen) {
    const struct {
        const char* screen;
        Size pixels;
        float dotsPerInch;
        float dragPoints;  // 7/160 inch on that screen, in design points.
    } screens[] = {
        {"the design's own size", {640, 960}, 160, 7},
        {"a desktop monitor", {640, 960}, 96, 4.2f},
        {"a tall phone of the design's width", {640, 1136}, 326, 14.26f},
        {"a phone 1080 across", {1080, 1920}, 420, 10.89f},
        {"a tablet that shows the design in a band", {1536, 2048}, 264, 5.41f},
    };
    constexpr float kNear = 0.1f;
    for (const auto& [screen, pixels, dotsPerInch, dragPoints] : screens) {
        showOn(pixels, dotsPerInch);
        EXPECT_TRUE(firesFor({{0, dragPoints - kNear}})) << screen;
        EXPECT_FALSE(firesFor({{0, dragPoints + kNear}})) << screen;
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
