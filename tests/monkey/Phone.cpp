/*
 * Runs the game frame by frame and checks it after each one. waitFrames() is the loop: runFrame()
 * moves the game and the peer, followProgress() notes new scenes and balls, and the checks after
 * it rely on those notes. Whatever goes wrong ends in fail(), which keeps the first fault and
 * thereby stops the loop. restart() replaces the game and the peer, while the report and the dice
 * carry on.
 */
#include "monkey/Phone.h"

#include "core/ActivityMethods.h"
#include "core/Documents.h"
#include "core/GameState.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Entropy.h"
#include "engine/scene/Director.h"
#include "host/common/Look.h"
#include "layout/MenuStates.h"
#include "match/scoring/TManager.h"
#include "monkey/Stage.h"

#include <algorithm>
#include <utility>

namespace doraven::test {
namespace {

// Repeated entries are weights: three picks in five are the PlayStore.
constexpr std::array kStores{"PlayStore", "PlayStore", "PlayStore", "SamsungStore", "AmazonStore"};
constexpr int kLongestAbsenceSeconds = 3 * 86400;

constexpr int kFramesBetweenInspections = 30;
/// The slowest ball, with all that follows it, takes a third of this.
constexpr float kLongestBallSeconds = 40;
/// In this time he tries every button, key and corner of a screen many times over.
constexpr float kLongestStaySeconds = 600;

ProgressSheet progressInMemory()
{
    ProgressSheet sheet = careerInMemory();
    sheet.merge(tournamentsInMemory());
    return sheet;
}

bool isMatchInPlay(const GameState& game)
{
    // Time spent paused, or in a two-player match where the other side may be slow, does not count
    // as a standstill.
    return game.canPauseMatch() && !game.isPaused && !game.isMultiplayer && !Director::sharedDirector().isPaused();
}

} // namespace

// The seed must be set, as value() throws without one. The seeds of the game and the peer are
// drawn from these dice.
Phone::Phone(const HeadlessOptions& options, Report& report)
    : m_report(report), m_dice(options.seed.value()), m_options(options)
{
    restart();
}

void Phone::restart()
{
    // On the first start there is no game to end, and the start time stays as given. Later starts
    // lie up to three days after the old game's clock.
    if (m_activity) {
        HttpClient::sharedClient().awaitJobs();
        m_options.startTime = wallClock() + m_dice.below(kLongestAbsenceSeconds);
    }
    m_activity.reset();

    // The order of these draws matters: one more or less would change all that follows for the
    // same seed.
    m_options.seed = m_dice.roll();
    m_options.store = m_dice.pick(kStores);
    m_options.contentUrl = m_dice.chance(0.5f) ? m_server.url() : "";
    m_peer.emplace(m_dice.roll());
    m_activity.emplace(m_options);
    // Set before launch(), so that the game meets these answers from the start.
    m_activity->setResult(method::kIsSocialAvailable.name, m_dice.chance(0.5f));
    m_activity->setResult(method::kCanOpenUrl.name, m_dice.chance(0.5f));
    m_activity->launch();
    ++m_report.starts;
    waitFrames(1);
}

void Phone::closeAndRestart()
{
    // The progress is read after the game has gone to the background but before restart() destroys
    // it. restart() already runs a frame, so the sheet must be in place by then.
    m_activity->setInBackground(true);
    if (GameState::sharedGameState().saveOnBackground)
        m_savedProgress = progressInMemory();
    restart();
}

void Phone::waitFrames(int64_t count)
{
    for (; count > 0 && !m_report.fault; --count) {
        runFrame();
        followProgress();
        checkThatMatchGoesOn();
        checkWhatWasLoaded();
        checkDialog();
        if (m_report.frames % kFramesBetweenInspections == 0)
            inspect();
    }
}

void Phone::runFrame()
{
    // Every transfer thus takes one frame, however busy the machine is.
    HttpClient::sharedClient().awaitJobs();
    m_activity->runFrames(1);
    ++m_report.frames;

    const Record record = m_activity->takeRecord();
    for (const std::string& problem : record.problems)
        fail(problem);
    // The peer hears the calls before its own frame passes, so with an empty queue a reply may
    // come in the same frame.
    for (const Call& call : record.calls) {
        m_peer->hear(call);
        if (call[0].starts_with(method::kLogFlurryEvent.name))
            m_report.events.insert(call[1]);
    }
    m_peer->advance();
}

void Phone::followProgress()
{
    const Scene* scene = Director::sharedDirector().runningScene();
    // A weak pointer to a destroyed scene gives null, so a new scene at the same address still
    // counts as new.
    const bool isNewScene = scene && scene != m_scene.lock().get();
    const int ballsBowled = TManager::sharedTManager().ballsBowled();
    if (isNewScene || ballsBowled != m_ballsBowled) {
        m_frameOfProgress = m_report.frames;
        m_framesOfPlay = 0;
    }
    // Adds one at most, and nothing when the count falls: from 5 to 6 adds one, from 6 to 0 none.
    m_report.balls += ballsBowled > std::exchange(m_ballsBowled, ballsBowled);

    if (isNewScene) {
        m_formerScenes.push_back(std::exchange(m_scene, scene->weak_from_this()));
        inspect();
    }
    if (secondsWithoutProgress() > kLongestStaySeconds)
        fail("there is no way out");
}

void Phone::checkThatMatchGoesOn()
{
    // A pause holds this count but does not reset it: 30 seconds of play, a pause and a little
    // over 10 more exceed the limit of 40.
    m_framesOfPlay += isMatchInPlay(GameState::sharedGameState());
    if (m_framesOfPlay > HeadlessActivity::framesIn(kLongestBallSeconds))
        fail("the match has come to a stop");
}

void Phone::checkWhatWasLoaded()
{
    if (!m_savedProgress || !GameState::sharedGameState().saveOnBackground)
        return;
    // Only the saved names are compared, so entries that are new in the loaded sheet are no fault.
    ProgressSheet loaded = progressInMemory();
    const ProgressSheet saved = *std::exchange(m_savedProgress, std::nullopt);
    for (const auto& [name, value] : saved) {
        if (loaded[name] != value)
            fail(name + " was \"" + value + "\" and has come back as \"" + loaded[name] + '"');
    }
}

void Phone::checkDialog()
{
    const Dialog* dialog = m_activity->dialog();
    if (dialog && dialog->title == kErrorTitle && !dialog->text.starts_with("Please make sure you are connected"))
        fail("an error is reported: " + dialog->text);
}

void Phone::inspect()
{
    const Stage stage = Stage::survey();
    m_report.layers.insert(stage.layers.begin(), stage.layers.end());
    if (const std::optional<std::string> breach = findBrokenInvariant(stage))
        fail(*breach);
    // During a change the old scene may rightly be alive. m_formerScenes keeps it for a later
    // inspection.
    if (Director::sharedDirector().isChangingScene())
        return;

    if (!look::match() && look::scene() != "InterstitialLayer")
        m_report.screens.insert(menuStates().currentScreen);
    // The list is emptied as it is checked, so each scene is judged once. One that still has an
    // owner is a fault.
    if (!std::ranges::all_of(std::exchange(m_formerScenes, {}), &std::weak_ptr<const Node>::expired))
        fail("a scene that has left the stage lives on");
}

void Phone::fail(const std::string& fault)
{
    // Later faults may merely follow from the first.
    if (m_report.fault)
        return;
    std::string place;
    for (const std::string& layer : Stage::survey().layers)
        place += (place.empty() ? "" : " > ") + layer;
    // With layers A and B in step 12 this begins "step 12, A > B: ".
    m_report.fault = "step " + std::to_string(m_report.steps) + ", " + place + ": " + fault;
}

float Phone::secondsWithoutProgress() const
{
    return static_cast<float>(m_report.frames - m_frameOfProgress) * HeadlessActivity::kFrameSeconds;
}

} // namespace doraven::test
