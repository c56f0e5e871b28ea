#pragma once

#include <functional>
#include <initializer_list>

#include "core/Player.h"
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

    /// Opens an event that a game plays once, and marks it as seen, with `alsoSeen`, only once it has ended:
    /// while it plays, the game does not count it as seen.
    void playMarkedAtEnd(int event, int z, std::initializer_list<int> alsoSeen = {});

    /// The same, unless this game has seen the event already; tells whether it opened.
    bool playOnce(int event, int z);
};

/// What an opener knows of the event player. Each event is a scene: outside a month, what it changes (its
/// marks and its grants) reaches the save file in one save at its end, and the saves meanwhile write the game
/// as it was before it, with what comes from outside. One cut short, by a closed window or by leaving its
/// screen, leaves the game as it was before it, so that it comes again. The scene keeps the game from its
/// making, before it is on the stage: what comes from outside meanwhile must go through
/// `Player::grantFromOutside` too.
class ScriptedEvent : public KALayer {
public:
    ScriptedEvent();

    /// Makes a change that belongs to this scene, such as what its opener charges or grants for it: made
    /// while the scene keeps the game, it reaches the file with the scene's end, and a scene cut short takes
    /// it back. Made after the scene's end, it is logged as an error.
    void applyWithin(const std::function<void(Player&)>& change);

    int eventID = 0;
    /// Runs once the script reaches its end, before the scene is saved and the opener hears of it.
    std::function<void()> whenOver;

protected:
    /// Saves the scene, tells the opener, if it is a `KALayer`, and leaves it.
    void finish();
    /// Cuts the scene short, if it is still under way.
    void onExit() override;

private:
    /// Made with the scene; one that is dropped, as a scene made but never shown is, cuts the scene short.
    SceneKeeping keeping;
    bool over = false;  ///< The scene has ended or been cut short.
};
