/*
 * Follows a new game from the start screen through the introduction, the choice of child and the
 * naming form, and checks what ends up in the profile. Some tests let a scripted flight play the
 * whole opening, some stop at the choice to test its timing, and those about names open the form
 * directly. Once the form is confirmed the results are read from the save, so a value that was
 * only held in memory would not pass.
 */
#include "event/EventLayer.h"
#include "story/createIdentityScene.h"
#include "tests/support/GameTest.h"

namespace {

// Positions among the `blank.png` buttons of the choice, not the values stored in `childSex`.
constexpr int kBoy = 0;
constexpr int kGirl = 1;

// Gives 0 when no event is showing, so waits and checks can compare numbers without testing for
// null first.
int eventInFront() {
    return Driver::frontEvent() ? Driver::frontEvent()->eventID : 0;
}

class NewGame : public GameTest {
protected:
    // Two runs of events come before the choice, and the second has to be in front before it can
    // be skipped.
    void reachChoice() {
        game.tap("button_newgame.png");
        game.waitForScreen("CGlayer");
        game.skipEvents();
        game.waitUntil([] { return eventInFront() == 34; }, "the introduction");
        game.skipEvents();
    }

    void openNaming() {
        game.waitForScreen("BeginScene");
        show(createIdentityScene::scene());
    }

    // Relies on the form's order: the child's box is found first and the parent's last.
    static EditBox& childBox() { return *findAll<EditBox>().front(); }
    static EditBox& parentBox() { return *findAll<EditBox>().back(); }

    void retype(const EditBox& box, std::string_view name) {
        game.tap(box);
        while (!box.text().empty()) game.host().pressKey(Key::Backspace);
        game.type(name);
    }
};

TEST_F(NewGame, LeadsFromAFirstLaunchToTheHubAndContinuesThere) {
    Flight(game).playMonths(0);
    // The restart makes the values below come from the save and not from the profile still in
    // memory.
    game.restart();
    game.tap("button_continue.png");
    game.waitForScreen("MainLayer");
    EXPECT_TRUE(player().isGirl());
    EXPECT_EQ(player().name, "Savra");
    EXPECT_EQ(player().call, "John");
    EXPECT_EQ(player().sex, kMale);
    EXPECT_EQ(player().DataDict.text("iq"), "30.000000");
    EXPECT_EQ(player().attribute("dark"), 0);
}

TEST_F(NewGame, AnOwnerOfThePackMayRaiseTheBoy) {
    player().Ntb = 1;
    Flight(game, {.boy = true, .mother = true}).playMonths(0);
    EXPECT_EQ(saved().findInt("childSex"), kMale);
    // `sex` belongs to the parent and `childSex` to the child, so a mother with a son has
    // different values in the two.
    EXPECT_EQ(saved().findInt("sex"), kFemale);
    EXPECT_EQ(saved().findString("name"), "Helyar");
    EXPECT_EQ(saved().findString("call"), "Maria");
    EXPECT_EQ(saved().findMapSS("DataDict").value().at("dark"), "300.000000");
    EXPECT_EQ(saved().findMapSS("DataDict").value().at("force"), "20.000000");
}

TEST_F(NewGame, TheBoyCanBeBoughtInTheOpeningAndThenChosen) {
    Flight(game, {.boy = true}).flyUntil([] { return screenName() == "createIdentityScene"; });
    EXPECT_EQ(childBox().text(), "Helyar");
    EXPECT_EQ(saved().findInt("Ntb"), 1);
    // The purchase is saved before the child has a name: `Ntb` is already set while `playerInfo`
    // is not, so leaving at the form does not lose it.
    EXPECT_FALSE(saved().loadBool("playerInfo"));
}

TEST_F(NewGame, RemindsEveryFiveIdleSecondsUntilTheBoyIsAskedFor) {
    reachChoice();
    for (int round = 0; round < 2; ++round) {
        // 4.5 seconds are too short for the reminder and one more passes the five. The second
        // round shows that the count starts again once the reminder is skipped.
        game.wait(4.5f);
        EXPECT_EQ(eventInFront(), 0);
        game.wait(1);
        EXPECT_EQ(eventInFront(), 3400001);
        game.skipEvents();
    }
    game.tap("blank.png", kBoy);
    // Twice the reminder's delay, so a timer left running after the tap would show itself.
    game.wait(10);
    EXPECT_FALSE(find<EventLayer>());
    EXPECT_TRUE(player().isGirl());
}

TEST_F(NewGame, AFingerHeldIntoTheReminderChoosesNobody) {
    reachChoice();
    const Point girl = touchPoint(game.waitForButton("blank.png", kGirl));
    // Held for six seconds, so the reminder arrives while the finger is still down. Letting go
    // must neither choose the girl nor bring a second event.
    game.drag(girl, girl, 6);
    game.wait(3);
    EXPECT_EQ(findAll<EventLayer>().size(), 1u);
    game.skipEvents();
    game.tap("blank.png", kGirl);
    game.waitUntil([] { return eventInFront() == 35; }, "the child's first words");
}

TEST_F(NewGame, RefusesAListedNameButNotOneThatContainsIt) {
    openNaming();
    for (const EditBox* box : {&childBox(), &parentBox()}) {
        retype(*box, "admin");
        game.tap("btn_confirm.png");
        EXPECT_TRUE(seesText("sensitive words"));
        EXPECT_FALSE(saved().loadBool("playerInfo"));
        game.tap("message_ok");
        // Puts an allowed name that contains the refused one in this box, so the refusal in the
        // next round can only come from the other box.
        retype(*box, "badminton");
    }
    game.tap("btn_confirm.png");
    EXPECT_EQ(saved().findString("name"), "badminton");
    EXPECT_EQ(eventInFront(), 38);
}

TEST_F(NewGame, NamesLoseTheSpacesAtTheirEndsBeforeTheyAreCheckedAndSaved) {
    openNaming();
    // U+3000 takes several bytes in UTF-8, as does U+00A0 below, so trimming has to match whole
    // characters. The space inside "Mila Rose" must stay.
    retype(childBox(), " admin\u3000");
    game.tap("btn_confirm.png");
    EXPECT_TRUE(seesText("sensitive words"));
    game.tap("message_ok");
    retype(childBox(), "\u3000Wilhelmina");
    retype(parentBox(), "Mila Rose\u00A0 ");
    game.tap("btn_confirm.png");
    EXPECT_EQ(saved().findString("name"), "Wilhelmina");
    EXPECT_EQ(saved().findString("call"), "Mila Rose");
}

TEST_F(NewGame, ANameLeftEmptyOrOfSpacesIsTheSuggestionThatItsBoxShows) {
    openNaming();
    // Nothing is left after trimming, so this counts as empty just like the parent's box.
    retype(childBox(), "\u3000 ");
    retype(parentBox(), "");
    EXPECT_EQ(parentBox().placeholder(), "John");
    game.tap("btn_confirm.png");
    EXPECT_EQ(saved().findString("name"), "Savra");
    EXPECT_EQ(saved().findString("call"), "John");
}

TEST_F(NewGame, TheReturnKeyCutsALongNameBetweenCharactersOnceTheSpacesAtItsEndsAreGone) {
    struct Names {
        std::string_view parent, child;
    };
    // Typed, then shown after Return: a space typed by mistake takes no room from the name.
    const std::pair<Names, Names> cases[] = {
        {{"abcdefghijklmn", "a春夏秋冬春夏秋"}, {"abcdefghijk", "a春夏秋冬春"}},
        {{"Mila ", "\u3000春夏秋冬春夏"}, {"Mila", "春夏秋冬春夏"}},
    };
    openNaming();
    for (const auto& [typed, shown] : cases) {
        retype(parentBox(), typed.parent);
        retype(childBox(), typed.child);
        game.host().pressKey(Key::Return);
        EXPECT_EQ(parentBox().text(), shown.parent);
        EXPECT_EQ(childBox().text(), shown.child);
    }
    game.tap("btn_confirm.png");
    EXPECT_EQ(saved().findString("name"), "春夏秋冬春夏");
}

TEST_F(NewGame, ClosingTheFormSavesNothing) {
    openNaming();
    game.tap("button_close.png");
    game.waitForButton("button_newgame.png");
    // Without a saved game there is nothing to continue, so the button must be missing.
    EXPECT_FALSE(findButton("button_continue.png"));
}

}  // namespace
