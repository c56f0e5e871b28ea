#pragma once

#include <string>

#include "core/girlsObject.h"

/// The child's chatter on the hub: now and then a bubble opens, and popping it pays a few coins at once. The
/// bubble is a button that stands only where it hides none of the hub's buttons, waiting while neither side
/// is free, so a tap on it goes to it alone.
class talkLayer : public Layer, public girlsObject {
public:
    bool init() override;

private:
    void talkUpdate();
    void openAlert();
    /// Keeps the open bubble on a side that no button of the hub reaches: its own if it can, else the other;
    /// while neither is free it is out of sight.
    void keepClear();
    /// Whether the bubble on this side would stand clear of every button of the hub.
    bool isFree(int side) const;
    void showOn(int side);
    void pop();
    /// Replaces the bubble with the picture of the coins, which flies to the purse.
    void callfunc1();

    int bubbleCount = 0;  ///< Seconds counted towards the next bubble.
    int bubbleSide = 0;   ///< Where the open bubble stands, or would if it were free.
    std::string line;     ///< What the open bubble says; empty while none is open.
    bool popping = false;
    Size bubbleSizes[2];
    /// Made at once, so that whatever opens later over the bubble takes the touches before it.
    Menu* bubbleMenu = nullptr;
    Weak<MenuItem> bubble;  ///< Null while no bubble is open, or it waits for room.
};
