#include "match/overlays/ScoreCardLayer.h"

#include "core/GameState.h"
#include "core/Text.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "match/overlays/ScoreCardFigures.h"
#include "match/scene/GamePlay.h"
#include "match/scoring/TManager.h"

#include <algorithm>

namespace doraven {
namespace {

/// Places on the card, as fractions of its size. Its picture draws the rows and heads the columns to match.
constexpr float kLeftMargin = 0.006053269f;
constexpr float kStatusRight = 0.5992736f;
constexpr float kScoreGap = 0.10895884f;
constexpr std::array kBattingColumns{0.6549637f, 0.720339f, 0.8038741f, 0.8595642f, 0.90375304f, 0.9564165f};
constexpr std::array kBowlingColumns{0.46489105f, 0.5538741f, 0.6404358f, 0.720339f,
                                     0.80508476f, 0.8825666f, 0.9479419f};
/// The least space between the texts of two columns.
constexpr float kColumnGap = 0.01f;

constexpr float kBattingSideY = 0.98945516f;
constexpr float kFirstBatsmanY = 0.9244288f;
constexpr float kTotalsY = 0.3602812f;
constexpr float kBowlingSideY = 0.27240774f;
constexpr float kFirstBowlerY = 0.20913884f;
constexpr float kRowHeight = 0.046133567f;

constexpr int kZCard = 1;
constexpr int kZContinue = 1000;

float widthOf(std::string_view text, float size)
{
    return makeLabel(text, size)->contentSize().width;
}

/// Writes one player's line on the card: in white, or in black on a bar while he is in action.
class Row {
public:
    Row(Node& card, float y, bool highlighted) : m_card(card), m_y(y), m_colour(highlighted ? kBlack : kWhite)
    {
        if (highlighted)
            card.addChild(create<Sprite>(Resolution::SCORECARD_HIGHLIGHT_BAR), {.at = card.contentSize().at(0.5f, y)});
    }

    /// At `x` of the card's width, held there by `anchor`.
    LabelPtr write(std::string_view text, float x, Point anchor, float size = resolution().FONT_SIZE_1) const
    {
        const LabelPtr label = makeLabel(text, size);
        label->setColour(m_colour);
        return m_card.addChild(label, {.at = m_card.contentSize().at(x, m_y), .anchor = anchor});
    }

    /// The name, and the status to the right of it. Both are set smaller only where they would otherwise run into
    /// each other, and then in proportion.
    void writeNameAndStatus(const Player& batsman, std::string_view status) const
    {
        const float size = resolution().FONT_SIZE_1;
        const std::string name = toupper(batsman.name);
        const float nameWidth = widthOf(name, size);
        const float statusWidth = widthOf(status, size);
        const float room = m_card.contentSize().width * (kStatusRight - kLeftMargin - kColumnGap);
        const float share = std::min(1.0f, room / (nameWidth + statusWidth));
        write(name, kLeftMargin, anchor::kLeft, fontSizeToFit(name, size, nameWidth * share));
        write(status, kStatusRight, anchor::kRight, fontSizeToFit(status, size, statusWidth * share));
    }

    /// The name is set smaller only where it would otherwise run into the first of the figures, whose left edge is
    /// `nextLeft` of the card's width.
    void writeName(const Player& player, float nextLeft = 1) const
    {
        const std::string name = toupper(player.name);
        const float room = m_card.contentSize().width * (nextLeft - kColumnGap - kLeftMargin);
        write(name, kLeftMargin, anchor::kLeft, fontSizeToFit(name, resolution().FONT_SIZE_1, room));
    }

    /// Where a figure centred on its column begins, as a fraction of the card's width.
    float leftEdgeOf(std::string_view figure, float column) const
    {
        return column - widthOf(figure, resolution().FONT_SIZE_1) / 2 / m_card.contentSize().width;
    }

    template <size_t Count>
    void writeFigures(const std::array<std::string, Count>& figures, const std::array<float, Count>& columns) const
    {
        for (size_t i = 0; i < Count; ++i)
            write(figures[i], columns[i], anchor::kCentre);
    }

private:
    Node& m_card;
    float m_y;
    Colour m_colour;
};

LabelPtr addHeading(Node& card, std::string_view text, Point at)
{
    return card.addChild(makeShadowedLabel(text, resolution().FONT_SIZE_2), {.at = at, .anchor = anchor::kLeft});
}

void addBatting(Node& card, const Team& side)
{
    addHeading(card, side.name, card.contentSize().at(kLeftMargin, kBattingSideY));
    for (size_t i = 0; i < Team::kPlayerCount; ++i) {
        const Player& batsman = *side.players[i];
        const BattingStats& innings = batsman.battingStats;
        const Row row(card, kFirstBatsmanY - kRowHeight * static_cast<float>(i), innings.status == kNotOut);
        if (innings.status.empty()) {
            row.writeName(batsman);
            continue;
        }
        row.writeNameAndStatus(batsman, innings.status);
        row.writeFigures(battingFigures(innings), kBattingColumns);
    }
}

void addTotals(Node& card, const TManager& manager)
{
    const Size size = card.contentSize();
    const LabelPtr overs = addHeading(
        card, FormattedString("Over %d.%d (%d Overs)", manager.oversDone, manager.ballsInOver, manager.oversLimit),
        size.at(kLeftMargin, kTotalsY));
    addHeading(card, FormattedString("%d / %d", manager.runs, manager.wickets),
               overs->position() + Point{overs->contentSize().width + size.width * kScoreGap, 0});
}

void addBowling(Node& card, const TManager& manager)
{
    const Team& side = *manager.bowlingTeam;
    addHeading(card, side.name, card.contentSize().at(kLeftMargin, kBowlingSideY));
    for (size_t slot = 0; slot < side.bowlers.size(); ++slot) {
        const Player& bowler = *side.bowlers[slot];
        const bool isCurrent = &bowler == manager.bowler.get() && manager.oversDone < manager.oversLimit;
        const int ballsInOver = isCurrent ? manager.ballsInOver : 0;
        const Row row(card, kFirstBowlerY - kRowHeight * static_cast<float>(slot), isCurrent);
        if (bowler.bowlingStats.overs == 0 && ballsInOver == 0) {
            row.writeName(bowler);
            continue;
        }
        const auto figures = bowlingFigures(bowler.bowlingStats, ballsInOver);
        row.writeName(bowler, row.leftEdgeOf(figures[0], kBowlingColumns[0]));
        row.writeFigures(figures, kBowlingColumns);
    }
}

} // namespace

void ScoreCardLayer::setBatsmanBowlingCard()
{
    board();
    continuebutton();
}

void ScoreCardLayer::board()
{
    const Resolution& r = resolution();
    const SpritePtr card =
        addChild(makePicture(r.SCORECARD_BACKGROUND), {.at = r.SCORECARD_HIGH_SCORES_SLOT, .z = kZCard});

    const TManager& manager = TManager::sharedTManager();
    addBatting(*card, *manager.battingTeam);
    addTotals(*card, manager);
    addBowling(*card, manager);
}

void ScoreCardLayer::continuebutton()
{
    addContinueMenu(*this, resolution().SCORECARD_CONTINUE_IMAGE, kZContinue);
}

void continueMatch()
{
    playClick();
    GameState::sharedGameState().currentGamePlay->removeScoreCard();
}

void addContinueMenu(Node& card, Point buttonAt, int z)
{
    const Resolution& r = resolution();
    const auto button = create<MenuItemSprite>(r.SCORECARD_CONT_BUTTON, r.SCORECARD_CONT_BUTTON_PRESSED, continueMatch);
    button->setPosition(buttonAt);
    card.addChild(makeMenu({button}), {.at = r.SCORECARD_CONT_MENU, .scale = r.ASSETS_SCALE_FACTOR, .z = z});
}

} // namespace doraven
