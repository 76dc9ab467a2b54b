/*
 * Shows two pages of text laid out from constant tables: an explanation of the bowling figures,
 * and the question of the batting hand. A bat starts the practice, while every other way out goes
 * through keyBackClicked to the bowler list. The bowler is not passed along here; he was stored in
 * TManager when his board was chosen.
 */
#include "frontend/academy/PracticeScreens.h"

#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "match/academy/AcademyMode.h"

#include <span>

namespace doraven {
namespace {

constexpr Colour kGrey{204, 204, 204};

/// The texts stand in front of the bats.
constexpr int kZBats = 1;
constexpr int kZLines = 5;

// One row of a page, placed on its own. White is the default colour, so only rows in another
// colour name one.
struct Line {
    const char* text;
    /// A share of the standard size.
    float size;
    /// As fractions of the window.
    Point place;
    Colour colour = kWhite;
};

// Sentences are split over rows by hand. addLines gives the labels no width to wrap in, so a
// longer text needs a new split and new heights.
constexpr Line kStatsHelp[] = {
    {"WHAT ARE THESE STATS?", 0.9f, {0.5f, 0.809375f}},
    {"'RR' = Run Rate", 0.8f, {0.5f, 0.69375f}},
    {"This is the average number of runs you have", 0.7f, {0.5f, 0.65f}, kGrey},
    {"scored, per over, against this particular style", 0.7f, {0.5f, 0.6f}, kGrey},
    {"of bowling in other game modes", 0.7f, {0.5f, 0.5546875f}, kGrey},
    {"'SR' = Strike Rate (bowler)", 0.8f, {0.5f, 0.4234375f}},
    {"This is the average number of balls that you face", 0.7f, {0.5f, 0.3765625f}, kGrey},
    {"in between each dismissal by this particular", 0.7f, {0.5f, 0.33125f}, kGrey},
    {"style of bowling in other game modes", 0.7f, {0.5f, 0.2859375f}, kGrey},
    {"X tap to close", 0.8f, {0.5f, 0.1875f}},
};

constexpr Line kHandQuestion[] = {
    {"WOULD YOU LIKE TO PRACTICE", 0.9f, {0.5f, 0.7625f}},
    {"RIGHT or LEFT HANDED?", 0.9f, {0.5f, 0.703125f}},
    {"tap the bat", 0.8f, {0.5f, 0.575f}, kGrey},
    {"LEFT", 0.9f, {0.20420792f, 0.234375f}},
    {"RIGHT", 0.9f, {0.78465348f, 0.234375f}},
};

void addLines(Node& screen, std::span<const Line> lines)
{
    const Resolution& r = resolution();
    for (const Line& line : lines) {
        const LabelPtr label = makeLabel(line.text, r.FONT_SIZE_2 * line.size);
        screen.addChild(label, {.at = r.at(line.place.x, line.place.y), .z = kZLines})->setColour(line.colour);
    }
}

void batPressed(Hand hand)
{
    playClick();
    // The practice starts with the bowler list as the current screen, not this page, so this must
    // be set before startPractice.
    menuStates().currentScreen = kScreenAMBowlerSelect;
    AcademyMode::startPractice(hand);
}

/// The picture is of a right-hander, and is drawn at its own size. `x` is a fraction of the window's width.
MenuItemPtr makeBatButton(Hand hand, float x)
{
    MenuItemPtr button = makeTintedButton("Academy/bat_hand.png", [hand] { batPressed(hand); });
    // The scale is set before the mirroring below, since placing the button afterwards would undo
    // it. Minus 1 mirrors without resizing only because the scale here is 1.
    button->place({.at = resolution().at(x, 0.4875f), .scale = 1});
    if (hand == Hand::left)
        button->setScaleX(-1);
    return button;
}

} // namespace

// The help page's touch and the hand page's back button call this too, so a change here alters all
// of them.
void PracticePage::keyBackClicked()
{
    clickThroughTo(kScreenAMBowlerSelect);
}

void AcademyStatsHelp::onEnter()
{
    addLines(*this, kStatsHelp);
    registerWithTouchDispatcher({.kind = TouchRule::standard});
}

void BatHandSelect::onEnter()
{
    addLines(*this, kHandQuestion);
    // The two places add up to 1, so the bats stand equally far from the window's middle, each on
    // the side of its word.
    addChild(makeMenu({makeBatButton(Hand::right, 0.71979165f), makeBatButton(Hand::left, 0.28020832f)}),
             {.z = kZBats});
    addBackButton(*this, [this] { keyBackClicked(); });
}

} // namespace doraven
