/*
 * Runs the board of one league stage. On entering, it asks the records whether the league has
 * ended for the player in this stage, and puts up either the outcome or his next match, with keys
 * to suit. addBoard has to come before a BoardWriter, because it sets the m_board on which the
 * texts are written.
 */
#include "tournaments/league/LeagueScreens.h"

#include "layout/ScreenKit.h"
#include "tournaments/TournamentKit.h"
#include "tournaments/TournamentManager.h"
#include "tournaments/league/BoardWriter.h"
#include "tournaments/league/LeagueBoard.h"

namespace doraven {
namespace {

constexpr uint8_t kDimOpacity = 180;
constexpr float kDimShare = 1 / 1.5f;
constexpr int kZDim = 14;
// One above the dimming layer, so that the question is not darkened with the board.
constexpr int kZQuestion = 15;

} // namespace

LeagueScreen::LeagueScreen(GameMode league, Stage stage) : m_manager(TournamentManager::forMode(league)), m_stage(stage)
{
}

void LeagueScreen::onEnter()
{
    if (m_manager.records().userEndedIn(m_stage))
        showOutcome();
    else
        addLayerAssets();
}

void LeagueScreen::keyBackClicked()
{
    playClick();
    if (m_manager.records().userLostIn(m_stage))
        quitFromLostScreen();
    else
        quitFromResultsScreen();
}

void LeagueScreen::addLayerAssets()
{
    addBoard(
        "PLAY", [this] { playFromResultsScreen(m_manager); }, [this] { quitFromResultsScreen(); });
    const TournamentRecords& records = m_manager.records();
    // The match is written only while the player is in this very stage and has an opponent.
    // Otherwise the board keeps its keys and stays without a match.
    if (records.stage() == m_stage && records.opponent())
        BoardWriter(*m_board, records).showNextMatch();
}

void LeagueScreen::showOutcome()
{
    addBoard(
        "PLAY AGAIN", [this] { playAgainFromLostScreen(); }, [this] { quitFromLostScreen(); });
    BoardWriter(*m_board, m_manager.records()).showOutcome();
}

void LeagueScreen::addBoard(const char* playCaption, std::function<void()> play, std::function<void()> quit)
{
    const LeagueBoard::Keys keys{.quit = std::move(quit), .play = std::move(play), .playCaption = playCaption};
    // Only the IPL's board is told whether the player has won, since its stripes depend on it.
    if (m_manager.tournament().format().mode == kModeIPL)
        m_board = addChild(create<IPLBoard>(keys, m_manager.records().userWon()));
    else
        m_board = addChild(create<DODBoard>(keys));
}

void LeagueScreen::quitFromResultsScreen()
{
    // The back key may ask again while the question is up. The newest one then takes the finger, and the first answer
    // changes the scene, during which no touch is delivered: nothing can leave or retire twice.
    playClick();
    // The board stays in the scene beneath the question, so its keys are turned off before
    // anything is laid over it.
    m_board->disableKeys();
    addChild(create<ColourLayer>(kBlack, kDimOpacity), {.scale = kDimShare, .z = kZDim});
    addChild(makeLeaveOrRetireMenu(m_manager), {.z = kZQuestion});
}

void LeagueScreen::playAgainFromLostScreen()
{
    resetAndLeave(m_manager, "restart", m_manager.teamChoiceScreen());
}

void LeagueScreen::quitFromLostScreen()
{
    resetAndLeave(m_manager, "retired", kScreenModeSelection);
}

} // namespace doraven
