#include "WidgetTest.h"
#include "widgets/Buttons.h"
#include "widgets/KaScrollview.h"
#include "widgets/QMVPageScrollView.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Direction = ScrollView::Direction;

/// Screens of several sizes and densities. A drag is 7/160 inch on the glass on each, whatever the window's
/// pixels to a design point and the screen's density.
const struct Screen {
    const char* name;
    Size pixels;
    float dotsPerInch;
    float dragPoints;  // 7/160 inch on that screen, in design points.
} kScreens[] = {
    {"the design's own size", {640, 960}, 160, 7},
    {"a desktop monitor", {640, 960}, 96, 4.2f},
    {"a tall phone of the design's width", {640, 1136}, 326, 14.26f},
    {"a phone 1080 across", {1080, 1920}, 420, 10.89f},
    {"a tablet that shows the design in a band", {1536, 2048}, 264, 5.41f},
};

/// A button at the window's centre, in a view that scrolls one way or both.
class ButtonInAView : public WidgetTest {
protected:
    /// A vertical list at its top, a horizontal page view on its first page, or a view that scrolls both
    /// ways from the middle of its range.
    void build(Direction direction) {
        button = listButton(kPicture, note("buy"));
        view = direction == Direction::Vertical     ? buildList()
               : direction == Direction::Horizontal ? buildPages()
                                                    : buildPlane();
        rest = view->offset();
        start = windowCentre();
    }

    /// Starts a new game on a window of `pixels` with so many to the inch, and builds the view in it.
    void showOn(Size pixels, float dotsPerInch, Direction direction) {
        DriverOptions options = game.options();
        options.frameSize = pixels;
        options.dotsPerInch = dotsPerInch;
        game.restartWith(options);
        beginGame();
        build(direction);
    }

    struct Outcome {
        bool fired = false;
        bool scrolled = false;  // While the finger was down.
    };

    /// What a finger does that comes down on the button, goes along `path` (from the start) and lifts at its
    /// end, with the view at rest.
    Outcome touch(const std::vector<Point>& path) {
        view->scrollTo(rest, 0.1f);
        game.wait(0.2f);
        fired.clear();
        game.press(start);
        for (const Point way : path) game.move(start + way);
        const bool scrolled = view->offset() != rest;
        game.release();
        EXPECT_FALSE(button->isSelected());
        return {!fired.empty(), scrolled};
    }

    bool firesFor(const std::vector<Point>& path) { return touch(path).fired; }

    Ref<MenuItem> button;
    ScrollView* view = nullptr;
    Point rest;
    Point start;

private:
    ScrollView* buildList() {
        auto* list = scene().add(KaScrollview::createList({600, 600}, 1000), windowCentre());
        addListButton(*list->content(), button, {300, 700});
        return list;
    }

    ScrollView* buildPages() {
        constexpr Size kPage{512, 400};
        auto* pages = scene().add(QMVPageScrollView::createGameScrollView(kPage, 3), windowCentre());
        pages->content()->setSize({3 * kPage.width, kPage.height});
        addListButton(*pages->content(), button, pages->content()->middle() - Point(kPage.width, 0));
        return pages;
    }

    ScrollView* buildPlane() {
        constexpr Size kView{600, 600};
        auto plane = KaScrollview::create(kView);
        plane->content()->setSize({3 * kView.width, 3 * kView.height});
        plane->setOffset({-kView.width, -kView.height});
        addListButton(*plane->content(), button, plane->content()->middle());
        return scene().add(plane, windowCentre() - Point(kView.width, kView.height) * 0.5f);
    }
};

/// A list that shows its top, with a button at the window's centre.
class List : public ButtonInAView {
protected:
    List() { build(Direction::Vertical); }
};

TEST_F(List, AButtonFiresForATapButNotForADrag) {
    const struct {
        const char* gesture;
        std::vector<Point> path;  // From the start; the finger lifts at the last point.
        bool fires;
    } cases[] = {
        {"a tap", {}, true},
        {"a jitter shorter than a scroll", {{3, 2}, {-2, 4}, {4, -3}, {0, 6}}, true},
        {"a short move across", {{10, 0}}, true},
        {"a short move along", {{0, 19}}, false},
        {"away and back", {{0, 110}, {0, 6}}, false},
        {"across and back", {{90, 0}, {-3, 3}}, true},
        {"a pull past the top", {{0, -40}}, false},
    };
    for (const auto& [gesture, path, fires] : cases) EXPECT_EQ(firesFor(path), fires) << gesture;
}

TEST_F(List, AButtonFiresForAMoveShorterThanTheDragOnEveryScreen) {
    constexpr float kNear = 0.1f;
    for (const auto& [screen, pixels, dotsPerInch, dragPoints] : kScreens) {
        showOn(pixels, dotsPerInch, Direction::Vertical);
        EXPECT_TRUE(firesFor({{0, dragPoints - kNear}})) << screen;
        EXPECT_FALSE(firesFor({{0, dragPoints + kNear}})) << screen;
    }
}

// A vertical list counts only the finger's move up or down, a horizontal view only across, and a view that
// scrolls both ways the whole length of it.
TEST_F(ButtonInAView, ADragIsMeasuredAlongTheWayTheViewScrolls) {
    const struct {
        const char* name;
        Direction direction;
        Point along;  // One drag's length along the way the view scrolls; across is a quarter turn of it.
    } views[] = {
        {"a vertical list", Direction::Vertical, {0, 1}},
        {"a horizontal page view", Direction::Horizontal, {-1, 0}},
        {"a view that scrolls both ways", Direction::Both, {0, 1}},
    };
    const struct {
        const char* gesture;
        std::vector<std::pair<float, float>> path;  // In drags along and across; it lifts at the last.
        bool firesOneWay;
        bool firesBothWays;
        bool scrolls;  // On every view, before the finger lifts.
    } gestures[] = {
        {"a wobble across, wider than a drag, lifted short of one along",
         {{0, 2}, {0, -2}, {0.97f, 0}},
         true,
         false,
         false},
        {"a slant longer than a drag, short of one along and across", {{0.8f, 0.8f}}, true, false, false},
        {"a move along just past a drag", {{1.03f, 0}}, false, false, false},
        {"a move along of a few drags", {{4, 0}}, false, false, true},
    };
    for (const Screen& screen : kScreens) {
        for (const auto& [name, direction, along] : views) {
            showOn(screen.pixels, screen.dotsPerInch, direction);
            const Point across(-along.y, along.x);
            for (const auto& [gesture, path, firesOneWay, firesBothWays, scrolls] : gestures) {
                std::vector<Point> points;
                for (const auto& [alongDrags, acrossDrags] : path) {
                    points.push_back((along * alongDrags + across * acrossDrags) * screen.dragPoints);
                }
                const Outcome outcome = touch(points);
                const auto where = fmt::format("{} on {}, {}", gesture, name, screen.name);
                EXPECT_EQ(outcome.fired, direction == Direction::Both ? firesBothWays : firesOneWay) << where;
                // A button that fires stayed where the player saw it, and a long move scrolls.
                EXPECT_FALSE(outcome.fired && outcome.scrolled) << where;
                EXPECT_TRUE(outcome.scrolled || !scrolls) << where;
            }
        }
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
    EXPECT_EQ(view->offset(), Point(0, -450));
    finger().touchMoved(start + Point(0, 10));
    finger().touchMoved(start + Point(30, 110));
    EXPECT_EQ(view->offset(), Point(0, -290));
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

TEST_F(Pages, TakeAWobbleAcrossTheWayTheyTurnForATap) {
    const struct {
        Direction direction;
        Size content;
        Point across;  // Three drags.
    } views[] = {
        {Direction::Horizontal, {3 * 512, 400}, {0, 21}},
        {Direction::Vertical, {512, 3 * 400}, {21, 0}},
    };
    for (const auto& [direction, content, across] : views) {
        view->content()->setSize(content);
        view->setDirection(direction);
        game.press(windowCentre());
        game.move(windowCentre() + across);
        game.move(windowCentre() - across);
        game.release();
    }
    EXPECT_THAT(fired, ElementsAre("tapped 0", "tapped 0"));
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
