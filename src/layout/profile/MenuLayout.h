#pragma once

#include "engine/base/Geometry.h"

namespace doraven {

struct Metrics;

/// The menu screens and their tiles.
struct MenuLayout {
    explicit MenuLayout(const Metrics& m);

    /// Places as fractions of the layout's width and height.
    float GAME_MENU_TITLE_X_OFFSET, GAME_MENU_TITLE_Y_OFFSET, ACADEMY_MODE_LOGO_Y_RATIO;
    float GAME_MENU_BACK_BUTTON_X_OFFSET, GAME_MENU_BACK_BUTTON_Y_OFFSET, GAME_MENU_HOW_TO_PLAY_Y_OFFSET;
    float GAME_MENU_PLAY_X_OFFSET, GAME_MENU_PLAY_Y_OFFSET;
    float GAME_MENU_INFO_B_X_OFFSET, GAME_MENU_INFO_B_Y_OFFSET;

    /// How far a tile stands below the window's centre.
    float GAME_MENU_BUTTON_Y_OFFSET;
    /// How much narrower and lower a tile's touch area is than the tile.
    float SCROLL_LAYER_OFFSET;
    /// The lowest that the middle of the credits' and of the disclaimer's scrolled text may stand.
    float CREDIT_CENTER_MIN_Y, DISCLAIMER_CENTER_MIN_Y;
    float GAME_MENU_FIT_X_VALUE_TECHNIQUE;

    /// Distances from a tile's centre, in the tile's own pixels.
    float GAME_MENU_FLAMING_BALL_X_OFFSET, GAME_MENU_FLAMING_BALL_Y_OFFSET;
    float GAME_MENU_WDBATTINGTEAM_DomStamp_X_OFFSET, GAME_MENU_WDBATTINGTEAM_DomStamp_Y_OFFSET;
    float TROPHY_OFFSET_X, TROPHY_OFFSET_Y;
    float GAME_MENU_BUTTON_SCORELABEL_X_OFFSET, GAME_MENU_BUTTON_SCORELABEL_Y_OFFSET;
    float GAME_MENU_BUTTON_SCORELABEL_VALUE_X_OFFSET;

    float GAME_MENU_BEST_RUNS_FONT_SIZE, GAME_MENU_RUNS_FONT_SIZE;
    /// The scale of the splash picture.
    float LOADER_SCALE_X, LOADER_SCALE_Y;
    /// The shift of the two-player title.
    float WC_TITLE_OFFSET_X, WC_TITLE_OFFSET_Y;
    float GAME_MENU_STATS_SPRITE_X_OFFSET;
    /// The info screen's line on the team data.
    Point GAME_MENU_VER_LABEL;

    /// The shift of the academy's note pad, and its two lines in the pad's own pixels.
    float STATS_PAD_OFFSET_X;
    Point RR_LABEL_POSITION, SR_LABEL_POSITION;
};

} // namespace doraven
