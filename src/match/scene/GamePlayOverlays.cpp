#include "match/scene/GamePlay.h"

#include "core/GameState.h"
#include "core/PurchaseManager.h"
#include "core/SettingKeys.h"
#include "core/Sounds.h"
#include "engine/data/Settings.h"
#include "engine/platform/Audio.h"
#include "engine/ui/Menu.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "match/overlays/BowlingBanner.h"
#include "match/overlays/EndScreen.h"
#include "match/overlays/MatchIntro.h"
#include "match/overlays/ScoreCardLayer.h"
#include "match/scene/MatchLayers.h"
#include "match/scene/PauseMenu.h"
#include "match/scene/TapMarker.h"
#include "match/scoring/TManager.h"

#include <utility>

namespace doraven {
namespace {

/// The pause between the bowler's introduction and his run-up.
constexpr float kAfterBannerSeconds = 0.5f;

/// What the player is given with the explanation of his first power over.
constexpr int kPowerOverGift = 3;

/// False if the overlay was not up.
bool takeDown(NodePtr& overlay)
{
    if (!overlay)
        return false;
    std::exchange(overlay, nullptr)->removeFromParent();
    return true;
}

} // namespace

void GamePlay::displayMatchIntro()
{
    addBlurredBg();
    hideHud();
    enablePauseButtons(false);
    m_game.matchIntroShown = true;
    matchIntro = addChild(create<MatchIntro>(), {.z = kZMatchIntro});
}

void GamePlay::removeMatchIntro()
{
    if (!takeDown(matchIntro))
        return;
    m_game.matchIntroShown = false;
    showHud();
    setState(GamePlayState::newOverS);
}

void GamePlay::overChange()
{
    addBlurredBg();
    m_game.bowlingBannerShown = true;
    bowlingBanner = addChild(create<BowlingBanner>(), {.z = kZBowlingBanner});
}

void GamePlay::removeBowlingCard()
{
    if (!takeDown(bowlingBanner))
        return;
    m_game.bowlingBannerShown = false;
    logInfo("bowlingBannerDisplayed FALSE");
    // The score panels are left as they are: after the intro they wait for the first ball.
    removeBlurredBg();
    showHud();
    waitAfterBowlingBanner();
}

void GamePlay::waitAfterBowlingBanner()
{
    performSelectorAfterDelay([this] { delayAfterBowlingBanner(); }, kAfterBannerSeconds);
}

void GamePlay::delayAfterBowlingBanner()
{
    logInfo("bowlingBannerDisplayed FALSE");
    tapMarker->resetTapButtonImage(showsHint());
    setState(GamePlayState::playBallS);
}

void GamePlay::showPOSplashScreenAfterFirstOver()
{
    if (settings().getBool(setting::kPowerOverSplashOnUpdate))
        return continueAfterPowerOver();

    constexpr const char* kImage = "PowerOver_first_run.png";
    const MenuItemPtr splash = makeButton(kImage, kImage, [this] { POSplashTapped(); });
    splash->place({.at = resolution().at(0.5f, 0), .anchor = anchor::kBottom});
    m_powerOverSplash = addChild(makeMenu({splash}), {.z = kZPowerOverSplash});
    m_game.powerOverSplashShown = true;
    addBlurredBg();
    setBlurredBgZOrder(kZPowerOverSplash - 1);
    hideHud();
}

void GamePlay::POSplashTapped()
{
    if (!takeDown(m_powerOverSplash))
        return;
    settings().setBool(setting::kPowerOverSplashOnUpdate, true);
    PurchaseManager::sharedHelper().addPowerOvers(kPowerOverGift, PurchaseManager::Shortfall::kept);
    m_game.powerOverSplashShown = false;
    setBlurredBgZOrder(kZBlurredBackground);
    showHud();
    continueAfterPowerOver();
}

void GamePlay::continueAfterPowerOver()
{
    if (m_game.matchOver)
        displayMatchEndScreen();
    else
        setState(GamePlayState::scoreBoardS);
}

void GamePlay::displayMatchEndScreen()
{
    const Outcome outcome = Outcome::ofFinishedMatch();
    playEffect(sound::kCheer);
    reportOutcome(outcome);
    NodePtr screen = create<EndScreen>(outcome);
    // Once the screen knows whether the result can be shared.
    logMatchFinished(outcome.mode, false, m_game.lastMatchStars);
    showEndScreen(std::move(screen));
}

void GamePlay::showEndScreen(NodePtr screen)
{
    ++m_game.rating;
    addBlurredBg();
    m_endScreen = addChild(std::move(screen), {.z = kZEndScreen});
}

void GamePlay::ShowScorecard()
{
    if (!takeDown(m_endScreen))
        return;
    playClick();
    setState(GamePlayState::scoreBoardS);
}

void GamePlay::displayScoreBoard()
{
    if (scoreCard || leaving)
        return;
    hideHud();
    showScoreCard(create<ScoreCardLayer>(), kZScoreCard);
}

void GamePlay::showScoreCard(NodePtr card, int z)
{
    addBlurredBg();
    m_game.scoreCardShown = true;
    scoreCard = addChild(std::move(card), {.z = m_pauseMenu ? kZScoreCardOverPauseMenu : z});
    if (m_pauseMenu)
        m_pauseMenu->setVisible(false);
}

bool GamePlay::closeScoreCard()
{
    if (leaving || !takeDown(scoreCard))
        return false;
    m_game.scoreCardShown = false;
    if (m_pauseMenu)
        m_pauseMenu->setVisible(true);
    return true;
}

void GamePlay::removeScoreCard()
{
    logInfo("ScoreCardLayer::removeScoreCard() called from gameplayScene");
    // The touches stay as they were: a card opened from the pause menu may lie over a ball in flight, which must
    // still take its tap once the match goes on.
    if (!closeScoreCard() || m_pauseMenu)
        return;
    logInfo("removeBlurredBg() in removeScoreCard");
    uncoverField();
    continueAfterScoreCard();
}

/// The ends change after every over that has been completed, whether or not its last ball took a wicket. The ends
/// belong to the odd and the even overs: left as they were after an over that ended with a wicket, they would show the
/// next over from the wrong end, and the one after it from that same end again.
void GamePlay::continueAfterScoreCard()
{
    if (m_game.matchOver)
        return leaveFinishedMatch();
    if (!overHasEnded())
        return setState(GamePlayState::playBallS);
    changeStadium();
    setState(GamePlayState::newOverS);
}

void GamePlay::uncoverField()
{
    if (!fieldStaysCovered())
        removeBlurredBg();
    showHud();
    enablePauseButtons(true);
}

} // namespace doraven
