#pragma once

#include "core/girlsObject.h"

/// The child's chatter on the hub: now and then a bubble opens, and popping it pays a few coins.
class talkLayer : public Layer, public girlsObject {
public:
    bool init() override;
    bool onTouchBegan(const Touch& touch) override;

private:
    void talkUpdate();
    void openAlert();
    /// Replaces the bubble with coins that fly to the purse.
    void callfunc1();
    /// The coins have arrived.
    void callfunc2(Node& coinFly);

    int bubbleCount = 0;  ///< Seconds counted towards the next bubble.
    Weak<Sprite> bubble;
};
