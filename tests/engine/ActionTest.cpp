/*
 * Drives actions and timers through the frames of a test host and compares nodes and recorded
 * events with what the elapsed time should give. host->run advances by seconds, host->step by one
 * frame of a sixtieth of a second. note(text) makes a callback that adds its text to events.
 */
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using ActionTest = EngineTest;

TEST_F(ActionTest, ActionsAndTimersWaitUntilTheirNodeIsOnStage) {
    auto node = make<Node>();
    node->run(moveTo(1, {60, 0}));
    node->after(0.75f, note("timer"));
    host->run(2);
    EXPECT_EQ(node->position(), Point());

    stage().add(node);
    host->run(0.5f);
    // Leaving the stage pauses without cancelling: the move stays at 30 of 60 and the timer keeps
    // 0.25 of its 0.75 seconds, which the last half second on stage uses up.
    node->detach();
    host->run(2);
    EXPECT_NEAR(node->position().x, 30, 0.01);
    EXPECT_THAT(events, IsEmpty());

    stage().add(node);
    host->run(0.5f);
    EXPECT_EQ(node->position(), Point(60, 0));
    EXPECT_THAT(events, ElementsAre("timer"));
    EXPECT_FALSE(node->hasActions());
}

TEST_F(ActionTest, CompositionsKeepTimeAndEachCopyRunsByItself) {
    // A round lasts as long as its longer move, 0.025 s or one and a half frames, so 20 rounds
    // take 30 frames. Time left over must carry into the next round; starting each on a new frame
    // would take 40.
    const Action dance =
        sequence(repeat(together(moveBy(0.01f, {1, 0}), moveBy(0.025f, {0, 2})), 20), call(note("done")));
    auto* early = stage().add(make<Node>());
    auto* late = stage().add(make<Node>());
    early->run(dance);
    host->step();
    late->run(dance);
    host->run(0.5f - 1 / 60.0f);
    EXPECT_THAT(events, ElementsAre("done"));
    host->step();
    EXPECT_THAT(events, ElementsAre("done", "done"));
    EXPECT_LT(distance(late->position(), {20, 40}), 0.01f);
}

TEST_F(ActionTest, TimersKeepTheirRateAndAnEndlessInstantActionRunsOnceAFrame) {
    int ticks = 0;
    int spins = 0;
    // The interval is longer than a frame, so the remainder must be carried over: counting afresh
    // after each tick would give 30 ticks a second, not 50.
    Timer timer = stage().every(0.02f, [&] {
        if (++ticks == 75) timer.cancel();
    });
    stage().run(forever(call([&] { ++spins; })));
    host->run(1);
    // Ends the endless action but not the timer, which cancels itself at its 75th tick.
    stage().stopActions();
    EXPECT_EQ(ticks, 50);
    host->run(1);
    EXPECT_EQ(ticks, 75);
    EXPECT_EQ(spins, 60);
}

TEST_F(ActionTest, RemovingTheNodeLetsTheNextInstantStepsRunButStoppingDoesNot) {
    auto* removed = stage().add(make<Node>());
    // The call right after removeSelf takes no time and still runs; the wait after it, however
    // short, never ends. The child's timer, due at 0.2 s, stops with its parent at 0.1 s.
    removed->run(
        sequence(wait(0.1f), removeSelf(), call(note("handed over")), wait(0.001f), call(note("too late"))));
    removed->add(make<Node>())->after(0.2f, note("child's timer"));
    auto* stopped = stage().add(make<Node>());
    stopped->run(sequence(call([=] { stopped->stopAction(7); }), call(note("stopped"))), 7);
    host->run(1);
    EXPECT_THAT(events, ElementsAre("handed over"));
}

TEST_F(ActionTest, ChangesPassThroughTheirMiddleAndEndExactly) {
    struct Case {
        const char* name;
        Action action;
        float (*read)(Node&);
        float halfway;
        float end;
    };
    const auto x = [](Node& node) { return node.position().x; };
    const auto opacity = [](Node& node) { return static_cast<float>(node.opacity()); };
    // Halfway, the curve gives 3/8 * 80 + 3/8 * 80 + 1/8 * 8 = 61, and the flip, at 270 + 45
    // degrees, a width of 40 * cos(315°) = 28.3.
    const Case cases[] = {
        {"back out", moveTo(1, {100, 0}, Ease::BackOut), x, 108.8f, 100},
        {"back in", moveTo(1, {100, 0}, Ease::BackIn), x, -8.8f, 100},
        {"bounce out", moveTo(1, {100, 0}, Ease::BounceOut), x, 76.6f, 100},
        {"curve", curveTo(1, {80, 0}, {80, 0}, {8, 0}), x, 61, 8},
        {"fade in", fadeIn(1), opacity, 127.5f, 255},
        {"fade to", fadeTo(1, 55), opacity, 155, 55},
        {"turn", rotateBy(1, 340), [](Node& node) { return node.rotation(); }, 170, 340},
        {"flip in", orbit(1, 270, 90), [](Node& node) { return node.box().width; }, 28.3f, 40},
        {"drain", fillTo(1, -100), [](Node& node) { return static_cast<ProgressBar&>(node).percent(); }, 0,
         0},
    };
    for (const Case& each : cases) {
        // Every case gets a new ProgressBar, since the drain row casts its node to one without a
        // check at run time.
        Node& node = *stage().add(ProgressBar::named("pair.png"));
        node.run(each.action);
        host->run(0.5f);
        EXPECT_NEAR(each.read(node), each.halfway, 0.51) << each.name;
        host->run(0.5f);
        EXPECT_EQ(each.read(node), each.end) << each.name;
    }
}

}  // namespace
}  // namespace engine
