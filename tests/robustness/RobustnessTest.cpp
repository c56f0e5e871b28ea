#include "RobustnessTest.h"

#include <cstdio>
#include <cstdlib>

namespace {

int setting(const char* variable, int usual) {
    const char* text = std::getenv(variable);
    return text ? toInt(text) : usual;
}

}  // namespace

void RobustnessTest::forEachCase(int usualCount, const std::function<void()>& runCase) {
    const int first = setting("ROBUSTNESS_FIRST", 0);
    const int count = setting("ROBUSTNESS_CASES", usualCount);
    for (int number = first; number < first + count && !IsSkipped(); ++number) {
        fmt::print("case {}\n", number);
        std::fflush(stdout);
        SCOPED_TRACE(fmt::format("case {}", number));
        game.dice.seed(number);
        game.restart(DriverOptions().unixTime + number - game.host().clock.now());
        EXPECT_NO_THROW(runCase());
        EXPECT_THAT(takeErrors(), testing::IsEmpty());
    }
}
