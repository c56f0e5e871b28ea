#pragma once

#include "core/KALayer.h"
#include "core/girlsObject.h"

/// The way into a hunting week: a title card, the rules, and a word from the ranger.
class GameStartScene : public girlsObject, public KALayer {
public:
    static Ref<Scene> scene() { return makeScene<GameStartScene>(); }

    bool init() override;
    void onEventFin(ScriptedEvent& event) override;

private:
    /// Sends the title card across the screen.
    void calltitle();
    /// Shows the rules once the title card has gone.
    void functionEventback();
    /// The tap on the rules.
    void menuCloseCallback();
};
