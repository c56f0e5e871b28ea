#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Application.h"

/// The application: it fixes the design size, shows the logo, tells the player what becomes of the save file,
/// and keeps the music and the advertisements in step with being in front. The game's shared objects end
/// with it.
class GameApp : public engine::Application {
public:
    ~GameApp() override;

    /// The design area for a window of this many pixels: 640 wide, and as tall as fits between 960 and 1136.
    static engine::Size designSizeFor(engine::Size frame);

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
};
