/*
 * Fills in the menus' layout values once, when the object is built, all from one Metrics. The
 * units differ by group: fractions of the window, layout points through scaled(), and a picture's
 * own pixels through inPicture(), which doubles a length on the three larger profiles.
 */
#include "layout/profile/MenuLayout.h"

#include "layout/profile/Metrics.h"

namespace doraven {

MenuLayout::MenuLayout(const Metrics& m)
{
    GAME_MENU_TITLE_X_OFFSET = 0.504f;
    GAME_MENU_TITLE_Y_OFFSET = 0.806f;
    ACADEMY_MODE_LOGO_Y_RATIO = 0.87f;
    GAME_MENU_BACK_BUTTON_X_OFFSET = m.isSmallest() ? 0.03125f : 0.01875f;
    // The same fraction is taken of the height, so the two margins differ in points: at 480x320,
    // 0.03125 gives 15 across and 10 up.
    GAME_MENU_BACK_BUTTON_Y_OFFSET = GAME_MENU_BACK_BUTTON_X_OFFSET;
    GAME_MENU_HOW_TO_PLAY_Y_OFFSET = 0;
    GAME_MENU_PLAY_X_OFFSET = 0.5f;
    GAME_MENU_PLAY_Y_OFFSET = 0.42f;
    // Keeps 26 design points to the right edge whatever the width: 1 - 26 / 480 is about 0.946.
    GAME_MENU_INFO_B_X_OFFSET = 1 - m.scaled(26) / m.WINDOW_WIDTH;
    GAME_MENU_INFO_B_Y_OFFSET = 1 - m.scaled(26) / m.WINDOW_HEIGHT;

    GAME_MENU_BUTTON_Y_OFFSET = m.WINDOW_HEIGHT * 0.06667f;
    SCROLL_LAYER_OFFSET = m.pick<float>(35, 60, 65, 80);
    CREDIT_CENTER_MIN_Y = m.centre().y;
    DISCLAIMER_CENTER_MIN_Y = m.centre().y;
    GAME_MENU_FIT_X_VALUE_TECHNIQUE = 1;

    GAME_MENU_FLAMING_BALL_X_OFFSET = 0;
    GAME_MENU_FLAMING_BALL_Y_OFFSET = m.inPicture(-4);
    // About 69.1 when widened and 68 otherwise, which the larger profiles double to 136.
    GAME_MENU_WDBATTINGTEAM_DomStamp_X_OFFSET = m.inPicture(m.isWidened() ? 568 * 0.121666f : 480 * 0.141666f);
    GAME_MENU_WDBATTINGTEAM_DomStamp_Y_OFFSET = m.inPicture(66);
    TROPHY_OFFSET_X = m.inPicture(72);
    TROPHY_OFFSET_Y = m.inPicture(34);
    GAME_MENU_BUTTON_SCORELABEL_X_OFFSET = m.inPicture(20);
    GAME_MENU_BUTTON_SCORELABEL_Y_OFFSET = 0;
    GAME_MENU_BUTTON_SCORELABEL_VALUE_X_OFFSET = m.inPicture(52);

    GAME_MENU_BEST_RUNS_FONT_SIZE = m.inPicture(14);
    GAME_MENU_RUNS_FONT_SIZE = m.inPicture(13);
    LOADER_SCALE_X = 1;
    LOADER_SCALE_Y = 1;
    WC_TITLE_OFFSET_X = 0;
    WC_TITLE_OFFSET_Y = m.scaled(-5.5f);
    GAME_MENU_STATS_SPRITE_X_OFFSET = 0;
    GAME_MENU_VER_LABEL = m.design(240, 11);

    STATS_PAD_OFFSET_X = m.WINDOW_WIDTH * 0.2f - m.scaled(56);
    RR_LABEL_POSITION = {m.inPicture(51), m.inPicture(60)};
    SR_LABEL_POSITION = {m.inPicture(48), m.inPicture(36)};
}

} // namespace doraven
