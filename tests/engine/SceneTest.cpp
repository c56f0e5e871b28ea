/*
 * Sets up scenes on the headless host and checks who hears of touches, keys, notifications and
 * scene changes, and in which order. Witness layers append lines such as "old exit" to the
 * fixture's `events`, and tests call takeEvents() after set-up so that the lines from entering the
 * stage do not count. Where a test must act between press and release, or before the next frame,
 * it calls the director's input itself and then host->step().
 */
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

/// Reports what happens to it.
class Witness : public Layer {
public:
    // The list is held by reference and the destructor still writes to it, so it must outlive the
    // witness. EngineTest resets the host before its own members are destroyed.
    Witness(std::vector<std::string>& events, std::string name) : events_(events), name_(std::move(name)) {}
    ~Witness() override { report("gone"); }

    bool onTouchBegan(const Touch&) override {
        report("began");
        // Runs after the report, so whatever the callback causes is listed behind "began". The
        // callback may remove this witness, so nothing here reads a member once it has returned.
        if (whenTouched) whenTouched();
        return true;
    }
    void onTouchEnded(const Touch&) override { report("ended"); }
    void keyBackClicked() override { report("back"); }

    std::function<void()> whenTouched;

private:
    void onEnter() override { report("enter"); }
    void onExit() override { report("exit"); }
    void report(const std::string& what) { events_.push_back(name_ + ' ' + what); }

    std::vector<std::string>& events_;
    std::string name_;
};

class SceneTest : public EngineTest {
protected:
    // The returned pointer does not own the witness; the parent keeps it alive. A `z` other than 0
    // serves to show that drawing order has no say in who is asked first.
    Witness* addWitness(Node& parent, const std::string& name, int priority, bool swallows, int z = 0) {
        auto witness = make<Witness>(events, name);
        witness->enableTouch(priority, swallows);
        witness->setBackKeyEnabled(true);
        return parent.add(witness, {}, z);
    }
};

TEST_F(SceneTest, ChildrenCountFromTheParentsCornerAndLayersScaleAboutTheirCentre) {
    auto* sprite = stage().add(Sprite::fromFile("pair.png"), {100, 100});
    auto* child = sprite->add(make<Node>(), {0, 0});
    // The 40 x 20 sprite is centred on (100, 100), so its corner, the child's origin, is at (80,
    // 90). A clockwise quarter turn takes that corner's offset from (-20, -10) to (-10, 20), which
    // gives (90, 120).
    EXPECT_EQ(child->toWorld({}), Point(80, 90));
    sprite->setRotation(90);
    EXPECT_LT(distance(child->toWorld({}), {90, 120}), 0.01f);

    auto* layer = stage().add(make<Layer>(), {10, 0});
    layer->setScale(0.5f);
    // The layer is as large as the window, 200 x 300, and its centre is at (110, 150). Half the
    // size about that centre starts at (110 - 50, 150 - 75).
    EXPECT_EQ(layer->worldBox(), Rect(60, 75, 100, 150));
    // A scale of 0 has no inverse to bring a point into the layer, so even its centre must count
    // as outside.
    layer->setScale(0);
    EXPECT_FALSE(layer->contains({110, 150}));
}

TEST_F(SceneTest, LowerPriorityIsAskedFirstThenTheNewestAndChildrenAreNewerThanTheirParent) {
    auto group = make<Node>();
    addWitness(*group, "hidden", 5, true);
    auto* parent = addWitness(*group, "parent", 0, true);
    addWitness(*parent, "elder", 0, false, 9);
    addWitness(*parent, "younger", 0, false);
    // Joins the stage before the group does, which is why it also heads the back key's list. That
    // list follows the order of entering and ignores priority, z and swallowing, so "hidden" hears
    // the key though "parent" kept the touch from it.
    addWitness(stage(), "urgent", -1, false);
    stage().add(group);
    takeEvents();

    host->tap({1, 1});
    EXPECT_THAT(takeEvents(), ElementsAre("urgent began", "younger began", "elder began", "parent began",
                                          "urgent ended", "younger ended", "elder ended", "parent ended"));
    host->back();
    EXPECT_THAT(takeEvents(),
                ElementsAre("urgent back", "hidden back", "parent back", "elder back", "younger back"));
}

TEST_F(SceneTest, TheLastSceneAskedForComesNextFrameAndTheOldOneGetsNoMoreInput) {
    addWitness(stage(), "old", 0, true);
    director().input().touchBegan({1, 1});
    takeEvents();

    director().replaceScene(makeScene<Witness>(events, "outbid"));
    // Replaces the request above before any frame has run, so "outbid" is destroyed without an
    // enter or an exit.
    director().replaceScene(makeScene<Witness>(events, "new"));
    // The old layer claimed this touch, yet it must not hear the end of it once a new scene has
    // been asked for.
    director().input().touchEnded({1, 1});
    director().input().touchBegan({1, 1});
    director().input().pressKey(Key::Back);
    EXPECT_THAT(takeEvents(), IsEmpty());

    host->step();
    EXPECT_THAT(takeEvents(),
                testing::UnorderedElementsAre("old exit", "old gone", "outbid gone", "new enter"));
}

TEST_F(SceneTest, AHandlerMayRemoveItselfAndANeighbourAndAddAnother) {
    auto* neighbour = addWitness(stage(), "neighbour", 1, true);
    auto* first = addWitness(stage(), "first", 0, false);
    const Weak<Witness> watched = first;
    // Changes the handlers while the touch is being handed round: "neighbour" was next in turn and
    // must be passed over, and "added" must wait for the next touch. The lambda copies plain
    // pointers, so it does not keep `first` alive and `watched` can become empty.
    first->whenTouched = [=, this] {
        first->remove();
        neighbour->remove();
        // Uses the node after its removal, which works because it is kept until the handler
        // returns: "first gone" comes after "added enter".
        first->setOpacity(1);
        addWitness(stage(), "added", 2, true);
    };
    takeEvents();

    host->tap({1, 1});
    EXPECT_THAT(takeEvents(), ElementsAre("first began", "first exit", "neighbour exit", "added enter",
                                          "first gone", "neighbour gone"));
    EXPECT_FALSE(watched);
    host->tap({1, 1});
    EXPECT_THAT(takeEvents(), ElementsAre("added began", "added ended"));
}

TEST_F(SceneTest, ObserversEndWithTheirNodeEvenDuringANotification) {
    auto* first = stage().add(make<Node>());
    auto* second = stage().add(make<Node>());
    first->observe("bell", [&] { second->remove(); });
    first->observe("bell", note("first"));
    first->observe("horn", note("wrong name"));
    second->observe("bell", note("removed"));
    director().notify("bell");
    host->step();
    first->observe("bell", note("cancelled")).cancel();
    // The first observer holds `second` by reference, so from here on "bell" removes `first` while
    // its own observers are being called. The note that follows must then stay silent, which
    // leaves one "first" from the earlier notification.
    second = first;
    director().notify("bell");
    EXPECT_THAT(takeEvents(), ElementsAre("first"));
}

TEST_F(SceneTest, AMessageBoxTakesEveryTouchAndKeyAndOutlivesTheScene) {
    director().showQuestion("Buy", "Nothing is charged.", note("confirmed"));
    director().showMessage("On top", "Read me first.");
    host->show(make<Scene>());
    addWitness(stage(), "screen", -1000, true);
    takeEvents();

    host->tap({1, 1});
    host->back();
    ASSERT_EQ(director().overlay().children().size(), 1u);
    // The box's handler stands at the front in spite of the screen's priority of -1000, and the
    // tap on its button confirms the question that lay under the message.
    host->tap(director().input().touchHandlers().front()->children().front()->worldBox().centre());
    EXPECT_THAT(takeEvents(), ElementsAre("confirmed"));
    EXPECT_THAT(director().overlay().children(), IsEmpty());
}

TEST_F(SceneTest, TheSceneEndsBeforeTheApplicationAndNothingRunsInTheBackground) {
    struct Game : Application {
        explicit Game(std::vector<std::string>& log) : events(log) {}
        ~Game() override { events.push_back("game gone"); }
        bool onLaunch() override {
            director().replaceScene(makeScene<Witness>(events, "title"));
            return true;
        }
        void onBackground() override { director().pause(); }
        void onForeground() override { director().resume(); }
        std::vector<std::string>& events;
    };
    ASSERT_TRUE(host->launch(std::make_unique<Game>(events)));
    // Held back while the application is in the background, even over a second of running, and run
    // in the first step after the return.
    director().post(note("posted"));
    director().enterBackground();
    host->run(1);
    EXPECT_THAT(takeEvents(), ElementsAre("title enter"));

    director().enterForeground();
    host->step();
    // Tears everything down inside the test so that the order can be read: the scene's layers go
    // while the application they may refer to still exists.
    host.reset();
    EXPECT_THAT(takeEvents(), ElementsAre("posted", "title exit", "title gone", "game gone"));
}

TEST_F(SceneTest, TheHeadlessStandInsKeepTheNewestOfALongRunAndCountAllOfIt) {
    constexpr int kRun = 10'000;
    for (int call = 0; call < kRun; ++call) {
        host->java.callStatic({"Host", call % 2 ? "odd" : "even", "(I)V", {call}});
        host->audio.playMusic("pair.png");
        host->audio.playEffect("pair.png");
        host->http.get({"http://localhost/", "time"}, [](const HttpResponse&) {});
    }
    host->step();
    // Counts go on after old records are dropped: 5,000 odd calls are counted although at most 100
    // calls are held, the last of them with the argument 9,999.
    EXPECT_EQ(host->java.countCalls("odd"), kRun / 2);
    EXPECT_THAT(host->java.calls.back().arguments, ElementsAre(kRun - 1));
    const std::pair<const char*, std::size_t> held[] = {{"calls", host->java.calls.size()},
                                                        {"music started", host->audio.musicStarted.size()},
                                                        {"effects", host->audio.effects.size()},
                                                        {"requests", host->http.requests.size()}};
    for (const auto& [record, size] : held) EXPECT_LE(size, kRun / 100) << record;
}

}  // namespace
}  // namespace engine
