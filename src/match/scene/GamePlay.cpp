/*
 * Runs a match as a state machine driven by one timer. `onEnter` resets the shared game state and
 * sets the first state; `update` then loads until the loader has gone, and after that moves the
 * ball and lets `gameLoop` act on a newly set state. When a ball is over, `bowlCompleted` counts
 * it and `ballCountUpdate` clears it away and chooses what follows, which closes the loop. Both
 * work from the results in `m_delivery`, so these must last until the choice is made.
 */
#include "match/scene/GamePlay.h"

#include "core/FlurryHelper.h"
#include "core/GameState.h"
#include "core/PurchaseManager.h"
#include "core/SettingKeys.h"
#include "engine/data/Settings.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "match/academy/SMManager.h"
#include "match/rigs/Ball.h"
#include "match/scene/Field.h"
#include "match/scene/MatchLayers.h"
#include "match/scoring/ShotRules.h"
#include "match/scoring/TManager.h"
#include "match/scoring/UpsellCounters.h"

#include <utility>

namespace doraven {
namespace {

constexpr std::string_view kFrameTimer = "frame";

bool hasIntroAndPowerOvers(GameMode mode)
{
    return mode != kModeAcademy && mode != kModeTwoPlayer;
}

/// Nothing of one match's progress may be taken for the next one's.
void clearMatchFlags(GameState& game)
{
    game.matchRunning = false;
    game.matchOver = false;
    game.isPaused = false;
    game.scoreCardShown = false;
    game.bowlingBannerShown = false;
    game.powerOverSplashShown = false;
    game.matchIntroShown = false;
    game.upsellLayerShown = false;
    game.interstitialShowing = false;
}

} // namespace

GamePlay::GamePlay() : m_game(GameState::sharedGameState()), manager(TManager::sharedTManager()) {}

GamePlay::~GamePlay()
{
    logInfo("GAMEPLAY Distructor Called");
}

void GamePlay::onEnter()
{
    manager.gamePlay = this;
    m_game.currentGamePlay = this;
    clearMatchFlags(m_game);
    m_game.finalJustWon = false;
    m_game.inningsNumber = 1;
    m_game.framePeriod = Resolution::GAME_FPS;
    m_game.clearOverStats();
    // Cleared at every start, not only when a match is quit: a bat changed in one tournament match, or before a
    // restart, would otherwise keep the next match, whose bat was not changed, from reporting its bat and its rate.
    PurchaseManager::sharedHelper().batChangedInMatch = false;
    resetScoresAndWickets();
    // This waits while the loader is up, because `update` returns before it reaches `gameLoop`.
    setState(hasIntroAndPowerOvers(m_game.gameMode) ? GamePlayState::matchIntroS : GamePlayState::newOverS);

    registerWithTouchDispatcher({.kind = TouchRule::standard});
    setTouchEnabled(false);
    m_loader = addChild(makeBackground(Resolution::LOADER), {.z = kZLoader});
    preloadSounds();
    timers().schedule(kFrameTimer, [this](float seconds) { update(seconds); });
}

void GamePlay::onExit()
{
    stopMatchSounds();
    clearMatchFlags(m_game);
    m_game.isMultiplayer = false;
    m_game.isBatting = false;
    m_game.isBowling = false;

    // The shared objects live on after the scene, so they must not keep pointers to it.
    m_game.currentGamePlay = nullptr;
    m_game.currentBatsman = nullptr;
    manager.gamePlay = nullptr;
    manager.endGame();

    m_game.deleteAllAnimations();
    SpriteFrameCache::sharedSpriteFrameCache().removeSpriteFrames();
}

void GamePlay::resetScoresAndWickets()
{
    m_game.shotDirection = ShotSide::none;
    m_game.shotTiming = 0;
    m_game.shotVariant = 0;
    m_game.currentRunRate = 0;
    powerOverRuns = 0;
    upsellCounters() = {};
    manager.resetInnings();
    // Read after `resetInnings`, so that the hand is that of the striker the reset leaves in
    // place.
    m_game.batHand = manager.striker().batHand;
}

void GamePlay::setState(GamePlayState state)
{
    gameState = state;
    // Raised even when the state is the same as before; otherwise `playBallS` after `playBallS`
    // would not bowl the next ball.
    gameStateChanged = true;
}

bool GamePlay::takeStateChange()
{
    // The flag is lowered before the state is acted on, so a state set while doing so is kept for
    // the next frame.
    return std::exchange(gameStateChanged, false);
}

void GamePlay::startGameLoop()
{
    m_game.isPaused = false;
    m_game.matchRunning = true;
    if (m_game.isMultiplayer)
        enablePauseButtons(true);
}

void GamePlay::update(float seconds)
{
    if (m_loader)
        return loadAnimAssets();
    if (leaving || !fieldLayer)
        return;
    // A pause holds back both the ball and any newly set state, which is acted on after the pause.
    if (m_game.isPaused) {
        pauseMenu();
        // The academy's tick and the two players' open the menu without a word.
        if (m_game.gameMode != kModeAcademy && !m_game.isMultiplayer)
            logInfo("GAME PAUSED");
        return;
    }
    // `GAME_FPS` is the length of a frame in seconds, so a step of two such lengths moves the ball
    // on by 2 frames. The ball goes first, so that a state it sets can be acted on in the same
    // frame.
    advanceDelivery(seconds / Resolution::GAME_FPS);
    gameLoop();
}

void GamePlay::gameLoop()
{
    powerOverIndicator();
    if (!takeStateChange())
        return;
    switch (gameState) {
    case GamePlayState::matchIntroS:
        return displayMatchIntro();
    case GamePlayState::newOverS:
        startNewOver();
        return overChange();
    case GamePlayState::playBallS:
        return playBowlerAnimation();
    case GamePlayState::powerOverSplashS:
        return showPOSplashScreenAfterFirstOver();
    case GamePlayState::scoreBoardS:
        return displayScoreBoard();
    default:
        return;
    }
}

void GamePlay::startNewOver()
{
    // The manager must move on first, since the next two calls show its present players.
    manager.startOver();
    changeBatsmanBowlingHand();
    changeBowlerColor();
}

void GamePlay::bowlCompleted()
{
    // Several events may end a ball, but only the first gets past this.
    if (std::exchange(m_delivery.ballDone, true))
        return;
    const int result = m_delivery.lastBallRuns;
    setTouchEnabled(false);
    if (result != 0)
        playBallScoreAnimation();

    if (result == kOut)
        manager.setBatsmanState(m_delivery.dismissal);
    manager.bowlCompleted(result);
    updateOverStats();
    // Must come before `notePowerOver`, which reads `matchOver`.
    MatchEnds();
    notePowerOver();
    if (m_game.matchOver)
        fieldLayer->batsman->stopAllActions();

    // Any other result waits for the end of its picture.
    if (result == 0)
        ballCountUpdate();
}

void GamePlay::notePowerOver()
{
    if (!hasIntroAndPowerOvers(m_game.gameMode) || !settings().getBool(setting::kIsPowerOverOn))
        return;
    // A negative result adds nothing, so it cannot lower the sum.
    powerOverRuns += std::max(m_delivery.lastBallRuns, 0);
    // A power over cut short by the end of the match counts as finished too.
    m_delivery.powerOverFinished = overHasEnded() || m_game.matchOver;
}

bool GamePlay::overHasEnded() const
{
    // No balls in the over is also how an innings starts, so a completed over is required: 1 over
    // and 0 balls is true, 0 and 0 is false.
    return manager.oversDone > 0 && manager.ballsInOver == 0;
}

void GamePlay::ballCountUpdate()
{
    if (leaving)
        return;
    manager.updateHud();
    removeBall();

    if (m_game.matchOver) {
        enablePauseButtons(false);
    } else {
        changeBatsmanBowlingHand();
        changeBatsmanColor();
        fieldLayer->setStumps();
        fieldLayer->resetAllFielders();
    }

    // The order matters: a finished power over comes first, even if the match is over as well.
    // Otherwise a wicket or the end of an over leads to the score board, except in a skill test,
    // and a single in mid-over leads straight to the next ball.
    if (m_delivery.powerOverFinished)
        consumePowerOver();
    else if (m_game.matchOver)
        displayMatchEndScreen();
    else if (!inSkillTest() && (overHasEnded() || m_delivery.lastBallRuns == kOut))
        setState(GamePlayState::scoreBoardS);
    else
        setState(GamePlayState::playBallS);
}

void GamePlay::consumePowerOver()
{
    // The exchange also sets the sum back to 0 for the next power over.
    FlurryHelper::sharedHelper().logFlurryEventWithParameter("Runs Per PO - " + getFullBatName(), "average",
                                                             std::to_string(std::exchange(powerOverRuns, 0)));
    PurchaseManager::sharedHelper().consumePowerOver();
    upsellCounters().powerOverUsed = true;
    setState(GamePlayState::powerOverSplashS);
}

} // namespace doraven
