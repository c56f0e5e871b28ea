#pragma once

#include <string>

#include "core/KALayer.h"
#include "core/girlsObject.h"

/// One visit of an outing: it plays an event of the place chosen on the map, offers whatever choice follows
/// from it, and returns to the map.
class PlaceLayer : public KALayer, public girlsObject {
public:
    static Ref<Scene> scene() { return makeScene<PlaceLayer>(); }

    bool init() override;
    void onEventFin(ScriptedEvent& event) override;

private:
    void addPlaceName(const std::string& name);
    /// Opens the event that the outing table has for the place now; tells whether there is one.
    bool checkDynamicEvent(int place);
    /// Opens one of the five events from `firstEvent` on, at random.
    void chooseEventFromArray(int firstEvent);

    /// Offers the audiences that the child's fame has opened.
    void runCastleChoose();
    void onCastle(const MenuItem& option);

    /// Covers the place with the background of a follow-up.
    void setBackGroundPic(const std::string& picture);
    /// Offers the two events that may follow `finished`.
    void addChooseEvent(int finished, int optionA, int optionB);
    void functionChoose(const MenuItem& option);

    Menu* castleMenu = nullptr;
    Weak<Layer> choiceLayer;
};
