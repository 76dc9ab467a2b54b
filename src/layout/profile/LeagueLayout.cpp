/*
 * Works out where the texts of the league screens stand on the scoreboard picture. Two small
 * helpers turn a place on the board into window coordinates, measured from the window's centre,
 * and nearly all positions go through them, while text sizes and small gaps use `scaled`. Some
 * members copy or adjust earlier ones, so their order matters.
 */
#include "layout/profile/LeagueLayout.h"

#include "layout/profile/Metrics.h"

namespace doraven {

LeagueLayout::LeagueLayout(const Metrics& m)
{
    // The IPL's board spans the window's width, so its texts go by its picture and not by the design area: across in
    // the 480 points of its width, upwards as a share of its height. The double-size picture is the flatter one.
    const float boardScale = m.inPicture(m.ASSETS_SCALE_FACTOR_X_TEMP);
    // The two heights are in the same units as the 480 of the width, so one scale serves both
    // directions.
    const float boardHeight = (m.isSmallest() ? 320.0f : 288.0f) * boardScale;
    // 240 is the middle of the board: with a `boardScale` of 1, `across(144)` lies 96 to the left
    // of the window's centre.
    const auto across = [&](float x) { return m.centre().x + (x - 240) * boardScale; };
    // A share of 0.5 is the centre and larger ones lie higher: on a board 320 high, `up(0.65f)` is
    // 48 above it.
    const auto up = [&](float share) { return m.centre().y + (share - 0.5f) * boardHeight; };

    const float leftMargin = across(44);
    const float leftColumn = across(144);
    const float rightColumn = across(358);

    PLAY_QUIT_TEXTSIZE = m.scaled(21);
    NEXTMATCH_TEXTSIZE = m.scaled(19);
    SCORECARD_LEFTSCREEN_TEXTSIZE = m.scaled(14);
    SCORECARD_RIGHTSCREEN_TEXTSIZE = m.scaled(22);
    SCOREBOARD_LINE_INITIALPOS_X = across(30);
    // Half the distance between the two ends: with a `boardScale` of 1, 421 / 2 = 210.5, before
    // any conversion to the member's type.
    SCOREBOARD_TOTAL_LINES = (across(451) - across(30)) / 2;
    NEXT_MATCH_LABEL_POSITION = {rightColumn, up(0.65f)};

    STANDING_LABEL_POSITION_X = leftMargin;
    STANDING_LABEL_POSITION_Y = up(0.748f);
    GROUPSCREEN_LABEL_POSITION_X1 = leftMargin;
    GROUPSCREEN_LABEL_POSITION_X2 = across(184);
    GROUPSCREEN_LABEL_POSITION_X3 = across(232);
    PLAYED_LABEL_POSITION_X = GROUPSCREEN_LABEL_POSITION_X2 - m.scaled(14);
    POINTS_LABEL_POSITION_X = GROUPSCREEN_LABEL_POSITION_X3 - m.scaled(10.5f);
    GROUPSCREEN_LABEL_POSITION_Y1 = up(0.684f);
    // A length and not a place, so it skips `up`. It is rounded down to a whole number: 320 *
    // 0.057 = 18.24 gives 18.
    GROUPSCREEN_LABEL_POSITION_Y = std::floor(boardHeight * 0.057f);
    GROUPSCREEN_OPPTEAMNAME_POSITION = {rightColumn, up(0.46f)};

    SFINAL_LABEL1_POSITION_Y = up(0.64f);
    SFINAL_LABEL2_POSITION_Y = up(0.41f);
    SFINAL_LABEL_OFFSET = m.scaled(5);
    // Reads the member set above, so it must stay below that line.
    SFINAL_OPP_TEAM_POS_Y = GROUPSCREEN_OPPTEAMNAME_POSITION.y;
    SFINAL_WINNERTEAM_LABEL = up(0.6f);
    SFINAL_WINNERTEAM2_LABEL = up(0.44f);
    SFINAL_WINNERTEAM3_LABEL = up(0.38f);

    LOSTTEAMLABEL_POSITION_X = leftColumn;
    KNOCKEDOUTLABEL_POSITION_Y = up(0.61f);
    KNOCKEDOUTLABEL1_POSITION_Y = up(0.495f);
    KNOCKEDOUTLABEL2_POSITION_Y = up(0.42f);
    KNOCKEDOUTLABEL3_POSITION_Y = up(0.345f);

    // The final's label follows the next match's, and moving that one moves both.
    IPL_FINAL_LABEL_POSITION = NEXT_MATCH_LABEL_POSITION;
    FINAL_USERTEAMLABEL_POSITIONY = up(0.49f);
    FINAL_VSLABEL_POSITIONY = up(0.4f);
    FINAL_OPPTEAMLABEL_POSITIONY = up(0.31f);
    FINAL_PREFINALLOSERTEAMLABEL_X = leftMargin;
    FINAL_PREFINALLOSERTEAMLABEL_Y1 = up(0.52f);
    FINAL_PREFINALLOSERTEAMLABEL_Y2 = up(0.46f);

    WINNERTEAMLABEL_POSITION_X = rightColumn;
    WINNERTEAMLABEL1_POSITION_Y = up(0.58f);
    WINNERTEAMLABEL2_POSITION_Y = up(0.48f);
    WINNERTEAMLABEL3_POSITION_Y = up(0.38f);
    CONGRATSLABEL_POSITION_X = leftMargin;
    CONGRATSLABEL_POSITION_Y1 = up(0.59f);
    CONGRATSLABEL_POSITION_Y2 = up(0.47f);
    CONGRATSLABEL_POSITION_Y3 = up(0.41f);
}

} // namespace doraven
