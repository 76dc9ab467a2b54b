#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "match/scene/Delivery.h"
#include "match/scoring/InningsRules.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace doraven {

class Ball;
class Field;
class Fielder;
class GameState;
class MotionStreak;
class PauseMenu;
class TapMarker;
class TManager;

/// What the match is to do next. Scripts that drive the game know these numbers.
enum class GamePlayState {
    idleS,
    playBallS,
    matchIntroS,
    newOverS,
    scoreBoardS,
    /// The three states of the bowling side in a two-player match.
    waitShotS,
    chooseBallS,
    replayShotS,
    powerOverSplashS,
};

/// The scene of a match, from its first ball to its result. "match/scene/MatchSetup.h" starts one.
///
/// Each frame moves the ball on and then acts on a state that was newly set. A ball is counted once, by
/// `bowlCompleted`, and only `ballCountUpdate` leads on from it. The score itself is the match manager's.
/// Each group of operations below stands in the file that its comment names.
class GamePlay : public Layer {
public:
    GamePlay();
    ~GamePlay() override;

    /// A new scene with this match as its only child.
    std::shared_ptr<Scene> scene() { return sceneWith(shared_from_this()); }

    GamePlayState state() const { return gameState; }
    void setState(GamePlayState state);
    const Delivery& delivery() const { return m_delivery; }
    /// False between deliveries.
    bool hasBall() const { return ball != nullptr; }

    /// What the overlays call when they close. A call for an overlay that is not up does nothing.
    void removeMatchIntro();
    void removeBowlingCard();
    virtual void removeScoreCard();
    /// Leads from the end screen to the score card.
    void ShowScorecard();
    /// Leaves the match for the screen that follows it.
    void continueFromUpsell();

    /// What the overlays may do to the scene behind them.
    void hideHud() { setHudVisible(false); }
    void showHud() { setHudVisible(true); }
    void addBlurredBg();
    void removeBlurredBg();
    bool isBlurredBgShown() const;
    /// The blurred background lies behind the HUD unless an overlay wants it elsewhere.
    void setBlurredBgZOrder(int z);

    /// Opens the pause menu, unless the match is over, or a score card or the bowling banner is up.
    virtual void pauseMenu();
    virtual void quitPMenu();

    void fireAchievement(AchievementIndex index);

protected:
    /// GamePlay.cpp: the state machine.
    void onEnter() override;
    void onExit() override;
    virtual void startGameLoop();
    /// Acts on the state if it was newly set.
    virtual void gameLoop();
    /// True once for each setting of the state.
    bool takeStateChange();
    /// Sets a state that the caller is acting on already.
    void enterState(GamePlayState state) { gameState = state; }
    void resetScoresAndWickets();
    void startNewOver();
    /// Counts the ball, unless that has been done, and shows its result.
    void bowlCompleted();
    /// Runs for each ball that has just been counted, before the test for the end of the match.
    virtual void updateOverStats() {}
    /// Leads on from a ball whose result has been shown.
    virtual void ballCountUpdate();
    /// Whether the last ball completed an over.
    bool overHasEnded() const;

    /// GamePlaySetup.cpp: the scene's children.
    virtual void setupGameplayScene();
    /// Takes away all that `setupGameplayScene` built, and whatever has been shown since.
    void clearGameplayScene();
    virtual void setupInGamePauseButton();
    /// A score panel, which pauses the match when it is tapped.
    std::shared_ptr<MenuItemSprite> makeHudPanel(std::string_view image);
    void enablePauseButtons(bool enabled);
    void setHudVisible(bool visible);
    void changeStadium();
    /// These three show the present striker, non-striker and bowler on the field.
    virtual void changeBatsmanBowlingHand();
    virtual void changeBatsmanColor();
    virtual void changeBowlerColor();
    /// Covers the scene with the menus' background and the loading mark.
    void delayScreen();

    /// GamePlayDelivery.cpp: from the choice of a ball to the bat.
    void playBowlerAnimation();
    /// Whether the bounce spot and the best shot are shown before the run-up.
    virtual bool showsHint() const;
    /// Moves the ball on from the bowler's hand.
    virtual void ballStart(float frames);

    /// GamePlayShot.cpp: the tap and what comes of it.
    void ccTouchesBegan(const Touch& touch) override;
    void ccTouchesEnded(const Touch& touch) override;
    /// Plays the ball's one stroke as if the timing clock read `timing`. `variant`, 0 to 2, picks among the paths.
    void playStroke(ShotSide side, float timing, int variant);
    /// Sets the ball's result from the timing of the tap.
    virtual void checkTiming();

    /// GamePlayFielding.cpp: the reactions to a ball.
    virtual void checkDuck();

    /// GamePlaySound.cpp
    virtual void playBackgroundMusic();
    virtual void playAppeal();
    virtual void playCheer();
    /// Music and effects together.
    virtual void fadeOutSound();
    /// One step of the quick fade: the effects follow the music down, and both are silenced once it is.
    void fastFadeOut();
    void stopFadingIn();

    /// GamePlayOverlays.cpp
    virtual void displayScoreBoard();
    /// Puts a score card up; the pause menu, if it is open, waits unseen until the card closes.
    void showScoreCard(NodePtr card, int z);
    /// False if no card was up, or if the match is being left.
    bool closeScoreCard();
    virtual void displayMatchEndScreen();
    /// Puts an end screen up, until `ShowScorecard`.
    void showEndScreen(NodePtr screen);

    /// GamePlayPause.cpp
    void keyBackClicked() override;
    void keyMenuClicked() override;
    /// The pause menu's fourth button, if it is to have one.
    virtual MenuItemPtr makePauseModeButton();
    virtual void resumePMenu();
    /// Whether the field is still covered once the pause menu has gone.
    virtual bool fieldStaysCoveredAfterPause() const { return fieldStaysCovered(); }
    /// Puts the menu up over the frozen field.
    void openPauseMenu();
    void refusePause();
    /// The match and what has just happened in it stand still between these two.
    void pauseAllSelectors();
    void resumeAllSelectors();
    /// Replaces the scene with a new one of its kind.
    virtual void restartGame();
    /// Tells the analytics, and whoever else must know, that the player is leaving the match.
    virtual void reportQuit();

    /// GamePlayMatchEnd.cpp: tests after every ball whether the match is over, and records it if it is.
    virtual void MatchEnds();
    /// Marks the match as over, and adds its innings to the player's career.
    void finishInnings();

    /// match/UpwardCalls.cpp
    void showUpsell();
    /// Replaces the scene with the way to the screen that `MenuStates::currentScreen` names.
    static void showInterstitial();

    GameState& m_game;
    TManager& manager;
    Delivery m_delivery;
    /// The match is being left, and nothing in it moves any more.
    bool leaving = false;

    std::shared_ptr<Field> fieldLayer;
    std::shared_ptr<MenuItemSprite> pauseButtonLeft;
    std::shared_ptr<MenuItemSprite> pauseButtonRight;
    NodePtr scoreCard;
    NodePtr m_endScreen;
    std::shared_ptr<PauseMenu> m_pauseMenu;

private:
    /// GamePlay.cpp
    void update(float seconds);
    /// Adds the ball's runs to those of the power over, and notes whether it was the power over's last ball.
    void notePowerOver();
    void consumePowerOver();

    /// GamePlaySetup.cpp
    void loadAnimAssets();
    void setupStadium();
    void setTapButton();
    void showActivityIndicator();
    /// Takes up the stored setting of whether a power over is armed, and shows its mark beside the HUD while it is.
    void powerOverIndicator();

    /// GamePlayDelivery.cpp
    /// Chooses the next ball and the timing that goes with it, and finds its path and the answers to it.
    void setDeliveryCode();
    void setBowlCodes(BowlerType style, Hand batHand);
    void chooseRandomBowlerForBall();
    void setTiming(BowlerType style);
    void setTimingForCode(const DeliveryCode& code);
    void advanceDelivery(float frames);
    void playPracometer();
    void throwBall();
    void bowlDelivery();
    void endFlight();
    void removeBall();

    /// GamePlayShot.cpp
    void playTimedStroke(const BattingAction& action, int variant);
    void updateShotForBat();
    void ballMiss();
    const BallPath* setShotData(std::string_view name);
    void playShot();
    void playShotAnimation(float frames);
    void setupSixTrail();
    void projectileTrail();

    /// GamePlayFielding.cpp
    void dismiss(const char* how);
    void checkDismissal(const BallPath& shot);
    void checkFielderCatch(const BallPath& shot);
    void checkKeeperOut();
    void checkLBW(const BattingAction& action);
    /// Sends the fielder whom the shot names after a three or a four, and has one leap at a six.
    void checkFielderAI(const BallPath& shot);
    void moveFielders();
    void playFielderAnimation(const Fielding& fielding);
    /// What follows a catch. A catcher who has dived is named, and stays down.
    void playRemaining(const Fielder* diver);
    void stopBall(const Fielding& fielding);
    void playSixAnimation(int jumper);
    void bowled();
    void playFielders();
    void playBallScoreAnimation();
    void playUmpireAnimationWithRuns(int runs);
    void showHatrick();
    /// Reactions are timed in beats, which are a little shorter than game frames.
    void afterBeats(float beats, std::function<void()> reaction);

    /// GamePlaySound.cpp
    static void preloadSounds();
    void fadeInBackgroundSound();
    void restoreEffectsVolume();
    void stopMatchSounds();
    /// The bat's sound for the runs that the ball will bring.
    void playSound() const;
    static void playThickEdge();
    static void playBigHit();
    static void soundDuck();

    /// GamePlayOverlays.cpp
    void displayMatchIntro();
    void overChange();
    void delayAfterBowlingBanner();
    /// Bowls the next ball a little after the bowling banner has gone.
    void waitAfterBowlingBanner();
    void showPOSplashScreenAfterFirstOver();
    void POSplashTapped();
    void continueAfterPowerOver();
    void continueAfterScoreCard();
    /// Takes the blurred background away and brings the HUD back.
    void uncoverField();
    /// The splash of the first power over stands on the blurred background until it is tapped.
    bool fieldStaysCovered() const { return m_powerOverSplash != nullptr; }

    /// GamePlayPause.cpp
    void setSelectorsPaused(bool paused);
    bool mayRestart() const;
    void restartPMenu();
    void soundPMenu();

    /// GamePlayMatchEnd.cpp
    void checkASSMatchEnd();
    /// Finishes the innings of a chase that the last ball has decided, and says how it went.
    ChaseResult finishDecidedChase();
    void checkWDMatchEnd();
    void checkWCMatchEnd() { checkTournamentMatchEnd(ACH_WC_MATCH); }
    void checkIPLMatchEnd() { checkTournamentMatchEnd(ACH_IPL_MATCH); }
    void checkDODMatchEnd() { checkTournamentMatchEnd(std::nullopt); }
    void checkTournamentMatchEnd(std::optional<AchievementIndex> forAWin);
    /// Gives a tournament match that is being left to the opponent.
    void forfeitTournamentMatch();
    void leaveFinishedMatch();
    /// The selected bat, as the analytics name it.
    static std::string getFullBatName();

    GamePlayState gameState = GamePlayState::idleS;
    bool gameStateChanged = false;
    int loadStep = 0;
    bool m_hudVisible = true;
    int powerOverRuns = 0;

    /// Those from which the next ball is drawn.
    std::span<const DeliveryCode> deliveryCodes;
    std::unique_ptr<Ball> ball;
    NodePtr m_loader;
    SpritePtr stadium;
    SpritePtr blurredBackground;
    SpritePtr m_powerOverIndicator;
    std::shared_ptr<TapMarker> tapMarker;
    std::shared_ptr<MotionStreak> sixTrail;
    /// The runs picture, which plays on through a pause.
    NodePtr m_runsPictures;
    /// The duck and the hat-trick banner, which stand still with the field.
    NodePtr m_popUps;

    /// Each is null unless it is up.
    NodePtr matchIntro;
    NodePtr bowlingBanner;
    NodePtr m_powerOverSplash;
};

} // namespace doraven
