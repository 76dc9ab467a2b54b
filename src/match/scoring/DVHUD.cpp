/*
 * Builds the labels of the score panels once, then rewrites their text and moves the bat picture
 * from the TManager that it is handed. The constructor needs a manager with both teams and a
 * bowler already set. The game mode decides layout and wording: the academy gets no batsmen, a
 * chase shows its target, and a skill test puts its level and objective where the total and the
 * rate would stand.
 */
#include "match/scoring/DVHUD.h"

#include "core/GameState.h"
#include "core/Text.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "match/academy/SMManager.h"
#include "match/scoring/InningsRules.h"
#include "match/scoring/ShotRules.h"
#include "match/scoring/TManager.h"

namespace doraven {
namespace {

const GameState& game()
{
    return GameState::sharedGameState();
}

// In a two-player match only the second innings is a chase. The other modes count as chases
// throughout, except kModeDuvIrezUzud and the academy.
bool isChase()
{
    if (game().gameMode == kModeTwoPlayer)
        return game().inningsNumber == 2;
    return game().gameMode != kModeDuvIrezUzud && game().gameMode != kModeAcademy;
}

const char* styleTag(BowlerType style)
{
    // Indexed by the enum's value, so the tags must keep the order of BowlerType. There is one
    // more of them than there are styles.
    constexpr std::array<const char*, kBowlerStyleCount + 1> kTags{"F", "FIS", "FOS", "M", "OS", "LS", "R"};
    return kTags[style];
}

/// The HUD's own list, by which the bowler who opens is tagged, has a tag of its own for a style that it does not name.
const char* openingStyleTag(const Player& bowler)
{
    return styleTag(bowlerStyleFromName(bowler.bowlStyle).value_or(kBowlerNone));
}

// kOut gives W, 0 gives a dot, and a four gives 4.
std::string markFor(int result)
{
    if (result == kOut)
        return "W";
    return result == 0 ? "." : std::to_string(result);
}

} // namespace

DVHUD::DVHUD(const TManager& manager)
{
    // Has to come first: the calls below write through the label pointers that it fills.
    loadAssits(manager);
    displayTeamScore(manager);
    showBatsmen(manager);
    showRate(manager, true);
    showBowler(openingStyleTag(*manager.bowler), *manager.bowler);
    clearOverStatsLabel();
}

void DVHUD::loadAssits(const TManager& manager)
{
    const Resolution& r = resolution();
    teamScoreLabel = addLabel(r.MATCH_CONTROLLER_TEAM_SCORE_LABEL, anchor::kTopLeft, kWhite);
    // No member keeps this label, so its text stays as it is written here.
    if (isChase()) {
        addLabel(r.MATCH_CONTROLLER_TARGET_SCORE_LABEL, anchor::kTopRight, kWhite,
                 FormattedString("(%s %i)", manager.bowlingTeam->shortName.c_str(), game().targetScore));
    }
    oversLabel = addLabel(r.MATCH_CONTROLLER_OVER_LABEL, anchor::kTopLeft, kWhite,
                          FormattedString("OVERS  0.0        (%i)", manager.oversLimit));
    // Where this is skipped, batIndicator stays null, which showBatsmen takes as its sign to do
    // nothing.
    if (game().gameMode != kModeAcademy)
        addBatsmen();

    rateTitleLabel = addLabel(r.MATCH_CONTROLLER_RR_LABEL, anchor::kTopLeft, kWhite);
    rateValueLabel = addLabel(r.MATCH_CONTROLLER_RR_SCORE_LABEL, anchor::kTopRight, kWhite);
    bowlerLabel = addLabel(r.MATCH_CONTROLLER_BOWLER_NAME_POS, anchor::kTopLeft, kBlack);
    const std::array marks{r.BALL_SCORE_1_POSITION, r.BALL_SCORE_2_POSITION, r.BALL_SCORE_3_POSITION,
                           r.BALL_SCORE_4_POSITION, r.BALL_SCORE_5_POSITION, r.BALL_SCORE_6_POSITION};
    // One label for each ball of an over, in the order in which markBall indexes them.
    for (size_t ball = 0; ball < marks.size(); ++ball)
        overStripLabels[ball] = addLabel(marks[ball], anchor::kCentre, kBlack);
}

LabelPtr DVHUD::addLabel(Point position, Point anchor, Colour colour, std::string_view text)
{
    const Resolution& r = resolution();
    LabelPtr label =
        addChild(makeLabel(text, r.FONT_SIZE_1), {.at = position, .anchor = anchor, .scale = r.ASSETS_SCALE_FACTOR});
    label->setColour(colour);
    return label;
}

void DVHUD::addBatsmen()
{
    const Resolution& r = resolution();
    const auto addLine = [this](Point name, Point runs) {
        return CreaseLine{addLabel(name, anchor::kTopLeft, kBlack), addLabel(runs, anchor::kTopRight, kBlack)};
    };
    // Slot 0 takes the BATSMAN2 positions and slot 1 the BATSMAN1 ones. showBatsmen fills them by
    // the same slot numbers, so the order here decides which line a batsman appears on.
    m_crease = {addLine(r.MATCH_CONTROLLER_BATSMAN2_LABEL, r.MATCH_CONTROLLER_BATSMAN2_SCORE_LABEL),
                addLine(r.MATCH_CONTROLLER_BATSMAN1_LABEL, r.MATCH_CONTROLLER_BATSMAN1_SCORE_LABEL)};
    batIndicator = addChild(makePicture(r.HUD_BAT_INDICATOR));
}

void DVHUD::showScore(const TManager& manager)
{
    displayTeamScore(manager);
    showBatsmen(manager);
    // Overs and balls are two counts and not a decimal: 3.5 is followed by 4.0.
    oversLabel->setText(
        FormattedString("OVERS  %d.%d    (%d)", manager.oversDone, manager.ballsInOver, manager.oversLimit));
}

void DVHUD::displayTeamScore(const TManager& manager)
{
    const std::string total = FormattedString("%d/%d", manager.runs, manager.wickets);
    // Tested ahead of the mode, so that a skill test shows its level number and never a total.
    if (inSkillTest())
        teamScoreLabel->setText(FormattedString("SKILL TEST %i", SMManager::sharedManager().currentLevel));
    else if (game().gameMode == kModeAcademy)
        teamScoreLabel->setText(total);
    else
        teamScoreLabel->setText(manager.battingTeam->shortName + "  " + total);
}

void DVHUD::showBatsmen(const TManager& manager)
{
    if (!batIndicator)
        return;
    for (size_t slot = 0; slot < m_crease.size(); ++slot) {
        const Player& batsman = manager.batsmanIn(slot);
        m_crease[slot].name->setText(toupper(batsman.lastname));
        m_crease[slot].runs->setText(std::to_string(batsman.battingStats.runs));
    }
    const Resolution& r = resolution();
    // With slot 0 on strike the bat stands at its base position; with slot 1 the offset is taken
    // from its y.
    batIndicator->setPosition(r.BAT_INDICTOR_POSITION - Point{0, manager.strikeSlot ? r.BAT_INDICATOR_OFFSET : 0});
}

void DVHUD::showRate(const TManager& manager, bool current)
{
    const auto show = [this](std::string_view title, std::string_view value) {
        rateTitleLabel->setText(title);
        rateValueLabel->setText(value);
    };
    if (inSkillTest())
        return show(SMManager::sharedManager().levelObjective, "");
    if (current)
        return show("CURRENT RR", FormattedString("%0.1f", manager.runRate));
    // Without a target the rate is stretched over the full length: 7.5 an over in 20 overs
    // projects to 150. Wickets in hand play no part.
    if (!isChase())
        return show("PROJECTED", FormattedString("%0.0f", manager.runRate * static_cast<float>(manager.oversLimit)));
    const float required = manager.requiredRate();
    // Exactly 36 still prints as 36.0. The infinite rate that requiredRate gives when no overs are
    // left also reads 36.0+ here.
    show("REQUIRED RR", required > kMostRunsInOver ? "36.0+" : FormattedString("%0.1f", required));
}

// The tag comes from bowlerType here, whereas the opening bowler's is looked up from the name of
// his style.
void DVHUD::showNewOver(const Player& bowler)
{
    showBowler(styleTag(bowler.bowlerType), bowler);
    clearOverStatsLabel();
}

void DVHUD::showBowler(const char* tag, const Player& bowler)
{
    bowlerLabel->setText(FormattedString("(%s) %s", tag, toupper(bowler.lastname).c_str()));
}

void DVHUD::markBall(int ball, int result)
{
    // A skill test runs from one over into the next without announcing it, so nothing else would empty the strip, and
    // the last over's marks would stand as this over's.
    if (ball == 0)
        clearOverStatsLabel();
    // The index must be from 0 to 5, so the manager passes its ball count before adding this ball
    // to it.
    overStripLabels[static_cast<size_t>(ball)]->setText(markFor(result));
}

void DVHUD::clearOverStatsLabel()
{
    for (const LabelPtr& label : overStripLabels)
        label->setText(" ");
}

} // namespace doraven
