/*
 * Builds avatars in a running game and reads back the names of the pictures they are stacked from.
 * The tests set up a profile through beginGame, put the child on the scene, and then change the
 * time, the emote or the worn outfit. What is worn lives in the player's nowDressingDict. A try-on
 * changes only the sprite, until refreshPlayer reads the dictionary again.
 */
#include "avatar/PlayerSprite.h"
#include "avatar/WardrobeLists.h"
#include "tests/support/GameTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

class Avatar : public GameTest {
protected:
    PlayerSprite& showChild() {
        return *director().scene()->add(PlayerSprite::ofChild(Emote::Smile, true), windowCentre());
    }

    /// The pictures of the avatar's parts, from back to front.
    static std::vector<std::string> partsOf(const PlayerSprite& avatar) {
        // The avatar's own picture, the clothes, is not among its children, so tests ask for it
        // separately.
        std::vector<std::string> parts;
        for (const auto& part : avatar.children()) parts.push_back(part->pictureName());
        return parts;
    }

    static int firstItem(const char* slot, Offer offer, int ageGroup = 1) {
        // The id comes from the lists, so the test holds whatever they offer first.
        return WardrobeLists(ageGroup).items(slot, offer).integer(0);
    }
};

TEST_F(Avatar, StacksTheWornOutfitAndBlinks) {
    // Eye style 11 is replaced by 1, both in the face that is shown and in the save.
    beginGame([](Player& profile) { profile.pEye = 11; });
    const PlayerSprite& avatar = showChild();
    EXPECT_EQ(avatar.pictureName(), "cloth/cloth_94.png");
    EXPECT_THAT(partsOf(avatar),
                ElementsAre("toufa/toufa_119.png", "emote_2_1_1a_1.png", "toufa/toufa_118.png"));
    EXPECT_EQ(saved().findInt("pEye"), 1);
    // The wait has to end while the eyes are shut, the "c" picture. A second later the open "a"
    // picture is back.
    game.wait(2.15f);
    EXPECT_TRUE(seesPicture("emote_2_1_1c_1.png"));
    game.wait(1);
    EXPECT_TRUE(seesPicture("emote_2_1_1a_1.png"));
}

TEST_F(Avatar, ReplacesWhatTheChildHasOutgrownAndMovesItsBonus) {
    // Row 94 is the outgrown outfit and the other two belong to its successors. The daughter's
    // glamour goes 100 - 30 + 5 = 75, the son's 100 - 30 = 70. His iq goes 2 - 9 + 4 = -3 and is
    // raised to 0; raising it to 0 before adding the 4 would wrongly leave 4.
    useTable("ios_en/csv/reward.csv", {"Rewards", "id;glamour;iq", "94;30;9", "95;5;", "105;;4"});
    const std::tuple<int, const char*, int, int> cases[] = {{kFemale, "95 120 121", 75, 0},
                                                            {kMale, "105 116 119", 70, 0}};
    for (const auto& [sex, outfit, glamour, iq] : cases) {
        beginGame([sex = sex](Player& profile) {
            profile.childSex = sex;
            profile.age = 14;
            profile.DataDict.set(Attribute::Glamour, 100);
            profile.DataDict.set(Attribute::Iq, 2);
        });
        showChild();
        const TextDict& worn = player().nowDressingDict;
        EXPECT_EQ(
            fmt::format("{} {} {}", worn.text("nowDressing"), worn.text("hairtop"), worn.text("hairback")),
            outfit);
        EXPECT_EQ(player().attribute(Attribute::Glamour), glamour);
        EXPECT_EQ(player().attribute(Attribute::Iq), iq);
    }
}

TEST_F(Avatar, KeepsItsFacesWhenAnotherOfTheSameCharacterGoes) {
    beginGame();
    PlayerSprite& avatar = showChild();
    showChild().remove();
    game.step();
    // This face has not been shown before, so it is found only if the frames of the character are
    // still loaded after the other avatar has gone.
    avatar.setEmote(Emote::Ill);
    EXPECT_TRUE(seesPicture("emote_2_1_4_1.png"));
}

TEST_F(Avatar, OnlySomeCharactersGrowWithTheChild) {
    beginGame([](Player& profile) { profile.age = 14; });
    const auto enter = [](int character) {
        return PlayerSprite::newWithIDAgeEmoteNictation(character, 0, 2, false, false);
    };
    // At 14 the child is in the second age group. The middle number of the picture shows that
    // character 4 stays in the first and character 7 follows.
    EXPECT_THAT(partsOf(*enter(4)), ElementsAre("emote_4_1_2.png"));
    EXPECT_THAT(partsOf(*enter(7)), ElementsAre("emote_7_2_2.png"));
}

TEST_F(Avatar, UndoingATryOnShowsWhatIsWornNow) {
    beginGame();
    const int hat = firstItem(OutfitSlot::HeadDress, Offer::Normal);
    const int wings = firstItem(OutfitSlot::Wing, Offer::Wings);
    PlayerSprite& avatar = showChild();
    // The outfit changes behind the sprite's back after it was built, so refreshPlayer must read
    // the dictionary and cannot simply put the earlier parts back.
    player().nowDressingDict.set(OutfitSlot::HeadDress, hat);
    player().nowDressingDict.set(OutfitSlot::Wing, 9999);
    avatar.setPartWithID(OutfitSlot::Wing, wings);
    EXPECT_THAT(partsOf(avatar), Contains(fmt::format("piece/wing_{}.png", wings)));
    avatar.refreshPlayer();
    EXPECT_THAT(partsOf(avatar), Contains(fmt::format("head/head_{}.png", hat)));
    EXPECT_THAT(partsOf(avatar), Not(Contains(fmt::format("piece/wing_{}.png", wings))));
}

}  // namespace
