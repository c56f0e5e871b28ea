#pragma once

#include <functional>
#include <initializer_list>

#include "core/Prelude.h"

class ScriptedEvent;

/// The base of the layers that open scripted events and want to hear of their end.
class KALayer : public Layer {
public:
    /// Called when an event that this layer opened reaches its end, just before the event removes itself.
    virtual void onEventFin(ScriptedEvent&) {}

protected:
    /// Opens an event over this layer and records it as seen.
    void playEvent(int event, int z);

    /// Opens an event that a game plays once. It is recorded as seen, with `alsoSeen`, and saved only at its
    /// end, together with what it grants: one cut short by a closed window is played again.
    void playToEnd(int event, int z, std::initializer_list<int> alsoSeen = {});

    /// The same, unless this game has seen the event already; tells whether it opened.
    bool playOnce(int event, int z);
};

/// What an opener knows of the event player.
class ScriptedEvent : public KALayer {
public:
    int eventID = 0;
    /// Runs once the script reaches its end, before the opener hears of it.
    std::function<void()> whenOver;

protected:
    /// Tells the opener, if it is a `KALayer`, and leaves it.
    void finish();
};
