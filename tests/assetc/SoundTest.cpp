/*
 * Renders short ABC tunes straight to a Wave to check length and loudness, then compiles tune
 * files through Workbench to check the outputs and a refusal.
 */
#include "Workbench.h"
#include "sound/Tune.h"

namespace assetc {
namespace {

using Sounds = Workbench;

Wave perform(const std::string& body) {
    return Tune{{}, 1, "X:1\nT:Test\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n" + body}.perform();
}

float peakOfStart(Wave wave) {
    wave.samples.resize(Wave::samplesIn(0.005));
    return wave.peak();
}

TEST_F(Sounds, ALoopLastsItsBarsAndItsEndRingsIntoItsStart) {
    // Eight beats at 120 a minute last 4 seconds. The only note is on the eighth beat, so sound in
    // the first 5 milliseconds can only be its tail wrapped round.
    const Wave ringing = perform("%%loop\nz4 | z3 C |\n");
    EXPECT_EQ(ringing.samples.size(), Wave::samplesIn(4));
    EXPECT_GT(peakOfStart(ringing), 0.02);
    EXPECT_EQ(perform("%%loop\nC4 | C z3 |\n").samples.size(), Wave::samplesIn(4));
}

TEST_F(Sounds, EffectsStartAtOnceAndAreEquallyLoud) {
    const Wave soft = perform("z2 !pp! C2 |\n");
    const Wave loud = perform("!fff! [CEGc]4 |\n");
    EXPECT_GT(peakOfStart(soft), 0.005);
    EXPECT_NEAR(soft.loudness() / loud.loudness(), 1, 0.05);
    EXPECT_LT(loud.peak(), 0.9);
}

TEST_F(Sounds, EachTuneIsAFileAndAShortBarIsRefused) {
    const std::string tunes = "X:31\nT:A\nM:4/4\nL:1/4\nK:C\nC4 |\n\nX:32\nT:B\nM:4/4\nL:1/4\nK:C\nC4 |\n";
    write("sound/a.abc", tunes);
    build();
    EXPECT_TRUE(exists("music/music_31.mp3") && exists("music/music_32.mp3"));
    expectRefused({{"sound/a.abc", tunes + "C3 | C4 |\n", "a.abc:14:"}});
}

}  // namespace
}  // namespace assetc
