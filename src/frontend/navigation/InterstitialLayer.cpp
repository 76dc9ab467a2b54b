/*
 * Shows a title and a spinner for a fixed time, then hands over to `MenuStates::changeLayer`. The
 * game mode decides the title, the height of the spinner and whether a line about saving appears.
 */
#include "frontend/navigation/InterstitialLayer.h"

#include "core/GameState.h"
#include "engine/base/Log.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"

namespace doraven {
namespace {

constexpr float kWaitSeconds = 1.5f;

/// Null for the modes that show the game's own title.
const char* titleOf(GameMode mode)
{
    switch (mode) {
    case kModeWorldCup:
        return Resolution::IPhone_Wc_Title;
    case kModeIPL:
        return Resolution::IPhone_Ipl_Title;
    case kModeDOD:
        return Resolution::IPhone_Dod_Title;
    case kModeTwoPlayer:
        return Resolution::IPhone_2p_Title;
    default:
        return nullptr;
    }
}

} // namespace

void InterstitialLayer::setNextLayer(int /*tag*/)
{
    // The tag plays no part: the target is whatever `currentScreen` holds at this moment, so it
    // may still be set during the wait.
    menuStates().changeLayer();
}

void InterstitialLayer::onEnter()
{
    addMenuBackground(*this);
    addModeTitle();
    showActivityIndicator();
    // Only the clock ends the wait; no other work is waited for.
    performSelectorAfterDelay([this] { setNextLayer(kNoTag); }, kWaitSeconds);
}

void InterstitialLayer::showActivityIndicator()
{
    logInfo("InterstitialLayer::showActivityIndicator()");
    const bool worldCup = GameState::sharedGameState().gameMode == kModeWorldCup;
    // In the World Cup the spinner sits lower: 140 up instead of 160 on a screen 320 high.
    addChild(makeSpinner(), {.at = resolution().at(0.5f, worldCup ? 0.4375f : 0.5f), .z = kZMenuFrame});
}

void InterstitialLayer::addModeTitle()
{
    const Resolution& r = resolution();
    const GameMode mode = GameState::sharedGameState().gameMode;
    if (const char* title = titleOf(mode))
        addChild(makePicture(title), {.at = r.at(0.5f, 0.9375f), .anchor = anchor::kTop, .z = kZMenuFrame});
    else
        addMenuTitle(*this, r.IPhone_DV_Title);

    // Its foot is at 0.5625 of the height, above the spinner's centre in either position.
    if (isTournament(mode))
        addChild(makeShadowedLabel("SAVING...", r.FONT_SIZE_2),
                 {.at = r.at(0.5f, 0.5625f), .anchor = anchor::kBottom, .z = kZMenuFrame});
}

} // namespace doraven
