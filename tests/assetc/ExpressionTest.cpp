/*
 * Evaluates short expressions and conditions against a small fixed set of values. `evaluate` must
 * give the exact text or throw `Mistake`, while `holds` gives a plain yes or no. The name `hat`
 * has no value on purpose: that is a mistake in an expression but merely false in a condition.
 */
#include <gtest/gtest.h>

#include "source/Error.h"
#include "source/Expression.h"

namespace assetc {
namespace {

struct Expression : testing::Test {
    Expression() { values.set({{"n", "7"}, {"zero", "0"}, {"pose", "wave"}, {"hair", "#000"}}); }
    Values values;
};

TEST_F(Expression, IsWorkedOut) {
    // A remainder is not negative: (7 - 8) % 4 is 3. `pick` counts from 0 and wraps round, so 7
    // among three choices takes number 1, `pose`.
    const Settings cases = {{"1 + n * 2 - -1", "16"},
                            {"(n - 8) % 4", "3"},
                            {"n / 2", "3.5"},
                            {"10 - 4 - 3", "3"},
                            {"3400000 + n", "3400007"},
                            {"cos(270)", "0"},
                            {"pad(floor(n / 2), 3)", "003"},
                            {"pick(n, 'a', pose, 'c')", "wave"},
                            {"mix(hair, #ff8000, 50)", "#804000"}};
    for (const auto& [text, value] : cases) EXPECT_EQ(evaluate(text, values), value) << text;
    for (const char* text :
         {"", "hat", "n +", "n n", "(n", "n / zero", "pose + 1", "min(1)", "darker(pose)", "'a"}) {
        EXPECT_THROW(evaluate(text, values), Mistake) << text;
    }
}

TEST_F(Expression, DecidesConditions) {
    // A comma lists alternatives, and a name without a value differs from any word.
    for (const char* text :
         {"n", "pose=sit,wave", "pose!=sit", "hat!=cap", "n%2=1", "n>=3+4", "hat or n<8 and pose"}) {
        EXPECT_TRUE(holds(text, values)) << text;
    }
    // A word must match as a whole, so `wav` does not match `wave`.
    for (const char* text : {"zero", "hat", "pose=wav", "hat=cap", "n>7", "n and hat"}) {
        EXPECT_FALSE(holds(text, values)) << text;
    }
}

}  // namespace
}  // namespace assetc
