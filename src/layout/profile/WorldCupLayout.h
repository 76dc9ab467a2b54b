#pragma once

namespace doraven {

struct Metrics;

/// The World Cup's television and the coach's phone.
struct WorldCupLayout {
    explicit WorldCupLayout(const Metrics& m);

    float WORLDCUP_TEAMS_STAT_FONT_SIZE, WORLDCUP_TEAM_COACH_MSG_FONT_SIZE, WORLDCUP_TICKER_SCALE_FACTOR;
    float WC_PHONE_BUTTON_X_POS, WC_PHONE_BUTTON_Y_POS;

    /// The headings of the pool table.
    float WORLDCUP_GROUPLABEL_X_POS, WORLDCUP_GROUPLABEL_Y_POS, WORLDCUP_PLAYEDLABEL_Y_POS;
    float WORLDCUP_PLAYEDLABEL_X_POS, WORLDCUP_WONLABEL_X_POS, WORLDCUP_LOSTLABEL_X_POS, WORLDCUP_TIEDLABEL_X_POS;
    float WORLDCUP_PONITSLABEL_X_POS;

    /// Its columns, its first row and the step from row to row.
    float WORLDCUP_TEAM_NAME_LABEL_X_POS, WORLDCUP_TEAM_RESULT_LABEL_X_POS, WORLDCUP_TEAM_WON_LABEL_X_POS;
    float WORLDCUP_TEAM_LOST_LABEL_X_POS, WORLDCUP_TEAM_TIED_LABEL_X_POS, WORLDCUP_TEAM_POINT_LABEL_X_POS;
    float WORLDCUP_TEAM_FIRST_LABEL_Y_POS, WORLDCUP_TEAM_LABEL_Y_OFFSET_POS;
};

} // namespace doraven
