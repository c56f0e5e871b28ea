#pragma once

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

    /// Opens an event and saves, unless this game has seen it already; tells whether it did.
    bool playOnce(int event, int z);
};

/// What an opener knows of the event player.
class ScriptedEvent : public KALayer {
public:
    int eventID = 0;

protected:
    /// Tells the opener, if it is a `KALayer`, and leaves it.
    void finish();
};
