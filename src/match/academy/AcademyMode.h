#pragma once

#include "match/scene/GamePlay.h"

namespace doraven {

class SMManager;
class TimingMeter;

/// A match in the academy's hall: one batsman against one bowler, with a meter that shows his timing. It is a practice
/// with a graph after every over and wicket or, with `GameState::isSkillTest`, the level that `SMManager` has loaded.
class AcademyMode : public GamePlay {
public:
    AcademyMode();

    /// Each replaces the running scene with a match. A practice is against `TManager::academyBowlerIndex`.
    static void startPractice(Hand batHand);
    static void startSkillTest(int level);

    void removeScoreCard() override;
    void pauseMenu() override;
    void quitPMenu() override;

protected:
    void setupInGamePauseButton() override;
    void startGameLoop() override;
    void gameLoop() override;
    bool showsHint() const override;
    void checkTiming() override;
    void updateOverStats() override;
    void MatchEnds() override;
    void displayScoreBoard() override;
    void displayMatchEndScreen() override;
    MenuItemPtr makePauseModeButton() override;
    void fadeOutSound() override;
    void restartGame() override;

    /// The hall has no crowd, and the same three players stay on throughout.
    void playBackgroundMusic() override {}
    void playAppeal() override {}
    void playCheer() override {}
    void checkDuck() override {}
    void changeBatsmanColor() override {}
    void changeBowlerColor() override {}

private:
    void setupPracoSprite();
    void hidePracoSprite();
    /// Gives the left panel the picture for the meter's state.
    void updateMeterPanel();
    void pracoButtonPressed();
    void updateSkillLevelStatus();
    void displaySMScoreBoard();
    void showBoard(NodePtr board);
    void leaveAcademy();
    /// Leads to the skill test's splash after a test of this level, until its closing picture has been seen.
    void leadToSplashAfter(int level) const;

    SMManager& m_ladder;
    std::shared_ptr<TimingMeter> m_meter;
};

} // namespace doraven
