/*
 * Raises and clears one flag in the shared game state as an interstitial comes and goes.
 */
#include "core/AdHelper.h"

#include "core/GameState.h"

namespace doraven {

void AdHelper::interstitialDidAppear()
{
    GameState::sharedGameState().interstitialShowing = true;
}

void AdHelper::interstitialDidDisappear()
{
    GameState::sharedGameState().interstitialShowing = false;
}

} // namespace doraven
