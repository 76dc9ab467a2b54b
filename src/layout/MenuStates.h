#pragma once

#include "engine/base/Shared.h"
#include "layout/MenuScreenId.h"

namespace doraven {

/// Leads from screen to screen, and keeps what the screens remember between visits. None of it is saved.
struct MenuStates {
    static constexpr float kFadeSeconds = 0.5f;

    static MenuStates& sharedGMenu() { return shared<MenuStates>(); }

    /// Fades to a new screen of the kind that `currentScreen` names, even if one is showing. An id without a screen
    /// is logged as a warning and changes nothing.
    void changeLayer();

    /// The screen that is showing or, during a match, the one that will follow it.
    MenuScreenId currentScreen = kScreenSplash;
    /// Where screens that can be reached from several others lead back to.
    MenuScreenId returnScreen = kScreenModeSelection;
    /// The next screen is the first of the run, and appears without a fade.
    bool firstScene = false;

    /// The pages on which the tile screens open, counted from 1. The mode selection's leaves out the promotion tiles,
    /// and the two-player team choice shares the World Cup's.
    int modeSelectionPage = 1;
    int slogOversPage = 1;
    int slogTeamPage5 = 1;
    int slogTeamPage10 = 1;
    int slogTeamPage20 = 1;
    int teamPageWC = 1;
    int teamPageIPL = 1;
    int teamPageDOD = 1;
    int levelPageWD = 1;
    int academyBowlerPage = 1;
    int skillLevelPage = 1;
    int academyHubPage = 1;
    int batTilePage = 1;

    /// The tile from which the last match was started, where its stars will appear.
    int lastChosenIndex = 0;
    bool skillTestSplashFromHelp = false;
    /// A tile screen is showing the result of a match, and takes no input meanwhile.
    bool scrollLock = false;
};

inline MenuStates& menuStates()
{
    return MenuStates::sharedGMenu();
}

/// Stores the id and changes to that screen.
inline void goToScreen(MenuScreenId screen)
{
    menuStates().currentScreen = screen;
    menuStates().changeLayer();
}

} // namespace doraven
