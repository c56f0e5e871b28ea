#pragma once

#include <vector>

#include "core/KALayer.h"
#include "core/girlsObject.h"

/// The close of a game: four lines of prologue, the ending that the child has earned, a bonus the first time,
/// and the maker's logo.
class EndLayer : public KALayer, public girlsObject {
public:
    static Ref<Scene> scene() { return makeScene<EndLayer>(); }

    bool init() override;
    void onEventFin(ScriptedEvent& event) override;

    /// The event of the ending to play.
    int checkEnd();

private:
    /// Whitens the screen and shows the prologue's first line.
    void beforeAnimation();
    // The second, the third and the fourth line.
    void callfun2();
    void callfun4();
    void callfun5();
    /// Fades the lines out.
    void callfun3();
    /// Plays the ending.
    void callfun6();

    /// Shows a line `rise` above the middle after `delay`, leaves time to read it, and goes on.
    void showLine(int rise, void (EndLayer::*next)(), float delay = 0);

    /// Pays the bonus if it is due, counts the ending and shows the logo.
    void onEndAlert();
    /// Returns to the title.
    void endCallF();

    ColourLayer* page = nullptr;
    std::vector<Sprite*> lines;
};
