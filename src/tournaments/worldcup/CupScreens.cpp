/*
 * Builds the World Cup's screens for loading, the coach's message, the options and the end of the
 * cup, all of them working on the one shared manager and its records. The first leads on by a
 * timer, and the last shows a verdict before its timer leads to a board. The two between them wait
 * for the player, and share one way back, which has the manager check the next match before the
 * layer changes.
 */
#include "tournaments/worldcup/CupScreens.h"

#include "core/DVHelper.h"
#include "core/GameState.h"
#include "core/Notifications.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "tournaments/TournamentKit.h"
#include "tournaments/worldcup/CoachMessages.h"
#include "tournaments/worldcup/DVWorldCupManager.h"
#include "tournaments/worldcup/Television.h"

namespace doraven {
namespace {

constexpr float kLoadingSeconds = 3;
constexpr int kSpinnerTurns = 100;

/// Each with its height in the window.
constexpr std::pair<const char*, float> kInstructions[] = {
    {"PLAY IN ALL SIX GROUP MATCHES", 0.421875f},
    {"THEN SURVIVE THE KNOCKOUT PHASE", 0.34375f},
    {"GOOD LUCK", 0.203125f},
};

constexpr float kVerdictSeconds = 2.5f;
/// An outright win has had its picture at the end of the match, and shows nothing here.
constexpr float kOutrightWinSeconds = 0.5f;
/// By the player's last stage.
constexpr std::array kClosingBoards{kScreenWCGroups, kScreenWCQuarterFinal, kScreenWCSemiFinal, kScreenWCFinal};

TournamentManager& manager()
{
    return DVWorldCupManager::sharedWCManager();
}

void movieFinished()
{
    menuStates().changeLayer();
}

void backButtonPressed()
{
    playClick();
    // The check comes before the change of layer, as it does on the loading screen, where the
    // delay lies between the two.
    manager().checkNextMatch();
    menuStates().changeLayer();
}

} // namespace

void DVWorldCupLoadingScreen::onEnter()
{
    const Resolution& r = resolution();
    addMenuBackground(*this);
    addChild(makePicture(r.IPhone_Wc_Title), {.at = r.at(0.5f, 0.9375f), .anchor = anchor::kTop, .z = kZMenuFrame});
    for (const auto& [text, height] : kInstructions)
        addChild(makeShadowedLabel(text, r.FONT_SIZE_2),
                 {.at = r.at(0.5f, height), .anchor = anchor::kBottom, .z = kZMenuFrame});
    // The 10 is taken off after the scaling, so it is the same distance at each resolution, while
    // the 36 grows with it.
    addChild(makeSpinner(kSpinnerTurns), {.at = r.centre() + Point{0, r.scaled(36) - 10}, .z = kZMenuFrame});

    observe(notification::kMoviePlaybackFinished, movieFinished);
    // This only sets the timer. The check of the next match below it still runs at once, well
    // before setNextLayer.
    performSelectorAfterDelay([this] { setNextLayer(kNoTag); }, kLoadingSeconds);
    manager().checkNextMatch();
}

void DVWorldCupLoadingScreen::setNextLayer(int /*tag*/)
{
    // Done before the video starts, so that a player who has turned the sound off does not hear
    // it.
    if (!GameState::sharedGameState().isSound)
        muteSoundStreams();
    DVHelper::sharedHelper().playVideo();
    menuStates().changeLayer();
}

void DVWorldCupMessageScreen::onEnter()
{
    const Resolution& r = resolution();
    addCoachMessage(*this, coachMessageBeforeMatch(manager().records()));
    auto play =
        makeButton(r.IPhone_Play_Button, r.IPhone_Play_Button_Pressed, [] { playFromResultsScreen(manager()); });
    // The play button is added to the node that addBackButton answers with, not to the screen, so
    // the two buttons belong together.
    addBackButton(*this, backButtonPressed)->addChild(play, {.at = r.at(0.5f, 0), .anchor = anchor::kBottom});
}

void DVWorldCupMessageScreen::keyBackClicked()
{
    backButtonPressed();
}

void DVWorldCupQuitScreen::onEnter()
{
    const Resolution& r = resolution();
    // The band for the news is not needed here, as none runs behind the options.
    tv::addTelevision(*this);
    addChild(makeShadowedLabel("OPTIONS", r.FONT_SIZE_2), {.at = r.at(0.5f, 0.71875f), .anchor = anchor::kBottom});
    addChild(makeLeaveOrRetireMenu(manager()));
    addBackButton(*this, backButtonPressed);
}

void DVWorldCupQuitScreen::keyBackClicked()
{
    backButtonPressed();
}

void DVWorldCupOverScreen::onEnter()
{
    const Resolution& r = resolution();
    const TournamentRecords& cup = manager().records();
    // There are three endings. A lost cup shows its picture and a cup won through a tied final
    // shows the winner's background, both for 2.5 seconds; an outright win adds nothing and moves
    // on after 0.5.
    const bool isOutrightWin = cup.userWon() && !cup.finalWasTied();
    if (!cup.userWon())
        addChild(makePicture(r.WORLDCUP_YOU_LOST_SCREEN), {.at = r.centre()});
    else if (!isOutrightWin)
        addChild(makeBackground(r.WORLDCUP_YOU_WON_SCREEN));

    // The stage serves as the index, so the boards must keep the order of the stages. A player
    // whose last stage was the second one goes to kScreenWCQuarterFinal.
    const MenuScreenId board = kClosingBoards[cup.userStage()];
    // Set at once, although the move to the board itself waits for the delay.
    menuStates().currentScreen = board;
    performSelectorAfterDelay(leadTo(board), isOutrightWin ? kOutrightWinSeconds : kVerdictSeconds);
}

} // namespace doraven
