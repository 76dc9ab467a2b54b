#include "monkey/Monkey.h"

#include "core/NativeCallbacks.h"
#include "core/Text.h"
#include "engine/scene/Director.h"
#include "host/common/Look.h"
#include "layout/Resolution.h"
#include "monkey/Homes.h"
#include "support/Finger.h"

#include <algorithm>
#include <utility>

namespace doraven::test {
namespace {

/// On the timing clock: where a six is hit, and the span in which a tap has any effect.
constexpr float kPerfectTiming = 11, kEarliestTiming = 3, kLatestTiming = 16;

constexpr int kMostFingers = 3;
constexpr int kMostPageTurns = 16;
constexpr float kPageTurnSeconds = 0.3f;

/// A game that is killed gets out of anything, so he kills only one that is going on.
constexpr float kFreshSeconds = 10;
/// For so long a keen monkey looks for a way on before he will take a detour.
constexpr float kPatientSeconds = 30;
/// For so long he keeps to the goal with which he comes back, and then to the end of the match that he is in.
constexpr float kErrandSeconds = 240;

/// A player who comes back after long play is deep in every tournament, and due to be asked for a rating, or to
/// follow or like the game, after his next match. He means to go on with one of the tournaments, or to play a short
/// slog: in turn each of these goals, which together lead to every board and prompt, with the tile that leads there,
/// the stage of his next match and the prompt that he was shown last.
struct Return {
    const char* tile;
    GameMode mode;
    doraven::Stage stage = kGroupStage;
    PromptRecord lastPrompt = kLikePrompt;
};
constexpr const char* kShortSlog = "PLAY 5 OVERS";
constexpr std::array<Return, 11> kReturns{{
    {Resolution::IPhone_Wc_Tile, kModeWorldCup, kFinal},
    {Resolution::IPhone_Ass_Title, kModeDuvIrezUzud},
    {Resolution::IPhone_Ipl_Tile, kModeIPL, kSemiFinals},
    {Resolution::IPhone_Dod_Tile, kModeDOD, kPlayOffs},
    {Resolution::IPhone_Ass_Title, kModeDuvIrezUzud, kGroupStage, kRatingPrompt},
    {Resolution::IPhone_Wc_Tile, kModeWorldCup, kSemiFinals},
    {Resolution::IPhone_Ipl_Tile, kModeIPL, kPlayOffs},
    {Resolution::IPhone_Ass_Title, kModeDuvIrezUzud},
    {Resolution::IPhone_Dod_Tile, kModeDOD, kSemiFinals},
    {Resolution::IPhone_Ipl_Tile, kModeIPL, kFinal},
    {Resolution::IPhone_Dod_Tile, kModeDOD, kFinal},
}};
/// Enough for a goal that a fair player reaches one time in four to be reached all but always.
constexpr int kMostTournamentTries = 20;

/// What is in the names of the buttons that lead backwards or sideways.
constexpr std::array kDetours{"BACK_",   "QUIT",   "FORFEIT", "RETIRE",       "LEAVE",     "LATER",
                              "RESTART", "RESET",  "PAUSE",   "HOW_TO",       "HELP",      "INFO",
                              "STATS",   "UPDATE", "OPTIONS", "BLACK_BUTTON", "TOBIN_MAIN"};

bool isDetour(const Button& button)
{
    const std::string name = toupper(button.name);
    return std::ranges::any_of(kDetours, [&](const char* word) { return name.find(word) != std::string::npos; });
}

/// The IPL's key and the World Cup's telephone are no buttons, yet they alone lead to the next match.
bool leadsToMatch(const Button& sight)
{
    return sight.name == "PLAY" || sight.name == Resolution::IPhone_Wc_Phone;
}

bool isBallComing()
{
    const std::optional<MatchView> match = look::match();
    return match && match->ballInPlay;
}

} // namespace

void Monkey::answerDialog()
{
    rest();
    activity().answer(m_mood != keen && m_dice.chance(0.3f) ? Answer::ok : Answer::cancel);
}

void Monkey::bat(const MatchView& match)
{
    const bool well = m_dice.chance(m_skill);
    const float timing = well ? kPerfectTiming : m_dice.between(kEarliestTiming, kLatestTiming);
    const bool onTheRight = well ? isBestShotOnTheRight(match.bestShot, match.batHand) : m_dice.chance(0.5f);

    // The other player may hold the ball in the air for as long as he likes.
    int patience = HeadlessActivity::kFramesPerSecond * 2;
    while (isBallComing() && look::match()->timingClock < timing && --patience > 0)
        m_phone.waitFrames(1);
    tap(windowSize().at(onTheRight ? 0.8f : 0.2f, 0.3f));
    while (m_mood != wild && isBallComing() && --patience > 0)
        m_phone.waitFrames(1);
}

int& Monkey::pressesOf(const Button& button)
{
    return m_presses[m_mood][std::to_string(look::screen()) + button.name];
}

int Monkey::appealOf(const Button& button)
{
    constexpr int kNovelty = 1000, kNearness = 20;
    if (m_mood == homeward)
        return !button.isInView() ? 0 : isDetour(button) ? kNearness : 1;
    if (m_mood == wild)
        return button.isInView() ? 1 : 0;
    const int tries = 1 + pressesOf(button);
    const int novelty = 1 + kNovelty / tries / tries;
    if (m_mood == curious)
        return novelty;
    const auto leadsOn = [&](const std::string& part) { return button.name.find(part) != std::string::npos; };
    if (std::ranges::any_of(m_errand, leadsOn))
        return kNovelty * kNearness * kNearness;
    if (isDetour(button) && m_phone.secondsWithoutProgress() < kPatientSeconds)
        return 0;
    return button.isInView() && look::screen() != kScreenModeSelection ? kNovelty * kNearness : novelty;
}

void Monkey::pressButton()
{
    Stage stage = Stage::survey();
    std::vector<Button>& buttons = stage.buttons;
    const bool hasButtons = !buttons.empty();
    std::ranges::copy_if(stage.sights, std::back_inserter(buttons),
                         [&](const Button& sight) { return leadsToMatch(sight) || (!hasButtons && isDetour(sight)); });
    std::erase_if(buttons, [this](const Button& button) { return appealOf(button) == 0; });
    if (m_mood != wild && Director::sharedDirector().isChangingScene())
        return m_phone.waitFrames(1);
    if (buttons.empty())
        return tapAnywhere();

    const Button& button = m_dice.pick(buttons, [this](const Button& each) { return appealOf(each); });
    if (m_trace)
        m_trace("    " + button.name);
    ++pressesOf(button);
    turnPagesTo(button);
    tap(button.centre());
    // A tile answers a moment later, and he does not want it to be another's turn by then.
    if (m_mood != wild)
        m_phone.wait(kPageTurnSeconds);
}

void Monkey::turnPagesTo(const Button& button)
{
    const Point middle = windowSize().centre();
    for (int turns = 0; turns < kMostPageTurns && !button.node.expired() && !button.isInView(); ++turns) {
        swipe(middle, middle - Point{std::copysign(middle.x / 2, button.centre().x - middle.x), 0}, 4);
        m_phone.wait(kPageTurnSeconds);
    }
}

void Monkey::tapWhatIsShown()
{
    const std::vector<ShownNode> nodes = look::nodes();
    if (nodes.empty())
        return;
    // Few texts answer to a finger, but a picture, or a part of it, may do so without being a button.
    constexpr int kLure = 10;
    const auto lureOf = [](const ShownNode& node) { return node.kind == ShownNode::image ? kLure : 1; };
    const Rect rect = m_dice.pick(nodes, lureOf).rect;
    tap(rect.origin() + rect.size().at(m_dice.between(0, 1), m_dice.between(0, 1)));
}

void Monkey::tapAnywhere()
{
    // There he would start the mode in the middle, which is not the one that he came back for.
    if (!m_errand.empty() && look::screen() == kScreenModeSelection)
        return;
    // Keenness keeps clear of the buttons along the edges.
    tap(m_mood == keen ? windowSize().at(0.5f, 0.55f) : anywhere());
}

void Monkey::drag()
{
    constexpr int kMostMoves = 40;
    const Point from = anywhere(), to = anywhere();
    swipe(from, to, 1 + m_dice.below(kMostMoves));
}

/// The fingers come down on buttons, slide and lift in any order, and a key may be pressed while they are down.
void Monkey::useSeveralFingers()
{
    std::vector<Button> buttons = Stage::survey().buttons;
    std::erase_if(buttons, [](const Button& button) { return !button.isInView(); });
    const auto somewhere = [&] {
        return buttons.empty() || m_dice.chance(0.2f) ? anywhere() : m_dice.pick(buttons).centre();
    };

    std::vector<Touch> fingers;
    int unused = kMostFingers;
    while (unused > 0 || !fingers.empty()) {
        if (unused > 0 && (fingers.empty() || m_dice.chance(0.7f))) {
            activity().touch(TouchPhase::began, fingers.emplace_back(Touch{--unused, somewhere()}));
        } else if (const auto finger = fingers.begin() + m_dice.below(std::ssize(fingers)); m_dice.chance(0.2f)) {
            finger->location = somewhere();
            activity().touch(TouchPhase::moved, *finger);
        } else if (m_dice.chance(0.1f)) {
            activity().pressKey(Key::back);
        } else {
            activity().touch(m_dice.chance(0.1f) ? TouchPhase::cancelled : TouchPhase::ended, *finger);
            fingers.erase(finger);
        }
        if (m_dice.chance(0.5f))
            rest();
    }
}

/// This takes wildness to the places that only keenness reaches, though not while he has a goal.
void Monkey::haveFit()
{
    if (!m_errand.empty())
        return;
    constexpr int kLongestFit = 6;
    const Mood usual = std::exchange(m_mood, wild);
    for (int left = m_dice.below(kLongestFit); left >= 0; --left)
        makeGesture();
    m_mood = usual;
}

void Monkey::pressBack()
{
    activity().pressKey(Key::back);
}

void Monkey::pressMenu()
{
    activity().pressKey(Key::menu);
}

void Monkey::loseFocus()
{
    nativePauseGame();
}

void Monkey::visitBackground()
{
    activity().setInBackground(true);
    rest();
    // A phone may take the graphics context away meanwhile.
    if (m_dice.chance(0.3f))
        activity().launch();
    activity().setInBackground(false);
}

void Monkey::draw()
{
    if (!activity().screenshot())
        m_phone.fail("no OpenGL ES 2 context is available");
}

void Monkey::kill()
{
    if (m_phone.secondsWithoutProgress() < kFreshSeconds)
        m_phone.restart();
}

void Monkey::close()
{
    if (m_phone.secondsWithoutProgress() < kFreshSeconds)
        m_phone.closeAndRestart();
}

/// At the play menu, which holds none of the progress that this changes.
void Monkey::comeBackLater()
{
    const Return& goal = kReturns[static_cast<size_t>(m_returns++) % kReturns.size()];
    for (const GameMode tournament : {kModeWorldCup, kModeIPL, kModeDOD}) {
        const auto stage = tournament == goal.mode ? goal.stage : static_cast<doraven::Stage>(1 + m_dice.below(kFinal));
        // Each try starts the tournament again, with another team.
        for (int triesLeft = tournament == goal.mode ? kMostTournamentTries : 1; triesLeft > 0; --triesLeft) {
            if (playTournamentTo(tournament, stage, m_dice))
                break;
        }
    }
    bringPromptNear(goal.lastPrompt);
    m_phone.closeAndRestart();
    changeMood(keen);
    m_endOfMood = m_report.frames + HeadlessActivity::framesIn(kErrandSeconds);
    m_errand = {Resolution::IPhone_Play_Button, goal.tile, kShortSlog};
}

void Monkey::tap(Point point)
{
    activity().touch(TouchPhase::began, {.location = point});
    m_phone.waitFrames(m_mood == wild ? m_dice.below(3) : 1);
    activity().touch(TouchPhase::ended, {.location = point});
}

void Monkey::swipe(Point from, Point to, int moves)
{
    test::swipe(activity(), from, to, moves, [this] { m_phone.waitFrames(1); });
}

/// A finger on the bars beside the picture is a little outside it.
Point Monkey::anywhere()
{
    constexpr float kMargin = 0.03f;
    const float across = m_dice.between(-kMargin, 1 + kMargin);
    return windowSize().at(across, m_dice.between(-kMargin, 1 + kMargin));
}

} // namespace doraven::test
