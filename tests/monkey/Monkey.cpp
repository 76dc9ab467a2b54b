/*
 * Plays the game at random, in moods that decide which gestures are likely and how well he bats.
 * Each step first settles the mood, then restarts, answers a dialog, bats, waits or makes a
 * gesture. Actions go through take, which counts and traces them and does nothing once a fault is
 * reported. All choices come from one seeded dice, so adding or reordering a roll changes
 * everything that follows.
 */
#include "monkey/Monkey.h"

#include "core/GameState.h"
#include "core/Text.h"
#include "host/common/Look.h"
#include "support/StartingOptions.h"

namespace doraven::test {
namespace {

constexpr double kSecondsPerMinute = 60;

// Getting back to the play menu must succeed within this time, or followMood reports a fault.
constexpr float kLongestWayHomeSeconds = 600;
constexpr float kLongestWhimSeconds = 90;
/// Enough for a whole tournament.
constexpr float kLongestZealSeconds = 2400;
constexpr float kLeastSkill = 0.5f;

// Takes the options by value, so the caller's own start time stays as it was.
HeadlessOptions onFirstDay(HeadlessOptions options)
{
    options.startTime = kFirstDay;
    return options;
}

} // namespace

// The seed must be set, or value() throws. Its complement keeps the monkey's rolls from repeating
// a sequence started from the seed itself, which the phone receives in the options.
Monkey::Monkey(const HeadlessOptions& options, Trace trace)
    : m_dice(~options.seed.value()), m_trace(std::move(trace)), m_phone(onFirstDay(options), m_report)
{
    changeMood(curious);
}

// The weights stand in the order of the moods and are indexed by m_mood. A column may have any
// sum: homeward adds up to 800, so "back" comes up half the time. A weight of 0 rules a gesture
// out.
const std::vector<Monkey::Gesture>& Monkey::gestures()
{
    // clang-format off
    static const std::vector<Gesture> kGestures{
        //                                               curious wild  keen homeward
        {"button",          &Monkey::pressButton,       {600,    400,  900, 300}},
        {"what is shown",   &Monkey::tapWhatIsShown,    {120,    100,  0,   50}},
        {"anywhere",        &Monkey::tapAnywhere,       {40,     100,  100, 50}},
        {"drag",            &Monkey::drag,              {40,     80,   0,   0}},
        {"several fingers", &Monkey::useSeveralFingers, {20,     150,  0,   0}},
        {"fit",             &Monkey::haveFit,           {0,      0,    15,  0}},
        {"back",            &Monkey::pressBack,         {30,     60,   0,   400}},
        {"menu",            &Monkey::pressMenu,         {10,     30,   0,   0}},
        {"focus",           &Monkey::loseFocus,         {5,      20,   1,   0}},
        {"background",      &Monkey::visitBackground,   {10,     20,   2,   0}},
        {"draw",            &Monkey::draw,              {3,      1,    2,   0}},
        {"kill",            &Monkey::kill,              {2,      1,    0,   0}},
        {"close",           &Monkey::close,             {2,      1,    0,   0}},
    };
    // clang-format on
    return kGestures;
}

const Report& Monkey::play(double minutes)
{
    // Checked only between steps, so the last step may run past the time. The frames count from
    // the beginning, not from this call.
    while (!m_report.fault && m_report.frames < HeadlessActivity::framesIn(minutes * kSecondsPerMinute))
        step();
    return m_report;
}

void Monkey::step()
{
    followMood();
    const GameState& game = GameState::sharedGameState();
    const std::optional<MatchView> match = look::match();
    // On his way home he ignores the match, so that gestures can lead him out of it.
    const bool isInPlay = match && game.canPauseMatch() && !game.isPaused && m_mood != homeward;

    // A game that has quit must be started again before anything else can be done with it.
    if (activity().hasQuit()) {
        take("start again", [this] { m_phone.closeAndRestart(); });
    } else if (activity().dialog() && (m_mood != wild || m_dice.chance(0.3f))) {
        take("answer", [this] { answerDialog(); });
    } else if (isInPlay && match->ballInPlay && (m_mood != wild || m_dice.chance(0.1f))) {
        take("bat", [&] { bat(*match); });
    } else if (isInPlay && m_mood != wild && !m_dice.chance(restlessness())) {
        // Waiting is not a step and leaves no trace. Two frames at a time let him notice soon when
        // the ball comes into play.
        m_phone.waitFrames(2);
    } else {
        makeGesture();
    }
}

// The chance of a gesture at each wait of two frames: at 0.01 he watches for about 200 frames on
// average, at 0.001 for about 2000. Bowling against another player comes before the mood.
float Monkey::restlessness() const
{
    constexpr float kAsBowler = 0.02f, kWhenCurious = 0.01f, kWhenKeen = 0.001f;
    const GameState& game = GameState::sharedGameState();
    if (game.isMultiplayer && game.isBowling)
        return kAsBowler;
    return m_mood == keen ? kWhenKeen : kWhenCurious;
}

void Monkey::followMood()
{
    // A goal keeps him to the end of the match that he is in.
    const bool isOnErrand = m_mood == keen && !m_errand.empty() && look::match();
    // Only a keen mood with an errand may outlast its time, and only while a match is on.
    const bool timeIsUp = m_report.frames >= m_endOfMood && !isOnErrand;
    if (m_mood == homeward && look::scene() != "PlayMenuLayer") {
        if (timeIsUp)
            m_phone.fail("there is no way back to the play menu");
    } else if (m_mood == homeward && m_dice.chance(0.8f)) {
        // Reaching the play menu lifts the deadline. He comes back later about four times on
        // average before he takes up a new mood.
        take("come back later", [this] { comeBackLater(); });
    } else if (m_mood == homeward) {
        changeMood(m_dice.chance(0.5f) ? keen : curious);
    } else if (timeIsUp) {
        // Repeats serve as weights: homeward is drawn once in seven.
        constexpr std::array kMoods{curious, curious, curious, wild, wild, wild, homeward};
        // He often goes home once he has done what he came back for.
        changeMood(!m_errand.empty() && m_dice.chance(0.5f) ? homeward : m_dice.pick(kMoods));
    }
}

// Forgets the errand, so a new one has to be set after this call.
void Monkey::changeMood(Mood mood)
{
    m_mood = mood;
    m_errand.clear();
    // Keen skill is drawn from 0.5 to 1.5 and capped at 1, so about half of the keen moods bat at
    // full skill.
    m_skill = mood == keen ? std::min(m_dice.between(kLeastSkill, 1 + kLeastSkill), 1.0f) : m_dice.between(0, 1);
    const float seconds = mood == homeward
                              ? kLongestWayHomeSeconds
                              : m_dice.between(0, mood == keen ? kLongestZealSeconds : kLongestWhimSeconds);
    m_endOfMood = m_report.frames + HeadlessActivity::framesIn(seconds);
}

void Monkey::take(const std::string& step, const std::function<void()>& act)
{
    // Stops the remaining actions of a longer sequence after a fault, keeping the step count at
    // the one that failed.
    if (m_report.fault)
        return;
    ++m_report.steps;
    if (m_trace) {
        constexpr std::array kMoodNames{"curious", "wild", "keen", "homeward"};
        // Written before the act, so that a crash leaves its cause as the last line. The names
        // must keep the order of the moods.
        m_trace(FormattedString("step %ld, frame %ld, %s, %s: %s", m_report.steps, m_report.frames,
                                look::scene().c_str(), kMoodNames[m_mood], step.c_str()));
    }
    act();
}

void Monkey::makeGesture()
{
    const Gesture& gesture = m_dice.pick(gestures(), [this](const Gesture& each) { return each.weights[m_mood]; });
    take(gesture.name, [&] { (this->*gesture.make)(); });
    rest();
}

void Monkey::rest()
{
    // Both are upper bounds that are never reached: 0 to 7 frames when wild, 0 to 49 otherwise.
    constexpr int kLongestWildRest = 8, kLongestRest = 50;
    m_phone.waitFrames(m_dice.below(m_mood == wild ? kLongestWildRest : kLongestRest));
}

} // namespace doraven::test
