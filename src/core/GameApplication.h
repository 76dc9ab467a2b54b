#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Shared.h"

namespace doraven {

/// The life of the application: its launch, and its comings and goings between foreground and background.
class GameApplication {
public:
    static GameApplication& sharedApplication() { return shared<GameApplication>(); }

    bool isLaunched() const { return m_launched; }

    /// Sets the game up for a surface of this many pixels, and shows the splash screen.
    void launch(Size surface);
    void enterBackground();
    void enterForeground();

    /// Full volume, or silence if the player has switched the sound off.
    static void applySoundSetting();

private:
    static void setResourceDirectoryPaths();

    bool m_launched = false;
};

} // namespace doraven
