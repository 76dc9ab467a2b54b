/*
 * Works out where each text of a league's board stands, with one function for each of the two
 * leagues. The IPL's plan takes its places from the resolution's constants, while the DOD's takes
 * fractions of the score box and so scales with it. Both fill the same `BoardPlan`, so that the
 * code that writes the texts needs no knowledge of the league. Heights grow upwards: a lower line
 * has a smaller y.
 */
#include "tournaments/league/BoardPlan.h"

#include "engine/scene/Node.h"
#include "layout/Resolution.h"

namespace doraven {
namespace {

using Spot = BoardPlan::Spot;

/// One line at each height.
template <class... Heights>
BoardPlan::Lines<sizeof...(Heights)> column(Point anchor, float x, Heights... y)
{
    // The number of heights fixes the size of the array. Three heights given for a `Lines<4>`
    // field would not compile.
    return {Spot{{x, y}, anchor}...};
}

} // namespace

BoardPlan iplBoardPlan()
{
    const Resolution& r = resolution();
    const auto left = [](float x, float y) { return Spot{{x, y}, anchor::kBottomLeft}; };
    const auto centred = [](Point at) { return Spot{at, anchor::kBottom}; };
    const float margin = r.STANDING_LABEL_POSITION_X;
    const float right = r.WINNERTEAMLABEL_POSITION_X;

    const auto fixture = [&](float y) {
        // The teams stand one truncated line step below the title. With a y of 300.7 and a step of
        // 24.6, the title is at 300 and the teams are at 276. There is no spot for the second
        // team, which therefore follows "vs" on the same line.
        const float titleY = std::trunc(y);
        return BoardPlan::Fixture{left(margin, titleY),
                                  left(margin, titleY - std::trunc(r.GROUPSCREEN_LABEL_POSITION_Y)), std::nullopt};
    };
    // The four heights are the same for each farewell, and just the column differs: the right one
    // for a failed qualification, the losing team's for a defeat later on.
    const auto farewell = [&](float x) {
        return column(anchor::kBottom, x, r.KNOCKEDOUTLABEL_POSITION_Y, r.KNOCKEDOUTLABEL1_POSITION_Y,
                      r.KNOCKEDOUTLABEL2_POSITION_Y, r.KNOCKEDOUTLABEL3_POSITION_Y);
    };
    const float headingY = r.STANDING_LABEL_POSITION_Y;
    // The first row is cut down to a whole number and the row step below is rounded up to one, so
    // that all rows of the table land on whole heights. A step of 24.6 becomes 25 here, but 24
    // between the lines of a fixture.
    const float rowY = std::trunc(r.GROUPSCREEN_LABEL_POSITION_Y1);

    // Designated initialisers have to keep the order in which `BoardPlan` declares its fields, so
    // a field that moves there has to move in both plans.
    return {
        .nextMatch = centred(r.NEXT_MATCH_LABEL_POSITION),

        .headings = {left(margin, headingY), left(r.PLAYED_LABEL_POSITION_X, headingY),
                     left(r.POINTS_LABEL_POSITION_X, headingY)},
        .firstRow = {left(r.GROUPSCREEN_LABEL_POSITION_X1, rowY), centred({r.GROUPSCREEN_LABEL_POSITION_X2, rowY}),
                     centred({r.GROUPSCREEN_LABEL_POSITION_X3, rowY})},
        .rowStep = std::ceil(r.GROUPSCREEN_LABEL_POSITION_Y),
        .groupOpponent = centred(r.GROUPSCREEN_OPPTEAMNAME_POSITION),
        .failedToQualify = farewell(right),

        .playOffs = {fixture(r.SFINAL_LABEL1_POSITION_Y), fixture(r.SFINAL_LABEL2_POSITION_Y)},
        .wordGap = r.SFINAL_LABEL_OFFSET,
        .playOffOpponent = centred({right, r.SFINAL_OPP_TEAM_POS_Y}),
        .knockedOut = farewell(r.LOSTTEAMLABEL_POSITION_X),

        .finalistFormat = "%s are in the final!",
        .finalist = left(margin, r.SFINAL_WINNERTEAM_LABEL),
        .eliminated = column(anchor::kBottomLeft, margin, r.SFINAL_WINNERTEAM2_LABEL, r.SFINAL_WINNERTEAM3_LABEL),
        .preFinalMatch = column(anchor::kBottom, right, r.KNOCKEDOUTLABEL1_POSITION_Y, r.KNOCKEDOUTLABEL3_POSITION_Y),

        .preFinalLoser = column(anchor::kBottomLeft, r.FINAL_PREFINALLOSERTEAMLABEL_X,
                                r.FINAL_PREFINALLOSERTEAMLABEL_Y1, r.FINAL_PREFINALLOSERTEAMLABEL_Y2),
        .finalMatch = {centred(r.IPL_FINAL_LABEL_POSITION), centred({right, r.FINAL_USERTEAMLABEL_POSITIONY}),
                       centred({right, r.FINAL_VSLABEL_POSITIONY}), centred({right, r.FINAL_OPPTEAMLABEL_POSITIONY})},
        .champions = column(anchor::kBottom, right, r.WINNERTEAMLABEL1_POSITION_Y, r.WINNERTEAMLABEL2_POSITION_Y,
                            r.WINNERTEAMLABEL3_POSITION_Y),
        .congratulations = column(anchor::kBottomLeft, r.CONGRATSLABEL_POSITION_X, r.CONGRATSLABEL_POSITION_Y1,
                                  r.CONGRATSLABEL_POSITION_Y2, r.CONGRATSLABEL_POSITION_Y3),
        .beatenFinalist = farewell(r.LOSTTEAMLABEL_POSITION_X),
    };
}

BoardPlan dodBoardPlan(Size box)
{
    // The middles of the box's two panels.
    constexpr float kLeft = 0.253f;
    // Most single spots and columns on the right hang from this line. In a box 400 wide it lies at
    // 296.
    constexpr float kRight = 0.74f;

    const auto spot = [box](Point anchor, float x, float y) { return Spot{box.at(x, y), anchor}; };
    // Each height is multiplied by the box's height on its own, while x is shared. In a box 400
    // high, 0.8 and 0.6 become 320 and 240.
    const auto lines = [box](Point anchor, float x, auto... y) {
        return column(anchor, box.width * x, box.height * y...);
    };
    const auto fixture = [&](float titleY, float team1Y, float team2Y) {
        // The names are bound in the order of the heights. For the first play-off in a box 400
        // high, the title is at 280 and the teams are at 250 and 220, so here the second team has
        // its own line.
        const auto [title, team1, team2] = lines(anchor::kBottomLeft, 0.1f, titleY, team1Y, team2Y);
        return BoardPlan::Fixture{title, team1, team2};
    };
    const Spot opponent = spot(anchor::kTop, kRight, 0.5f);
    const auto farewell = lines(anchor::kTop, kRight, 0.8f, 0.6f, 0.5f, 0.4f);

    // The table's rows start at 0.8 of the height and go down by 0.075, which puts the second at
    // 0.725 and the third at 0.65.
    return {
        .nextMatch = spot(anchor::kTop, kRight, 0.83f),

        .headings = {spot(anchor::kLeft, 0.07f, 0.9f), spot(anchor::kLeft, 0.29f, 0.9f),
                     spot(anchor::kLeft, 0.38f, 0.9f)},
        .firstRow = {spot(anchor::kLeft, 0.07f, 0.8f), spot(anchor::kCentre, 0.32f, 0.8f),
                     spot(anchor::kCentre, 0.405f, 0.8f)},
        .rowStep = box.height * 0.075f,
        .groupOpponent = opponent,
        .failedToQualify = farewell,

        .playOffs = {fixture(0.7f, 0.625f, 0.55f), fixture(0.4f, 0.325f, 0.25f)},
        .wordGap = box.width * 0.01f,
        .playOffOpponent = opponent,
        .knockedOut = farewell,

        .finalistFormat = "%s are\nin the final!",
        .finalist = spot(anchor::kBottomLeft, 0.08f, 0.6f),
        .eliminated = lines(anchor::kBottomLeft, 0.08f, 0.525f, 0.45f),
        .preFinalMatch = lines(anchor::kTop, kRight, 0.615f, 0.4f),

        .preFinalLoser = lines(anchor::kBottomLeft, 0.1f, 0.6f, 0.525f),
        .finalMatch = lines(anchor::kTop, kRight, 0.78f, 0.54f, 0.42f, 0.3f),
        .champions = lines(anchor::kCentre, kRight, 0.65f, 0.5f, 0.35f),
        .congratulations = lines(anchor::kCentre, kLeft, 0.65f, 0.5f, 0.35f),
        .beatenFinalist = lines(anchor::kCentre, kLeft, 0.7f, 0.5f, 0.4f, 0.3f),
    };
}

} // namespace doraven
