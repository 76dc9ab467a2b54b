#include "layout/profile/WorldCupLayout.h"

#include "layout/profile/Metrics.h"

namespace doraven {
namespace {

/// The 800x480 profile has values of its own for the coach's text, the ticker and the table's rows.
float onMedium(const Metrics& m, float value, float otherwise)
{
    return m.profile == Profile::k800x480 ? value : otherwise;
}

} // namespace

WorldCupLayout::WorldCupLayout(const Metrics& m)
{
    WORLDCUP_TEAMS_STAT_FONT_SIZE = m.scaled(11);
    WORLDCUP_TEAM_COACH_MSG_FONT_SIZE = onMedium(m, 22, m.scaled(16));
    WORLDCUP_TICKER_SCALE_FACTOR = onMedium(m, 0.7f, m.ASSETS_SCALE_FACTOR * 0.8f);
    WC_PHONE_BUTTON_X_POS = m.WINDOW_WIDTH * 5 / 6;
    WC_PHONE_BUTTON_Y_POS = m.designY(41);

    // The title ends one space before the pool's letter, which stands at two thirds of the width.
    WORLDCUP_GROUPLABEL_X_POS = m.WINDOW_WIDTH * 2 / 3 - m.FONT_SIZE_2 * m.ASSETS_SCALE_FACTOR * 9.45f;
    WORLDCUP_GROUPLABEL_Y_POS = m.designY(234);

    WORLDCUP_TEAM_NAME_LABEL_X_POS = m.designX(80);
    WORLDCUP_TEAM_RESULT_LABEL_X_POS = m.designX(222);
    WORLDCUP_TEAM_WON_LABEL_X_POS = m.designX(266);
    WORLDCUP_TEAM_LOST_LABEL_X_POS = m.designX(308);
    WORLDCUP_TEAM_TIED_LABEL_X_POS = m.designX(350);
    WORLDCUP_TEAM_POINT_LABEL_X_POS = m.designX(392);
    WORLDCUP_TEAM_FIRST_LABEL_Y_POS = m.designY(217);
    WORLDCUP_TEAM_LABEL_Y_OFFSET_POS = onMedium(m, 19.1f, std::floor(m.scaled(14.7f)));

    // A heading is placed by its left end, half its width from the middle of its column.
    WORLDCUP_PLAYEDLABEL_Y_POS = m.designY(218);
    WORLDCUP_PLAYEDLABEL_X_POS = WORLDCUP_TEAM_RESULT_LABEL_X_POS - m.scaled(11);
    WORLDCUP_WONLABEL_X_POS = WORLDCUP_TEAM_WON_LABEL_X_POS - m.scaled(11);
    WORLDCUP_LOSTLABEL_X_POS = WORLDCUP_TEAM_LOST_LABEL_X_POS - m.scaled(11);
    WORLDCUP_TIEDLABEL_X_POS = WORLDCUP_TEAM_TIED_LABEL_X_POS - m.scaled(11);
    WORLDCUP_PONITSLABEL_X_POS = WORLDCUP_TEAM_POINT_LABEL_X_POS - m.scaled(8);
}

} // namespace doraven
