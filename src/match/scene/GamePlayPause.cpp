#include "match/scene/GamePlay.h"

#include "core/FlurryHelper.h"
#include "core/GameState.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "match/overlays/Outcome.h"
#include "match/scene/MatchLayers.h"
#include "match/scene/PauseMenu.h"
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
    for (const NodePtr& child : node.children()) {
        if (!paused || child->zOrder() < kZPauseMenu)
            setPaused(*child, paused);
    }
}

} // namespace

void GamePlay::keyMenuClicked()
{
    if (!m_pauseMenu && m_game.canPauseMatch())
        pauseMenu();
}

void GamePlay::keyBackClicked()
{
    if (m_pauseMenu)
        resumePMenu();
    else
        keyMenuClicked();
}

void GamePlay::pauseMenu()
{
    logInfo("pause  menu clicked");
    // A request that has been overtaken, say by the end of the match, must not leave the game marked as paused.
    const auto refuse = [this] { m_game.isPaused = m_pauseMenu != nullptr; };
    if (!fieldLayer || leaving || m_game.scoreCardShown || m_game.bowlingBannerShown)
        return refuse();
    playClick();
    if (m_pauseMenu)
        return pauseAllSelectors();
    if (m_game.matchOver)
        return refuse();
    logInfo("pause  menu fade out complete");
    m_game.isPaused = true;
    logInfo("GAME PAUSED");
    pauseAllSelectors();
    enablePauseButtons(false);

    PauseMenu::Actions actions{
        .resume = [this] { resumePMenu(); },
        .restart = [this] { restartPMenu(); },
        .toggleSound = [this] { soundPMenu(); },
        .quit = [this] { quitPMenu(); },
    };
    if (m_game.isMultiplayer || isTournament(m_game.gameMode))
        actions.restart = nullptr;
    m_pauseMenu = addChild(create<PauseMenu>(std::move(actions), makePauseModeButton()), {.z = kZPauseMenu});

    addBlurredBg();
    if (m_game.gameMode != kModeAcademy)
        hideHud();
    fadeOutSound();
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
    setPaused(*this, true);
}

void GamePlay::resumeAllSelectors()
{
    setPaused(*this, false);
}

void GamePlay::resumePMenu()
{
    if (!m_pauseMenu || m_game.scoreCardShown)
        return;
    restoreEffectsVolume();
    playClick();
    fadeInBackgroundSound();
    std::exchange(m_pauseMenu, nullptr)->dismiss();
    m_game.isPaused = false;
    resumeAllSelectors();
    logInfo("removeBlurredBg in resumePMenu");
    uncoverField();
}

void GamePlay::restartPMenu()
{
    restoreEffectsVolume();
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
    logQuit();

    enablePauseButtons(false);
    if (m_pauseMenu)
        std::exchange(m_pauseMenu, nullptr)->removeFromParent();
    m_game.isPaused = false;
    upsellCounters().matchQuit = true;
    showUpsell();
}

void GamePlay::logQuit() const
{
    if (m_game.gameMode == kModeTwoPlayer)
        FlurryHelper::sharedHelper().logFlurryEvent("2P games exited");
    else
        logMatchFinished(m_game.gameMode, true, 0);
}

} // namespace doraven
