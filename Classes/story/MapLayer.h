#pragma once

#include "core/KALayer.h"
#include "core/girlsObject.h"

/// The town map of an outing week, built anew after each visit. The week ends after the third, or at the
/// home button. Once any game has reached an ending, the map scrolls on to the east.
class MapLayer : public KALayer, public girlsObject {
public:
    static Ref<Scene> scene() { return makeScene<MapLayer>(); }

    bool init() override;
    void onEventFin(ScriptedEvent& event) override;

private:
    void onEnter() override;

    /// Adds the scrolling view and returns the map's picture in it.
    Sprite& addMap();
    void addPlaceButtons(Sprite& map);
    void addCloud();
    /// Plays the event that begins or ends the outing, if one is due.
    void greet();
    /// Opens an event, during which no place can be chosen.
    void playMapEvent(int event);
    /// Shows the hint that the map scrolls.
    void addTipsSprite();
    void scrollViewDidScroll();

    /// Visits the tapped place.
    void onNext(const MenuItem& sender);
    void gohome();
    bool isOutingOver() const;

    Menu* placeMenu = nullptr;
    Weak<Sprite> scrollHint;
};
