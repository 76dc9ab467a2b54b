/*
 * Runs the real game without a window and plays it like a scripted player. A frame of play first
 * answers what the last one left on screen, an overlay or a ball in flight, and then steps the
 * game once. Decisions rest on the game's shared singletons, so the player keeps only his visits
 * to the overlays for himself. Whatever goes wrong ends the whole program through giveUp.
 */
#include "BenchedGame.h"

#include "core/GameState.h"
#include "core/PurchaseManager.h"
#include "engine/scene/Director.h"
#include "host/common/Look.h"
#include "host/headless/OffscreenContext.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "match/scene/GamePlay.h"
#include "match/scene/MatchSetup.h"
#include "match/scoring/ShotRules.h"
#include "match/scoring/TManager.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace doraven::bench {
namespace {

/// A six, a four, a three, a two, a wicket and a six again.
constexpr std::array<float, kBallsPerOver> kTimings{11, 10, 9, 8, 7, 11};

std::string makeHomeFolder()
{
    // mkdtemp creates the folder and writes its unique name over the six X's in this very string,
    // which is why it gets the writable buffer.
    std::string path = std::filesystem::temp_directory_path() / "doraven-bench-XXXXXX";
    if (!mkdtemp(path.data()))
        giveUp("cannot make a home folder");
    return path;
}

// A running scene change counts as well, so that waiting ends only when the next screen has fully
// taken over.
bool isOnSplash()
{
    return menuStates().currentScreen == kScreenSplash || Director::sharedDirector().isChangingScene();
}

/// Those that the player tells by their class; the power-over splash and the upsell card he tells by the game's flags.
constexpr std::array<std::string_view, 7> kOverlays{
    "MatchIntro",     "BowlingBanner", "DVBatPurchaseLayer", "DVPowerOverToggleLayer",
    "ScoreCardLayer", "EndScreen",     "PauseMenu"};

/// The finger lifts within the same frame.
void touchAt(HeadlessActivity& activity, Point point)
{
    const Touch finger{.location = point};
    activity.touch(TouchPhase::began, finger);
    activity.touch(TouchPhase::ended, finger);
}

// Taps the centre of the first shown node with exactly this name. If there is none the program
// ends, so a renamed button or picture stops the benchmark instead of leaving an overlay up for
// good.
void tapOn(HeadlessActivity& activity, std::string_view name)
{
    const std::vector<ShownNode> shown = look::nodes();
    const auto node = std::ranges::find(shown, name, &ShownNode::name);
    if (node == shown.end())
        giveUp("the player finds no " + std::string(name));
    touchAt(activity, node->rect.centre());
}

/// Only those that are up: a call for one that is not may still cost the game something, as the score card's does in
/// the line that it logs, and the figures would then count it as the game's own.
void closeOverlays(GamePlay& match, const GameState& game)
{
    // The upsell is dealt with alone; anything else waits for a later call. The flags below are
    // read one after another from the live state, so each check sees what the calls before it have
    // changed.
    if (game.upsellLayerShown)
        return match.continueFromUpsell();
    if (game.matchIntroShown)
        match.removeMatchIntro();
    if (game.bowlingBannerShown)
        match.removeBowlingCard();
    if (game.matchOver)
        match.ShowScorecard();
    if (game.scoreCardShown)
        match.removeScoreCard();
}

} // namespace

void giveUp(const std::string& reason)
{
    std::fprintf(stderr, "doraven-bench: %s\n", reason.c_str());
    // Leaves at once, without destructors or exit handlers, so it can be called from within a
    // destructor and with a game half set up.
    std::_Exit(EXIT_FAILURE);
}

std::unique_ptr<OffscreenContext> openContext()
{
    std::unique_ptr<OffscreenContext> context = OffscreenContext::open(kScreen);
    if (!context)
        giveUp("no OpenGL ES 2 context is available");
    return context;
}

BenchedGame::BenchedGame(Start start) : m_context(openContext())
{
    m_options.screen = kScreen;
    m_options.home = makeHomeFolder();
    m_options.seed = 1;
    if (const std::optional<std::string> failure = prepareFolders(m_options))
        giveUp(*failure);
    // The graphics context and the folders must exist by now, because launching starts the game
    // itself.
    m_activity = std::make_unique<HeadlessActivity>(m_options);
    m_activity->launch();
    step();
    while (start == pastSplash && isOnSplash())
        step();
}

// The order matters: the problems are read while the activity still exists, the folder goes after
// the activity that used it, and giveUp comes last because nothing after it would run.
BenchedGame::~BenchedGame()
{
    const std::vector<std::string> problems = m_activity->takeRecord().problems;
    m_activity.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_options.home, ignored);
    if (!problems.empty())
        giveUp(problems.front());
}

void BenchedGame::draw()
{
    Director::sharedDirector().draw();
    glFinish();
}

void BenchedGame::startSlog()
{
    if (!startMatch({.mode = kModeDuvIrezUzud, .battingTeam = "India", .bowlingTeam = "All Stars", .overs = 5}))
        giveUp("the match did not start");
}

bool BenchedGame::playFrame()
{
    const GameState& game = GameState::sharedGameState();
    if (game.currentGamePlay) {
        closeOverlays(*game.currentGamePlay, game);
        batIfDue();
    }
    return stepInMatch();
}

bool BenchedGame::playFrame(int framesAnOverlayStands)
{
    const GameState& game = GameState::sharedGameState();
    if (game.currentGamePlay) {
        const std::string overlay = overlayOnTop();
        // The exchange stores the present overlay and hands back the previous one, so the count
        // starts again whenever another overlay, or none, is in front.
        if (overlay != std::exchange(m_visits.overlay, overlay))
            m_visits.frames = 0;
        // The one pause of a match falls after its first over, as soon as the game allows it. The
        // back key takes the place of a stroke in this frame.
        if (overlay.empty() && !m_visits.paused && TManager::sharedTManager().oversDone == 1 && game.canPauseMatch()) {
            m_visits.paused = true;
            m_activity->pressKey(Key::back);
        } else if (overlay.empty()) {
            // With 45 frames to stand, the player acts on the 46th that shows the overlay. The
            // count then starts anew, so one that needs several actions gets them at the same
            // distance.
            batIfDue();
        } else if (++m_visits.frames > framesAnOverlayStands) {
            m_visits.frames = 0;
            actOnOverlay(overlay);
        }
    }
    return stepInMatch();
}

bool BenchedGame::stepInMatch()
{
    step();
    if (GameState::sharedGameState().currentGamePlay)
        return true;
    // Cleared so that the next match gets its own pause and visits.
    m_visits = {};
    // What the activity has noted down would pass for the game's own growth.
    if (const Record record = m_activity->takeRecord(); !record.problems.empty())
        giveUp(record.problems.front());
    return false;
}

std::string BenchedGame::overlayOnTop()
{
    const GameState& game = GameState::sharedGameState();
    // These two are known by flags alone and take precedence over the layers, which are searched
    // from the last child to the first.
    if (game.powerOverSplashShown)
        return "PowerOverSplash";
    if (game.upsellLayerShown)
        return "UpsellLayer";
    const std::vector<NodePtr>& layers = game.currentGamePlay->children();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        std::string name = look::className(**layer);
        if ((*layer)->isVisible() && std::ranges::find(kOverlays, name) != kOverlays.end())
            return name;
    }
    return {};
}

// Called only while a match exists. The branches are ordered: the first action on a banner opens
// the bat choice, the next one the power-overs, and after that banners fall through to
// closeOverlays.
void BenchedGame::actOnOverlay(const std::string& overlay)
{
    GameState& game = GameState::sharedGameState();
    GamePlay& match = *game.currentGamePlay;
    if (overlay == "BowlingBanner" && !m_visits.choseBat) {
        m_visits.choseBat = true;
        tapOn(*m_activity, "CHANGE");
    } else if (overlay == "BowlingBanner" && !m_visits.sawPowerOvers) {
        m_visits.sawPowerOvers = true;
        // The label on the button depends on whether any power-overs are left, so the tap has to
        // look for the right one.
        tapOn(*m_activity, PurchaseManager::sharedHelper().getPowerOversCount() > 0 ? "USE ONE" : "GET SOME");
    } else if (overlay == "DVPowerOverToggleLayer" && PurchaseManager::sharedHelper().getPowerOversCount() > 0) {
        // With none left this branch is passed over, and the next one leaves the dialog by its
        // back button.
        tapOn(*m_activity, "YES");
    } else if (overlay == "DVBatPurchaseLayer" || overlay == "DVPowerOverToggleLayer") {
        tapOn(*m_activity, Resolution::IPhone_Back_Button);
    } else if (overlay == "PowerOverSplash") {
        tapOn(*m_activity, "PowerOver_first_run.png");
    } else if (overlay == "PauseMenu") {
        // The same key that opened the pause menu is used to leave it.
        m_activity->pressKey(Key::back);
    } else {
        closeOverlays(match, game);
    }
}

// Taps once the delivery's clock reaches the timing for this ball of the over: the first ball
// waits for 11, the fifth for 7. The tap goes to the side of the best shot, as seen for the
// batsman's hand.
void BenchedGame::batIfDue()
{
    const GameState& game = GameState::sharedGameState();
    const Delivery& delivery = game.currentGamePlay->delivery();
    const float timing = kTimings[static_cast<size_t>(TManager::sharedTManager().ballsInOver)];
    if (delivery.phase != Delivery::Phase::flight || delivery.timingClock < timing)
        return;
    const bool right = sideForHand(delivery.path->bestShot, game.batHand) == ShotSide::right;
    const Resolution& r = resolution();
    touchAt(*m_activity, right ? r.MATCH_CONTROLLER_TAP_RIGHT : r.MATCH_CONTROLLER_TAP_LEFT);
}

} // namespace doraven::bench
