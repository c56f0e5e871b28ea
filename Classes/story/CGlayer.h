#pragma once

#include <vector>

#include "core/KALayer.h"
#include "core/girlsObject.h"

/// The opening of a new game: the tale of the fallen star, the choice between the two children, and the walk
/// home. It saves nothing, and hands over to the naming.
class CGlayer : public KALayer, public girlsObject {
public:
    static Ref<Scene> scene() { return makeScene<CGlayer>(); }

    bool init() override;
    void onEventFin(ScriptedEvent& event) override;

private:
    /// Shows the picture of the broken star.
    void callfunc1();
    /// Fades it out.
    void callfunc2();
    /// Builds the choice of the child.
    void callfunc3();
    /// Has the children introduced.
    void callfunc4();
    /// Lands in the grove, once the child is chosen.
    void callfunc5();
    /// Lets the child speak.
    void callfunc6();

    void addChildren();
    void addChoiceMenu();
    void waitForChoice();
    /// Counts a second of hesitation.
    void updateSelect();
    void functionSelect(const MenuItem& sender);

    Sprite* background = nullptr;
    Menu* choiceMenu = nullptr;
    std::vector<Node*> sparks;
    /// What fades out when the child is chosen.
    std::vector<Node*> fadingList;
    Timer idleTimer;
    int idleSeconds = 0;
};
