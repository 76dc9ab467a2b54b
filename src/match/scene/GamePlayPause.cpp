#include "match/scene/GamePlay.h"

#include "core/FlurryHelper.h"
#include "core/GameState.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "match/overlays/Outcome.h"
#include "match/scene/Field.h"
#include "match/scene/MatchLayers.h"
#include "match/scene/PauseMenu.h"
#include "match/scene/TapMarker.h"
#include "match/scoring/TManager.h"
#include "match/scoring/UpsellCounters.h"

#include <utility>

namespace doraven {
namespace {

void setPaused(Node& node, bool paused)
{
    if (paused)
        node.pause();
    else
        node.resume();
}

void setPausedWithChildren(Node& node, bool paused)
{
    setPaused(node, paused);
    for (const NodePtr& child : node.children())
        setPausedWithChildren(*child, paused);
}

} // namespace

/// The tick opens the menu in the next frame.
void GamePlay::keyMenuClicked()
{
    if (m_game.canPauseMatch())
        m_game.isPaused = true;
}

void GamePlay::keyBackClicked()
{
    if (m_game.isPaused)
        resumePMenu();
    else
        keyMenuClicked();
}

void GamePlay::pauseMenu()
{
    logInfo("pause  menu clicked");
    // Nothing can be paused before the scene has first been built. The break in which a two-player match builds its
    // field again for the second innings can be paused like any other moment.
    if (!pauseButtonLeft || leaving || m_game.scoreCardShown || m_game.bowlingBannerShown)
        return refusePause();
    playClick();
    if (m_pauseMenu)
        return pauseAllSelectors();
    if (m_game.matchOver)
        return refusePause();
    logInfo("pause  menu fade out complete");
    openPauseMenu();
    hideHud();
    fadeOutSound();
}

/// A request that has been overtaken, say by the end of the match, must not leave the game marked as paused.
void GamePlay::refusePause()
{
    m_game.isPaused = m_pauseMenu != nullptr;
}

void GamePlay::openPauseMenu()
{
    m_game.isPaused = true;
    pauseAllSelectors();
    enablePauseButtons(false);

    PauseMenu::Actions actions{
        .resume = [this] { resumePMenu(); },
        .restart = [this] { restartPMenu(); },
        .restartRefused = !mayRestart(),
        .toggleSound = [this] { soundPMenu(); },
        .quit = [this] { quitPMenu(); },
    };
    m_pauseMenu = addChild(create<PauseMenu>(std::move(actions), makePauseModeButton()), {.z = kZPauseMenu});
    addBlurredBg();
}

MenuItemPtr GamePlay::makePauseModeButton()
{
    return makeButton(Resolution::SCORECARD_BUTTON, Resolution::SCORECARD_BUTTON_PRESSED, [this] {
        restoreEffectsVolume();
        playClick();
        displayScoreBoard();
    });
}

void GamePlay::pauseAllSelectors()
{
    setSelectorsPaused(true);
}

void GamePlay::resumeAllSelectors()
{
    setSelectorsPaused(false);
}

/// The scene's own timers and actions hold the tick, the ball and every delayed step of the match. The runs picture
/// and the achievement banner play on, so that a ball whose picture ends behind the menu is counted then.
void GamePlay::setSelectorsPaused(bool paused)
{
    setPaused(*this, paused);
    for (const NodePtr& node : {NodePtr(fieldLayer), NodePtr(tapMarker), m_popUps}) {
        if (node)
            setPausedWithChildren(*node, paused);
    }
}

void GamePlay::resumePMenu()
{
    if (!m_pauseMenu || m_game.scoreCardShown)
        return;
    // The click is heard at the volume that the fade has left.
    playClick();
    restoreEffectsVolume();
    fadeInBackgroundSound();
    std::exchange(m_pauseMenu, nullptr)->dismiss();
    m_game.isPaused = false;
    resumeAllSelectors();
    if (!fieldStaysCoveredAfterPause())
        logInfo("removeBlurredBg in resumePMenu");
    uncoverField();
}

bool GamePlay::mayRestart() const
{
    return !m_game.isMultiplayer && !isTournament(m_game.gameMode);
}

/// A tournament's match or one between two players cannot be played again: its greyed button only brings the effects
/// back.
void GamePlay::restartPMenu()
{
    restoreEffectsVolume();
    if (!mayRestart())
        return;
    playClick();
    leaving = true;
    m_game.wdLevelWon = false;
    m_game.skillLevelWon = false;
    std::exchange(m_pauseMenu, nullptr)->removeFromParent();
    manager.MatchEnded();
    restartGame();
}

void GamePlay::restartGame()
{
    Director::sharedDirector().replaceScene(create<GamePlay>()->scene());
}

/// The click is heard at the old setting, and the new one then takes effect.
void GamePlay::soundPMenu()
{
    restoreEffectsVolume();
    playClick();
    m_game.isSound = !m_game.isSound;
    restoreEffectsVolume();
}

void GamePlay::quitPMenu()
{
    if (m_game.scoreCardShown || std::exchange(leaving, true))
        return;
    stopMatchSounds();
    playClick();
    TextureCache::sharedTextureCache().logContents();
    forfeitTournamentMatch();
    reportQuit();

    enablePauseButtons(false);
    if (m_pauseMenu)
        std::exchange(m_pauseMenu, nullptr)->removeFromParent();
    m_game.isPaused = false;
    upsellCounters().matchQuit = true;
    showUpsell();
}

void GamePlay::reportQuit()
{
    if (m_game.gameMode == kModeTwoPlayer)
        FlurryHelper::sharedHelper().logFlurryEvent("2P games exited");
    else
        logMatchFinished(m_game.gameMode, true, 0);
}

} // namespace doraven
