/*
 * Shows the bowling player a grid of delivery pictures and passes his choice on. Entering the
 * layer adds a hint, then one button for each code in the table that fits the bowler's style and
 * the batsman's hand. A press runs through `optionPressed`, which ends in the callback given at
 * construction.
 */
#include "match/twoplayer/DVBowlingOptionsLayer.h"

#include "core/Text.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "match/twoplayer/TwoPlayerRules.h"

namespace doraven {
namespace {

// Serves both as a button's pressed look and as the mark that stays on the chosen one.
constexpr const char* kChosenImage = "pressed_bowling_option.png";

/// As fractions of the window.
constexpr std::array kColumns{0.17f, 0.5f, 0.83f};
constexpr std::array kRows{0.73f, 0.44f, 0.15f};
constexpr float kHintFontSize = 16.0f / 480;

/// By `BowlerType`.
constexpr std::array<const char*, kBowlerStyleCount + 1> kStyleLabels{
    "'FAST'", "'FAST IN SWING'", "'FAST OUT SWING'", "'MEDIUM'", "'OFF SPIN'", "'LEG SPIN'", "'LEG SPIN'"};

/// Row by row from the top left.
Point placeButton(size_t index)
{
    // Index 5 gives column 2 and row 1, so 0.83 across and 0.44 up. An index of 9 or more would
    // read past `kRows`.
    return resolution().at(kColumns[index % kColumns.size()], kRows[index / kColumns.size()]);
}

} // namespace

DVBowlingOptionsLayer::DVBowlingOptionsLayer(BowlerType style, Hand batHand, Choice choose, MenuItem::Callback quit)
    : QuittableLayer(std::move(quit), UnderMenu::disabled), m_style(style), m_batHand(batHand),
      m_choose(std::move(choose))
{
}

void DVBowlingOptionsLayer::onEnter()
{
    addHint();
    addBowlingOptions();
}

void DVBowlingOptionsLayer::addHint()
{
    const Resolution& r = resolution();
    const std::string hint = FormattedString("Tap a delivery for this %s bowler", kStyleLabels[m_style]);
    addChild(makeOutlinedLabel(hint, r.WINDOW_WIDTH * kHintFontSize),
             {.at = r.at(0.05f, 0.9f), .anchor = anchor::kBottomLeft});
}

void DVBowlingOptionsLayer::addBowlingOptions()
{
    std::vector<MenuItemPtr> options;
    // The size before the push is the new button's index, so the table's order is the order on the
    // screen.
    for (const int code : deliveryTable(deliveryTableFor(m_style, m_batHand)))
        options.push_back(makeOption(code, placeButton(options.size())));
    addButtons(std::move(options));
}

MenuItemPtr DVBowlingOptionsLayer::makeOption(int code, Point at)
{
    const auto picture = create<Sprite>(std::to_string(code) + ".png");
    // Only the picture is mirrored for a left-hander; the code that is passed on stays the table's
    // own.
    picture->setFlippedX(m_batHand == Hand::left);
    const auto option =
        create<MenuItemSprite>(picture, create<Sprite>(kChosenImage), [this, code, at] { optionPressed(code, at); });
    option->place({.at = at, .scale = resolution().ASSETS_SCALE_FACTOR});
    return option;
}

void DVBowlingOptionsLayer::optionPressed(int code, Point at)
{
    addChild(makePicture(kChosenImage), {.at = at});
    // The buttons go dead before the choice is passed on, so that a second press cannot choose
    // another delivery for the same ball.
    disableAllButtons();
    m_choose(code);
}

} // namespace doraven
