#pragma once

#include "driver/Driver.h"

/// Does to the game whatever a finger, a keyboard, the system and the store can, in no sensible order. It
/// rolls the driver's dice, so a seed repeats a run exactly.
class Monkey {
public:
    explicit Monkey(Driver& driver) : driver(driver) {}

    /// Makes this many inputs. Every few hundred the pilots must find the way back, and then take the monkey
    /// a little further into the game. Throws `Stuck` on a screen that cannot be left.
    void play(int inputs);

    /// Makes this many inputs and leaves the game wherever they lead. If it quits, it is launched again.
    void poke(int inputs);

    /// Lets the pilots play until the hub is at rest or the title is open. Throws `Stuck` if they cannot.
    void findWayBack();

    /// Lets the pilots play any activities for this long, or until a certain screen opens.
    void rideAlong(float seconds, std::string_view screen = "none");

private:
    void moveOn();
    void makeInput();
    Point anyPoint();
    /// Mostly the middle of a button that can be reached.
    Point target();

    void tap();
    void tapTwiceInOneFrame();
    void drag();
    void hold();
    void pressBack();
    void type();
    void pause();
    void switchAway();
    void callFromStore();

    Driver& driver;
};
