#pragma once

#include "core/girlsObject.h"

/// The picture of one activity's button, with its price or its pay.
class ClassSprite : public Sprite, public girlsObject {
public:
    /// A price is negative; 0 shows no amount, and nor does a locked activity.
    ClassSprite(int activity, int money);

    static Ref<ClassSprite> create(int activity, int money) { return make<ClassSprite>(activity, money); }

private:
    void initClassSprite(int money);
};
