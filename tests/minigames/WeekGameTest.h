#pragma once

#include "event/EventLayer.h"
#include "tests/support/GameTest.h"

/// A test of a game that takes the place of the month's first week.
class WeekGameTest : public GameTest {
protected:
    static constexpr int kStartingGold = 3000;

    /// Waits for this event and taps it away, but not one that follows it.
    void playThrough(int event) {
        const auto isPlaying = [event] {
            return Driver::frontEvent() && Driver::frontEvent()->eventID == event;
        };
        game.waitUntil(isPlaying, fmt::format("event {}", event));
        while (isPlaying()) {
            if (Driver::frontEvent()->waitsForTap())
                game.tap(windowCentre());
            else
                game.step();
        }
    }

    /// The week is paid and counted in the game; the file takes them with the month that it belongs to.
    void expectWeekPaid(int coins) {
        EXPECT_EQ(player().gold, kStartingGold + coins);
        EXPECT_EQ(player().weeks, 2);
        EXPECT_EQ(manager().monthGameGold, coins);
    }

    void expectReturnAfter(int event) {
        playThrough(event);
        game.waitForScreen("ExecuteLayer");
    }
};
