/*
 * Draws the career figures as slanted pencil rows on a board and handles what can be touched
 * there. Entering the screen builds the background and back button, then the board, then starts to
 * listen for touches. The figures are read from `GameState` once, while the board is built, so a
 * change to them shows only when a new scene is made, as `resetValueRecieved` does. The reset
 * button is a menu item on the board, while the achievements key is a bare rectangle that the
 * touch handler tests.
 */
#include "frontend/menus/Statistics.h"

#include "core/DVHelper.h"
#include "core/GameState.h"
#include "core/Text.h"
#include "engine/scene/Director.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"

#include <numeric>

namespace doraven {
namespace {

constexpr int kZBoard = 9;
constexpr Colour kPencil{140, 135, 132};
constexpr float kSlant = -5.5f;

/// Places on the board's picture, as fractions of it.
constexpr Point kResetButton{0.15501319f, 0.8090909f};
/// As fractions of the board's box before it is scaled: where the board is drawn smaller, the key reaches past the
/// words on it.
constexpr Rect kAchievementsKey{0.32585752f, 0.085454546f, 0.42216358f, 0.16f};
// The rows count down from here: the eighth and last stands at 0.521 across and about 0.316 up.
constexpr Point kFirstRow{0.5f, 0.7007273f};
constexpr Point kRowStep{0.003f, -0.055f};

// `caption` has to point to a string literal, since nothing here owns or copies it.
struct Figure {
    const char* caption;
    std::string value;
};

// Runs per ball times the balls of an over: 90 runs from 60 balls are 1.5 a ball, or 9.0 with
// six-ball overs. Both counts are cast before the division, which would otherwise drop the
// fraction.
float averageRunRate(const GameState& state)
{
    // Before the first ball there is nothing to divide by.
    if (state.careerBallsFaced == 0)
        return 0;
    return static_cast<float>(state.careerRuns) / static_cast<float>(state.careerBallsFaced) * kBallsPerOver;
}

float recentRunRate(const GameState& state)
{
    const std::vector<float>& rates = state.tenAvgRunRate;
    if (rates.empty() || state.careerGames <= GameState::kRecentRunRateCount)
        return averageRunRate(state);
    return std::accumulate(rates.begin(), rates.end(), 0.0f) / static_cast<float>(rates.size());
}

std::vector<Figure> calculateStatistics(const GameState& state)
{
    return {
        {"RUNS   :  ", std::to_string(state.careerRuns)},
        {"BALLS FACED   :  ", std::to_string(state.careerBallsFaced)},
        {"WICKETS LOST   :  ", std::to_string(state.careerWicketsLost)},
        {"6's HIT   :  ", std::to_string(state.careerSixes)},
        {"4's HIT   :  ", std::to_string(state.careerFours)},
        {"GAMES PLAYED   :  ", std::to_string(state.careerGames)},
        {"AVERAGE RUN RATE   :  ", FormattedString("%0.1f", averageRunRate(state))},
        {"RECENT RUN RATE   :  ", FormattedString("%0.1f (LAST 10 MATCHES)", recentRunRate(state))},
    };
}

LabelPtr makeHandwriting(std::string_view text)
{
    auto label = create<Label>(text, kHandwritingFont, resolution().GAME_MENU_RUNS_FONT_SIZE);
    label->setColour(kPencil);
    label->setRotation(kSlant);
    return label;
}

// Only asks the question; no figure is changed here.
void resetButtonPressed()
{
    playClick();
    DVHelper::sharedHelper().messageBoxOkCancel(
        "Would you like to reset all of your Doraven career statistics on this device?", "RESET STATISTICS");
}

} // namespace

void Statistics::resetValueRecieved()
{
    // The player may have gone to another screen by now, and replacing the scene would pull him
    // back.
    if (menuStates().currentScreen == kScreenStatistics)
        Director::sharedDirector().replaceScene(create<Statistics>()->scene());
}

void Statistics::setNextLayer(int /*tag*/)
{
    clickThroughTo(kScreenAchievementList);
}

void Statistics::onEnter()
{
    loadMenuItems();
    // Sets `m_achievementsKey`, which `ccTouchesBegan` reads, so it comes before the touches are
    // asked for.
    loadAssits();
    registerWithTouchDispatcher({.kind = TouchRule::standard});
    getPathForSavingFile();
}

void Statistics::ccTouchesBegan(const Touch& touch)
{
    if (m_achievementsKey.contains(touch.location))
        setNextLayer(kNoTag);
}

void Statistics::backPressed()
{
    clickThroughTo(kScreenPlayMenu);
}

void Statistics::loadMenuItems()
{
    addMenuBackground(*this);
    addMenuTitle(*this, Resolution::IPhone_DV_Title);
    addBackButton(*this, backPressed);
}

void Statistics::loadAssits()
{
    const Resolution& r = resolution();
    const Point foot = r.at(0.5f, 0) + Point{r.GAME_MENU_STATS_SPRITE_X_OFFSET, 0};
    m_board = addChild(makePicture(r.IPhone_Stats_Screen_Gc), {.at = foot, .anchor = anchor::kBottom, .z = kZBoard});
    const Size board = m_board->contentSize();
    // The picture hangs from the middle of its foot, so half its width leads back to the left
    // corner. On a board 400 wide the key starts about 130 from there and is about 169 wide.
    const Point corner = foot - Point{board.width / 2, 0};
    m_achievementsKey = {corner.x + kAchievementsKey.x * board.width, corner.y + kAchievementsKey.y * board.height,
                         kAchievementsKey.width * board.width, kAchievementsKey.height * board.height};

    auto reset = makeTintedButton(r.IPad_Reset_Stats_Button, resetButtonPressed);
    reset->place({.at = m_board->contentSize().at(kResetButton.x, kResetButton.y), .scale = 1});
    m_board->addChild(makeMenu({reset}));
    addFigures();
}

void Statistics::addFigures()
{
    Point row = kFirstRow;
    for (const Figure& figure : calculateStatistics(GameState::sharedGameState())) {
        const Point place = m_board->contentSize().at(row.x, row.y);
        // Caption and value meet at one point, the one ending there and the other starting, so the
        // colons line up whatever the lengths. The gap between them is the spaces at the caption's
        // end.
        m_board->addChild(makeHandwriting(figure.caption), {.at = place, .anchor = anchor::kBottomRight});
        m_board->addChild(makeHandwriting(figure.value), {.at = place, .anchor = anchor::kBottomLeft});
        row = row + kRowStep;
    }
}

} // namespace doraven
