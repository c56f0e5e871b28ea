/*
 * Checks the path of a data table from its encrypted file, through the reader that cuts it into
 * lines, to the rows of named fields that the game keeps. The text helpers are tested beside it.
 * Tables are read for the child's sex at the time of loading, so a test sets that first.
 */
#include "CoreTest.h"
#include "core/CSVParse.h"
#include "core/Cipher.h"
#include "core/DaxUtils.h"

using namespace testing;

namespace {

using Tables = CoreTest;
using Texts = CoreTest;

TEST_F(Texts, SplitAndReplaceKeepEmptyFieldsAndSurviveEmptyPatterns) {
    EXPECT_THAT(DaxUtils::split("a;;b;", ";"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(DaxUtils::split("1||a|b", "||"), ElementsAre("1", "a|b"));
    EXPECT_THAT(DaxUtils::split("", ";"), ElementsAre(""));
    EXPECT_THAT(DaxUtils::split("abc", ""), ElementsAre("abc"));
    // The arguments are the text, the replacement and then the pattern. What was put in is not
    // searched again, or a replacement that contains its pattern would never end.
    EXPECT_EQ(DaxUtils::m_replace("$n and $n!", "$n$n", "$n"), "$n$n and $n$n!");
    EXPECT_EQ(DaxUtils::m_replace("abc", "x", ""), "abc");
}

TEST_F(Texts, AnUnknownInterfaceTextIsEmptyAndReported) {
    writeResource("ios_en/data/RBS.plist", "<plist><array><string>Hello</string></array></plist>");
    EXPECT_EQ(KaPoint::RB(0), "Hello");
    EXPECT_THAT(log.errors, IsEmpty());
    // An index past the end and a negative one both give an empty text, with one error each.
    EXPECT_EQ(KaPoint::RB(1), "");
    EXPECT_EQ(KaPoint::RB(-1), "");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("RBS.plist"), HasSubstr("-1")));
}

TEST_F(Tables, TheReaderCutsAtCarriageReturnsAndReportsOnlyBadFiles) {
    writeResource("good.csv", rc4_base64_encrypt(tableKey(), "a\r\r\nb\r\n"));
    writeResource("bad.csv", "abc");
    CSVParse reader;
    EXPECT_TRUE(reader.openFile("good.csv"));
    // Only the carriage return cuts. The empty piece between the two returns is dropped, and a
    // line feed stays at the front of the next line, so the file's last one is left as a line of
    // its own.
    EXPECT_THAT(reader.lines, ElementsAre("a", "\nb", "\n"));
    // A file that is not there empties the lines of the last one and logs no error, unlike one
    // whose content cannot be decoded.
    EXPECT_FALSE(reader.openFile("missing.csv"));
    EXPECT_THAT(reader.lines, IsEmpty());
    EXPECT_FALSE(reader.openFile("bad.csv"));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("bad.csv")));
    EXPECT_THAT(log.debugLines, Each(Not(HasSubstr(std::string(tableKey())))));
}

TEST_F(Tables, TheLastLineEndMakesNoRow) {
    writeTable("monster", {"x;width", "1;40"});
    writeTable("piece", {"x;name;count", "shell;Shell", "silk;Silk;3;extra"});
    writeTable("end", {"x;iq", "701;5"});
    writeTable("end_boy", {"x;iq", "731;6"});
    // The first line is skipped and the second names the fields, but the table's own key, here
    // "wing", takes the place of "x".
    writeResource("ios_en/csv/wing.csv", rc4_base64_encrypt(tableKey(), "comment\rx;red\rfairy;2\r\n"));
    writeResource("ios_en/csv/mingan.csv", "comment\r\nfirst\r\nrude\rruder\r\n");
    game().loadChildTables();
    game().readEndEvent();

    EXPECT_THAT(game().monsterRows, ElementsAre(TextDict{{"id", "\n1"}, {"width", "40"}}));
    // A short row leaves out the fields it lacks, and values beyond the header are dropped.
    EXPECT_THAT(game().pieceRows, ElementsAre(TextDict{{"key", "shell"}, {"name", "Shell"}},
                                              TextDict{{"key", "silk"}, {"name", "Silk"}, {"count", "3"}}));
    EXPECT_THAT(game().wingRows, ElementsAre(TextDict{{"wing", "fairy"}, {"red", "2"}}));
    EXPECT_THAT(game().endingRows, ElementsAre(TextDict{{"endID", "701"}, {"iq", "5"}}));
    EXPECT_THAT(game().sensitiveWords, ElementsAre(Ne("first"), "rude", "ruder"));
}

TEST_F(Tables, ABoyReadsHisOwn) {
    writeTable("end", {"x", "701"});
    writeTable("end_boy", {"x", "731"});
    writeTable("goout", {"x;bg", "1;3"});
    writeTable("goout_boy", {"x;bg", "2;3"});
    EXPECT_EQ(game().AddBoy("a.png"), "a.png");

    // Must come before the loading below, which picks the _boy files by it.
    player().childSex = kMale;
    game().readEndEvent();
    game().loadChildTables();
    const TextDict hers{{"endID", "701"}};
    const TextDict his{{"endID", "731"}};
    EXPECT_THAT(game().endingRows, ElementsAre(his));
    EXPECT_THAT(game().allEndingRows, ElementsAre(hers, his));
    EXPECT_EQ(game().checkEventwithDYM(EventKind::Outing, 3), 2);
    EXPECT_EQ(game().checkEventwithDYM(EventKind::Week, 3), 0);
    // The suffix goes before the first dot, and a second dot and what follows it are lost.
    EXPECT_EQ(game().AddBoy("a.b.c"), "a_boy.b");
    EXPECT_EQ(game().AddBoy("plain"), "plain_boy");
}

}  // namespace
