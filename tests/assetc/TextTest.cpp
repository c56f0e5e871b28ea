/*
 * Compiles small tables, scripts and data files in a temporary folder and compares the results
 * with exact rows or XML. The fixture first writes one reward table and a cast, on which the later
 * sources build. Tables are decrypted on reading, while property lists and word lists are read as
 * they are. Many cases look at two outputs, the plain name and the one ending in "_boy", which is
 * made only where the son's content differs or is asked for.
 */
#include "Workbench.h"

namespace assetc {
namespace {

using testing::HasSubstr;

struct Texts : Workbench {
    Texts() {
        // This row takes id 1 and leaves coins out. Scripts refer to it as reward 1, and the
        // refused tables collide with its id and its columns.
        write("tables/reward/a.table", "unisex\ncolumns id iq coins\n1 iq=2");
        write("story/cast.txt", "character child {2/1}\ncharacter odo 4\nemote laugh 2");
    }

    // The tables end their lines with "\r\n". Without the replacement each row but the last would
    // keep a "\r" and match nothing.
    Words rows(const std::string& name) const { return split(replaceAll(table(name), "\r\n", "\n"), '\n'); }

    std::string listWithoutLayout(const std::string& path) const {
        std::string xml;
        for (const std::string& line : split(read(path), '\n')) xml += trim(line);
        return xml;
    }
};

TEST_F(Texts, SparseRowsFillATableForEachChild) {
    write("tables/wing/a.table",
          "columns wing name\ndefaults name=plain\nfor n in 1..2\n    {{n}}\n[boy] 3 name=\"{Their} own\"");
    write("tables/wing/b.table", "columns red\n4 red=1|3");
    write("tables/refused.words", "# Comment\none\ntwo words");
    build();
    // Both files feed one table, with the columns in order of appearance. Row 4 has no name
    // because the default belongs to the other file, and row 3 is missing because it is marked for
    // the boy.
    EXPECT_EQ(table("wing"), "wing\r\nwing;name;red\r\n1;plain;\r\n2;plain;\r\n4;;1|3");
    EXPECT_THAT(table("wing_boy"), HasSubstr("2;plain;\r\n3;His own;\r\n4"));
    EXPECT_FALSE(exists("ios_en/csv/reward_boy.csv"));
    EXPECT_EQ(read("ios_en/csv/refused.csv"), "refused\r\none\r\ntwo words");
}

TEST_F(Texts, BranchesBecomeRowNumbersAndEqualRewardsShareARow) {
    // The speech with an emote becomes two rows, 2 and 3. The label stands before both, so the
    // option that goes back to it jumps to row 2.
    write("story/a.script", R"(
event 7
enter odo left
label again
odo (laugh): Well: "bread"? | Or not.
choose
    option "Yes" iq=1 coins=-5
        move odo right
        exit odo
        end
    option "No" coins=-5 iq=1
        emote odo laugh
    option "What?" -> again
reward 1
choose
    option "Stay"
        picture 7
    option "Go" iq=3
        exit odo right
picture off)");
    build();
    // Jumps are row numbers: "Yes" leads to 5 and "No" to 8, past the "fin" in row 7 that the
    // inner "end" makes. Row 11 jumps to 13 to skip the branch of "Go", and row 14 is added though
    // the script does not end itself.
    EXPECT_EQ(
        rows("7"),
        (Words{"1;in;0;;0;4;left;left;1", "2;emote;0;;left;2;;;", "3;say;0;;4;Well: \"bread\"?|Or not.;;;",
               "4;choose;0;;500||Yes||5;500||No||8;0||What?||2;;", "5;move;0;;left;right;;;",
               "6;out;0;;right;right;;;", "7;fin;0;;;;;;", "8;emote;0;;left;2;;;", "9;reward;0;;1;;;;",
               "10;choose;0;;0||Stay||11;501||Go||12;;;", "11;cgin;13;;7;;;;", "12;out;0;;left;right;;;",
               "13;cgout;0;;;;;;", "14;fin;0;;;;;;"}));
    // "Yes" and "No" give the same amounts in a different order, so both use row 500. The next new
    // reward, iq=3, gets 501, and the hand-written row 1 stays as it was.
    EXPECT_EQ(rows("reward"), (Words{"reward", "id;iq;coins", "1;2;", "500;1;-5", "501;3;"}));
}

TEST_F(Texts, ASonGetsHisOwnScriptOnlyWhereItDiffers) {
    write("story/a.script", R"(
event 1
odo: Morning.
[boy] event 2
odo: Lad.
let id=3
event {{id}}
child: {She} is {a star|a shadow}.
event {21/12}
odo: Twins.)");
    build();
    // One speech and the closing "fin" make two rows.
    EXPECT_EQ(rows("1").size(), 2u);
    EXPECT_FALSE(exists("ios_en/csv/1_boy.csv"));
    // An event that only the boy has is still filed under its plain name.
    EXPECT_THAT(table("2"), HasSubstr("Lad."));
    EXPECT_THAT(table("3"), HasSubstr(";2;She is a star."));
    EXPECT_THAT(table("3_boy"), HasSubstr(";1;He is a shadow."));
    EXPECT_EQ(table("12"), table("21"));
}

TEST_F(Texts, DataBecomesPropertyLists) {
    write("data/a.data", R"(
file data/a.plist
    title = Salt & {pepper/sugar}: "a = b"
    ids: 1..2 "x y"
    list:
        -: iq={{reward(1, 'iq')}}
        [boy] - Well...
file data/same.plist
    items 1
file data/both.plist gendered
    items 1)");
    build();
    // The range 1..2 becomes two strings, "&" is escaped for XML, and iq is looked up in reward
    // row 1, which holds 2.
    EXPECT_THAT(
        listWithoutLayout("data/a.plist"),
        HasSubstr("<dict><key>title</key><string>Salt &amp; pepper: \"a = b\"</string>"
                  "<key>ids</key><array><string>1</string><string>2</string><string>x y</string></array>"
                  "<key>list</key><array><dict><key>iq</key><string>2</string></dict></array></dict>"));
    EXPECT_THAT(listWithoutLayout("data/a_boy.plist"), HasSubstr("</dict><string>Well...</string></array>"));
    // Equal lists are written once, unless the source says "gendered", which forces the second
    // file.
    EXPECT_FALSE(exists("data/same_boy.plist"));
    EXPECT_TRUE(exists("data/both_boy.plist"));
}

TEST_F(Texts, BadSourcesNameTheirLine) {
    // Each source is compiled beside the fixture's files and removed before the next, so the cases
    // do not affect one another. The loop over 499 rewards gives each a different iq, since equal
    // ones would share a row and never run out of room.
    expectRefused({
        {"tables/reward/b.table", "\n1 iq=3", "b.table:2: row 1 is already at"},
        {"tables/reward/b.table", "2 wits=3", "b.table:1: the table has no column \"wits\""},
        {"tables/reward/b.table", "[boy] 2 iq=3", "this table is unisex"},
        {"story/a.script", "event 1\nodo: One; two", "a.script:2: \";\""},
        {"story/a.script", "event 1\nbram: Halt", "a.script:2: the cast has no character \"bram\""},
        {"story/a.script", "event 1\nexit odo", "a.script:2: \"odo\" names nobody"},
        {"story/a.script", "event 1\nenter odo left\nenter child left",
         "a.script:3: somebody already stands left"},
        {"story/a.script", "event 1\ngoto nowhere", "a.script:2: this event has no label"},
        {"story/a.script", "event 1\nlabel a\ngoto a", "a.script:3: this jump goes round"},
        {"story/a.script", "event 1\nend\nodo: Unheard", "a.script:3: nothing leads"},
        {"story/a.script", "event 1\nreward 9", "a.script:2: there is no reward row 9"},
        {"story/a.script", "event 1\nfor n in 1..499\n reward iq={{n}}", "a.script:3: the scripts hold more"},
        {"story/a.script", "event 1\nevent 1", "a.script:2: event 1 is already at"},
        {"data/a.data", "file a.plist\n a = 1\n a = 2", "a.data:3: the key \"a\" is used twice"},
        {"data/a.data", "file a.plist\n - 1\n a = 2", "a.data:3: expected \"-\""},
        {"data/a.plist", "<plist>\n<dict></plist>", "a.plist:2:"},
    });
}

}  // namespace
}  // namespace assetc
