/*
 * Runs a match in the academy on top of GamePlay, as a free practice or as a skill test. The
 * static starters put the choices into the shared GameState, TManager and SMManager, and the new
 * scene reads them from there. During play, gameLoop() acts on the state, checkTiming() marks the
 * meter and MatchEnds() decides whether the match is over. A board then interrupts play, and
 * removeScoreCard() either resumes it or leaves the academy.
 */
#include "match/academy/AcademyMode.h"

#include "core/FlurryHelper.h"
#include "core/GameState.h"
#include "core/Notifications.h"
#include "core/SettingKeys.h"
#include "engine/data/Settings.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "layout/TeamTile.h"
#include "match/academy/AcademyBoards.h"
#include "match/academy/SMManager.h"
#include "match/academy/TimingMeter.h"
#include "match/overlays/Outcome.h"
#include "match/scene/Field.h"
#include "match/scene/MatchLayers.h"
#include "match/scene/MatchSetup.h"
#include "match/scoring/ShotRules.h"
#include "match/scoring/TManager.h"

namespace doraven {
namespace {

constexpr int kPracticeOvers = 5;
constexpr char kMeterOffPanel[] = "iphone_hud_practice_left_off.png";

void showNewMatch()
{
    Director::sharedDirector().replaceScene(create<AcademyMode>()->scene());
}

void startAcademyMatch(bool skillTest, Hand batHand, int overs)
{
    // Both values are set before the scene is created, because the meter and the batting hand are
    // set up from them.
    GameState::sharedGameState().isSkillTest = skillTest;
    TManager::sharedTManager().batHand = batHand;
    if (prepareMatch({.mode = kModeAcademy, .battingTeam = kAllStars, .bowlingTeam = kAllStars, .overs = overs}))
        showNewMatch();
}

void logLevelEvent(const char* event, int level)
{
    FlurryHelper::sharedHelper().logFlurryEventWithParameter(event, "level", std::to_string(level));
}

} // namespace

AcademyMode::AcademyMode() : m_ladder(SMManager::sharedManager()) {}

void AcademyMode::startPractice(Hand batHand)
{
    startAcademyMatch(false, batHand, kPracticeOvers);
}

void AcademyMode::startSkillTest(int level)
{
    SMManager& ladder = SMManager::sharedManager();
    // Loading comes first: the bowler, hand and overs used below are fields that it fills. It also
    // clears the tally of the test before.
    ladder.loadDataForLevel(level);
    logLevelEvent("Skill Test started", level);
    TManager::sharedTManager().academyBowlerIndex = ladder.levelBowler;
    startAcademyMatch(true, ladder.levelBatHand, ladder.levelOvers);
}

void AcademyMode::setupInGamePauseButton()
{
    // The order matters: updateMeterPanel() replaces the left button, which must exist by then,
    // and asks the meter for its state.
    GamePlay::setupInGamePauseButton();
    setupPracoSprite();
    updateMeterPanel();
}

void AcademyMode::setupPracoSprite()
{
    // A practice passes true here, while a skill test passes what its level says.
    m_meter = addChild(create<TimingMeter>(!m_game.isSkillTest || m_ladder.levelPraco), {.z = kZTimingMeter});
    observe(notification::kHidePracoSprite, [this] { hidePracoSprite(); });
}

void AcademyMode::hidePracoSprite()
{
    m_meter->setVisible(false);
}

void AcademyMode::updateMeterPanel()
{
    const auto panel = makeHudPanel(m_meter->isOn() ? Resolution::AM_HUD_LEFT : kMeterOffPanel);
    panel->setEnabled(pauseButtonLeft->isEnabled());
    // The new panel reaches the parent through the old one, so it has to be added before the old
    // one is removed. It also takes over whether the old one was enabled.
    pauseButtonLeft->parent()->addChild(panel, {.at = resolution().HUD_LEFT_POSITION, .anchor = anchor::kTopLeft});
    pauseButtonLeft->removeFromParent();
    pauseButtonLeft = panel;
}

void AcademyMode::startGameLoop()
{
    GamePlay::startGameLoop();
    manager.setAcademyBowler();
    m_game.batHand = manager.batHand;
    if (manager.academyBowlerColour == "Black")
        fieldLayer->bowler->colorBowlerSkin();
    FlurryHelper::sharedHelper().logFlurryEventWithParameter("Academy - started", "bowler", manager.bowler->name,
                                                             "handedness", handName(manager.batHand));
}

void AcademyMode::gameLoop()
{
    // A new over becomes playBallS before the state change is taken below, so the same pass can go
    // on to the bowler's animation.
    if (state() == GamePlayState::newOverS) {
        startNewOver();
        removeBlurredBg();
        setState(GamePlayState::playBallS);
    }
    if (!takeStateChange())
        return;
    if (state() == GamePlayState::playBallS)
        playBowlerAnimation();
    else if (state() == GamePlayState::scoreBoardS)
        displayScoreBoard();
}

bool AcademyMode::showsHint() const
{
    return m_meter->isOn();
}

void AcademyMode::checkTiming()
{
    GamePlay::checkTiming();
    // A tap outside every timing window leaves the meter's mark alone.
    if (const std::optional<int> window = timingWindow(m_delivery.tapTiming))
        m_meter->markWindow(*window);
}

/// A skill test may be longer than the graph.
void AcademyMode::updateOverStats()
{
    // The first ball goes to index 0. With no ball bowled, -1 turns into a huge size_t, which the
    // bounds check rejects.
    const auto index = static_cast<size_t>(manager.ballsBowled() - 1);
    if (index < m_game.overStats.size())
        m_game.overStats[index] = m_delivery.lastBallRuns;
}

/// Nobody is all out here.
void AcademyMode::MatchEnds()
{
    // A test ends as soon as its target is reached, even in mid-over, and reaching it on the last
    // ball still passes. A practice never passes, so it runs for all its overs.
    const bool passed = m_game.isSkillTest && m_ladder.isTargetReached();
    if (!passed && manager.oversDone < m_game.oversPerInnings)
        return;
    m_game.matchOver = true;
    m_game.skillLevelWon = passed;
    m_ladder.levelPassed = passed;
    if (passed)
        updateSkillLevelStatus();
}

void AcademyMode::updateSkillLevelStatus()
{
    const int level = m_ladder.currentLevel;
    logLevelEvent("Skill Test completed", level);
    // Passing level 3 marks 3 as complete, opens 4 and clears the sound flag of 3.
    m_ladder.updateLevelStatus(level, level + 1, true, true, false);
}

void AcademyMode::displayScoreBoard()
{
    showBoard(create<AMScoreBoard>());
}

void AcademyMode::displaySMScoreBoard()
{
    showBoard(create<SMScoreBoard>());
}

void AcademyMode::displayMatchEndScreen()
{
    if (m_game.isSkillTest)
        displaySMScoreBoard();
    else
        displayScoreBoard();
}

/// The score panels stay as they were: a tap on one only clicks while the board is up.
void AcademyMode::showBoard(NodePtr board)
{
    // A second request while a board is up, or once the match is being left, is dropped.
    if (scoreCard || leaving)
        return;
    showScoreCard(std::move(board), kZAcademyBoard);
}

void AcademyMode::removeScoreCard()
{
    if (!closeScoreCard())
        return;
    if (m_game.matchOver)
        return leaveAcademy();
    removeBlurredBg();
    // A board also comes after a wicket, so play may resume in the middle of an over, without
    // starting a new one.
    setState(overHasEnded() ? GamePlayState::newOverS : GamePlayState::playBallS);
}

void AcademyMode::leaveAcademy()
{
    logMatchFinished(kModeAcademy, false, 0);
    delayScreen();
    m_game.saveProgress();
    // Compared with the number of levels, so of ten levels only a test of level 10 leads to the
    // splash.
    if (m_game.isSkillTest)
        leadToSplashAfter(m_ladder.getLevelCount());
    // Goes past showUpsell(), so no card is offered on the way out.
    continueFromUpsell();
}

void AcademyMode::leadToSplashAfter(int level) const
{
    if (m_ladder.currentLevel == level && !settings().getBool(setting::kIsSkillTestSplashPostShown))
        menuStates().currentScreen = kScreenSkillTestSplash;
}

/// The hall's own menu, which says nothing in the log and leaves the HUD in view.
void AcademyMode::pauseMenu()
{
    // The order of the checks decides what is heard: a refusal here comes before the click, the
    // later ones after it.
    if (!fieldLayer || leaving)
        return refusePause();
    playClick();
    if (m_game.scoreCardShown)
        return refusePause();
    // A menu that is already open is not built again; only the selectors are paused once more.
    if (m_pauseMenu)
        return pauseAllSelectors();
    if (m_game.matchOver)
        return refusePause();
    openPauseMenu();
    m_meter->showMarker();
    fadeOutSound();
}

/// A skill test's level decides whether it has the meter.
MenuItemPtr AcademyMode::makePauseModeButton()
{
    if (m_game.isSkillTest)
        return nullptr;
    const std::vector<MenuItemPtr> looks{
        create<MenuItemSprite>(Resolution::PRACO_ON_BUTTON, Resolution::PRACO_ON_BUTTON_PRESSED, nullptr),
        create<MenuItemSprite>(Resolution::PRACO_OFF_BUTTON, Resolution::PRACO_OFF_BUTTON_PRESSED, nullptr),
    };
    const auto button = create<MenuItemToggle>(looks, [this] { pracoButtonPressed(); });
    // The button offers the opposite of the present state: while the meter is on, it shows the
    // second look, the one for off.
    button->setSelectedIndex(m_meter->isOn() ? 1 : 0);
    button->setScale(resolution().ASSETS_SCALE_FACTOR);
    return button;
}

void AcademyMode::pracoButtonPressed()
{
    // The meter is switched first, since the panel's picture is chosen from its new state.
    m_meter->setOn(!m_meter->isOn());
    updateMeterPanel();
}

/// Without a crowd there is nothing to fade slowly: the quick fade is stepped through at once, down to its last step.
void AcademyMode::fadeOutSound()
{
    Audio::sharedAudio().setBackgroundMusicVolume(0);
    fastFadeOut();
}

void AcademyMode::restartGame()
{
    // Clears only the tally and the verdict. The level's target, overs and bowler stay loaded, so
    // the same test starts afresh.
    m_ladder.resetTally();
    showNewMatch();
}

void AcademyMode::quitPMenu()
{
    if (m_game.isSkillTest)
        leadToSplashAfter(m_ladder.getCompletedLevelCount());
    GamePlay::quitPMenu();
}

} // namespace doraven
