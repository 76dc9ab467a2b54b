#include "BenchedGame.h"

#include "core/GameState.h"
#include "engine/scene/Director.h"
#include "host/headless/OffscreenContext.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "match/scene/GamePlay.h"
#include "match/scene/MatchSetup.h"
#include "match/scoring/ShotRules.h"
#include "match/scoring/TManager.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace doraven::bench {
namespace {

/// A six, a four, a three, a two, a wicket and a six again.
constexpr std::array<float, kBallsPerOver> kTimings{11, 10, 9, 8, 7, 11};

std::string makeHomeFolder()
{
    std::string path = std::filesystem::temp_directory_path() / "doraven-bench-XXXXXX";
    if (!mkdtemp(path.data()))
        giveUp("cannot make a home folder");
    return path;
}

bool isOnSplash()
{
    return menuStates().currentScreen == kScreenSplash || Director::sharedDirector().isChangingScene();
}

void closeOverlays(GamePlay& match, const GameState& game)
{
    if (game.upsellLayerShown)
        return match.continueFromUpsell();
    match.removeMatchIntro();
    match.removeBowlingCard();
    match.ShowScorecard();
    match.removeScoreCard();
}

} // namespace

void giveUp(const std::string& reason)
{
    std::fprintf(stderr, "doraven-bench: %s\n", reason.c_str());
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
    m_activity = std::make_unique<HeadlessActivity>(m_options);
    m_activity->launch();
    step();
    while (start == pastSplash && isOnSplash())
        step();
}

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
    step();
    if (game.currentGamePlay)
        return true;
    // What the activity has noted down would pass for the game's own growth.
    if (const Record record = m_activity->takeRecord(); !record.problems.empty())
        giveUp(record.problems.front());
    return false;
}

void BenchedGame::batIfDue()
{
    const GameState& game = GameState::sharedGameState();
    const Delivery& delivery = game.currentGamePlay->delivery();
    const float timing = kTimings[static_cast<size_t>(TManager::sharedTManager().ballsInOver)];
    if (delivery.phase != Delivery::Phase::flight || delivery.timingClock < timing)
        return;
    const bool right = sideForHand(delivery.path->bestShot, game.batHand) == ShotSide::right;
    const Resolution& r = resolution();
    const Touch finger{.location = right ? r.MATCH_CONTROLLER_TAP_RIGHT : r.MATCH_CONTROLLER_TAP_LEFT};
    m_activity->touch(TouchPhase::began, finger);
    m_activity->touch(TouchPhase::ended, finger);
}

} // namespace doraven::bench
