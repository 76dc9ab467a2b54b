/*
 * Holds the file names of the game's pictures, in two kinds. Those that vary with the device
 * profile are ordinary members, which the constructor fills from a `Metrics`; the others are
 * compile-time constants and can be read without an object. They are all plain pointers to string
 * literals, so nothing has to be freed and a copy of the struct stays valid. No name is checked
 * here against a file, so a misspelt one still compiles. Several constants share a file, and a new
 * picture under that file name then changes each place that uses one of them.
 */
#pragma once

namespace doraven {

// A declaration is enough, since the constructor takes only a reference; `ImageNames.cpp` includes
// the definition.
struct Metrics;

/// The names of the pictures. Most are the same in every profile, and the resource search path decides which size of
/// the picture is loaded.
struct ImageNames {
    using Name = const char*;

    // Reads the profile once. The names do not follow a `Metrics` that changes afterwards, which
    // would need a new `ImageNames`.
    explicit ImageNames(const Metrics& metrics);

    /// The players' sprite sheets and their lists of frames.
    Name BATSMAN_1_DATA, BATSMAN_2_DATA, BOWLFIELD_DATA;
    // Each sheet belongs to the list with the same beginning in the line above. The frames are
    // places within the sheet, so the two must be replaced together.
    Name BATSMAN_1_ASSET, BATSMAN_2_ASSET, BOWLFIELD_ASSET;

    /// The grounds and pitches, which are made for each profile and drawn unscaled.
    Name STADIUM_END_1, STADIUM_END_2, ACADEMY_STADIUM_END_1;
    // Each ground here has a picture for both ends, while the academy above has one for end 1
    // only.
    Name WORLDCUP_STADIUM_END_1, WORLDCUP_STADIUM_END_2;
    Name IPL_STADIUM_END_1, IPL_STADIUM_END_2, DOD_STADIUM_END_1, DOD_STADIUM_END_2;
    // Both pitches come in four versions, like the grounds, and a new profile would need its own
    // version of each.
    Name PITCH, PITCH_INDOOR;

    // `SPLASH` has a picture for each of the four profiles; the other two have one for the
    // smallest and one for the rest.
    Name SPLASH, Iphone_Menu_Background, ACHIEVEMENT_BACKGROUND;

    /// The match, its overlays and the academy.
    static constexpr Name SCORECARD_CONT_BUTTON = "iphone_continue_button.png";
    static constexpr Name SCORECARD_CONT_BUTTON_PRESSED = "iphone_continue_button_pressed.png";
    static constexpr Name SCORECARD_HIGHLIGHT_BAR = "iphone_scorecard_highlighted_bar.png";
    static constexpr Name SCORECARD_BACKGROUND = "iphone_scoredcard.png";
    static constexpr Name BALL_TEXTURE = "white_ball.png";
    static constexpr Name SHADOW_TEXTURE = "ball_shadow.png";
    static constexpr Name BOWLER_STUMPS = "iphone_field_stumps_bowler.png";
    static constexpr Name LOADER = "doraven_loader.jpg";
    static constexpr Name BACK_BUTTON_PRESSED = "iphone_button_pressed_back.png";
    static constexpr Name SIGHT_SCREEN = "iphone_field_sightscreen.png";
    static constexpr Name TAP_BUTTON = "iphone_buttons_clear.png";
    static constexpr Name PAUSE_MENU = "iphone_pause_menu.png";
    static constexpr Name RESUME_BUTTON = "iphone_resume_button.png";
    static constexpr Name RESUME_BUTTON_PRESSED = "iphone_resume_button_pressed.png";
    // Restart is the one button of this group with a third look, for when it cannot be used.
    static constexpr Name RESTART_BUTTON_DISABLED = "iphone_restart_button_disabled.png";
    static constexpr Name RESTART_BUTTON_PRESSED = "iphone_restart_button_pressed.png";
    static constexpr Name RESTART_BUTTON = "iphone_restart_button.png";
    // The two sound buttons show a state each and have no pressed pictures beside them, unlike
    // resume, restart, scorecard, forfeit and quit.
    static constexpr Name SOUND_OFF_BUTTON = "iphone_sound_off_button.png";
    static constexpr Name SOUND_ON_BUTTON = "iphone_sound_on_button.png";
    static constexpr Name SCORECARD_BUTTON = "iphone_scorecard_button.png";
    static constexpr Name SCORECARD_BUTTON_PRESSED = "iphone_scorecard_button_pressed.png";
    static constexpr Name FORFEIT_BUTTON = "iphone_forfeit_button.png";
    static constexpr Name FORFEIT_BUTTON_PRESSED = "iphone_forfeit_button_pressed.png";
    static constexpr Name QUIT_BUTTON = "iphone_quit_button.png";
    static constexpr Name QUIT_BUTTON_PRESSED = "iphone_quit_button_pressed.png";
    static constexpr Name HUD_ASSET_LEFT = "hud-left.png";
    static constexpr Name HUD_ASSET_RIGHT = "hud-right.png";
    static constexpr Name BATSMAN_SHADOW = "iphone_batsman_shadow.png";
    static constexpr Name FIELD_STUMPS = "iphone_field_stumps.png";
    static constexpr Name DUCK_ASSET = "iphone_duck.png";
    static constexpr Name GAME_OVER_ASSET = "iphone_game_over.png";
    static constexpr Name WIN_ASSET = "iphone_you_win.png";
    static constexpr Name LOST_ASSET = "iphone_you_lost.png";
    static constexpr Name TIE_ASSET = "iphone_tie.png";
    static constexpr Name SUCCESS_ASSET = "iphone_success.png";
    static constexpr Name FAILED_ASSET = "iphone_failed.png";
    // The same files as `SCORECARD_CONT_BUTTON` and its pressed look, so the two buttons cannot be
    // given different pictures without a new file.
    static constexpr Name CONTINUE_BUTTON = "iphone_continue_button.png";
    static constexpr Name CONTINUE_BUTTON_PRESSED = "iphone_continue_button_pressed.png";
    // A separate picture from `FIELD_STUMPS`, so a change to the look of the stumps has to be made
    // in both.
    static constexpr Name STUMPS_BROKEN = "iphone_field_stumps_broken.png";
    static constexpr Name PRACO_ON_BUTTON = "iphone_pracometer_enable_button.png";
    static constexpr Name PRACO_ON_BUTTON_PRESSED = "iphone_pracometer_enable_button_pressed.png";
    // The off button has the plain file name; it is the on button whose file says `enable`.
    static constexpr Name PRACO_OFF_BUTTON = "iphone_pracometer_button.png";
    static constexpr Name PRACO_OFF_BUTTON_PRESSED = "iphone_pracometer_button_pressed.png";
    // Not a picture by itself: the name is complete only with something added after the underscore
    // and the suffix below.
    static constexpr Name BOWLER_TILE_PREFIX = "Academy/Academy_Bowler_";
    // Brings its own dot, so what goes before it must not end in one. `IMAGE_TYPE` has the same
    // text.
    static constexpr Name BOWLER_TITLE_SUFFIX = ".png";
    static constexpr Name MANHATTAN_GRAPH_ASSET = "manhattan.png";
    // The capital P belongs to the file name, though most names in this group have `iphone`. Where
    // file names are case-sensitive, the other spelling would not be found.
    static constexpr Name MANHATTAN_BAR_ASSET = "iPhone_manhattan_bar.png";
    // The folder is part of the name, so the file has to lie in `Academy` below a directory that
    // is searched.
    static constexpr Name ACADEMY_TILE = "Academy/iphone_academy_tile.png";
    static constexpr Name ACADEMY_STATS_PAD = "Academy/iphone_academy_stats_pad.png";
    static constexpr Name AM_HUD_LEFT = "iphone_hud_practice_left_on.png";
    // The same file as `HUD_ASSET_RIGHT`: only the left panel has a picture of its own for
    // practice.
    static constexpr Name AM_HUD_RIGHT = "hud-right.png";
    static constexpr Name HUD_PRAC_BAR = "iphone_hud_prac_timing_bar.png";
    static constexpr Name PRACO_SPOT = "iphone_prac_bounce_spot.png";
    static constexpr Name HUD_BAT_INDICATOR = "iphone_hud_bat_indicators.png";
    static constexpr Name ACADEMY_SKILL_TILE = "Academy/academy_skill_tile.png";
    static constexpr Name ACADEMY_PRACTICE_TILE = "Academy/academy_practice_tile.png";

    /// The menus and the World Cup.
    static constexpr Name IPhone_Stats_Screen_Gc = "android_stats_screen.png";
    static constexpr Name IPhone_Play_Button = "iPhone_play_button.png";
    static constexpr Name IPhone_Cancel_Button = "PlayMenu/iPhone_cancel_button.png";
    static constexpr Name IPhone_Cancel_Button_Pressed = "iPhone_cancel_button_pressed.png";
    static constexpr Name IPhone_Play_Button_Pressed = "iPhone_play_button_pressed.png";
    static constexpr Name IPhone_Wc_Title = "iPhone_wc_title.png";
    static constexpr Name IPhone_Wc_Tile = "iPhone_wc_tile.png";
    static constexpr Name IPhone_Wc_Phone = "iPhone_wc_phone.png";
    static constexpr Name SelectTile = "selectTile.png";
    static constexpr Name SelectTilePress = "selectTilePress.png";
    // The tile on which `TileScreen::addTeamTile` sets a side's name and its batsman, so a new
    // picture must leave room for both.
    static constexpr Name PlayTile = "playTile.png";
    // Handed over together with `PlayTile` as its pressed look; the two should be changed as a
    // pair.
    static constexpr Name PlayTilePress = "playTilePress.png";
    static constexpr Name IPad_Reset_Stats_Button = "reset_stats_button.png";
    static constexpr Name IPhone_2p_Title = "iPhone_2p_title.png";
    static constexpr Name IPhone_Ass_Title = "iPhone_ass_title.png";
    static constexpr Name IPhone_Back_Button = "iPhone_back_button.png";
    static constexpr Name IPhone_How_Button = "Tobin_how_to_play.png";
    static constexpr Name IPhone_Info_Button_pressed = "PlayMenu/iPhone_info_button_pressed.png";
    static constexpr Name IPhone_Info_Button = "PlayMenu/iPhone_info_button.png";
    static constexpr Name IPhone_Pressed_Tile = "iPhone_pressed_tile.png";
    static constexpr Name IPhone_DV_Title = "iPhone_dv_title.png";
    static constexpr Name IPhone_Stats_Button_Pressed = "PlayMenu/iPhone_stats_button_pressed.png";
    static constexpr Name IPhone_Stats_Button = "PlayMenu/iPhone_stats_button.png";
    static constexpr Name IPhone_Tile = "iPhone_tile.png";
    static constexpr Name IPhone_Update_Button_Pressed = "PlayMenu/iPhone_update_button_pressed.png";
    static constexpr Name IPhone_Update_Button = "PlayMenu/iPhone_update_button.png";
    static constexpr Name IPhone_Wd_locked_Tile = "iPhone_wd_locked_tile.png";
    static constexpr Name IPhone_Wd_Title = "iPhone_wd_title.png";
    static constexpr Name Locked_Play_Tile = "lockedPlayTile.png";
    static constexpr Name IPhone_Wd_Dominated_Stamp = "iPhone_wd_dominated_stamp.png";
    static constexpr Name IPhone_Flaming_Ball_Bases = "iPhone_flaming_ball_bases.png";
    static constexpr Name IPhone_Flaming_Ball = "iPhone_flaming_ball.png";
    // The steps are three separate names and not an array, so another step needs a constant and a
    // use of its own.
    static constexpr Name HOW_TO_PLAY1 = "how_to_play_step1.jpg";
    static constexpr Name HOW_TO_PLAY2 = "how_to_play_step2.jpg";
    static constexpr Name HOW_TO_PLAY3 = "how_to_play_step3.jpg";
    // A JPEG has no transparency, so within its bounds this picture by itself hides what lies
    // behind it and does not merely dim it.
    static constexpr Name INFO_BACKGROUND_DARKSCREEN = "iPhone_dark_screen.jpg";
    static constexpr Name FACEBOOK_ICON = "facebook.png";
    static constexpr Name QUORRIN_ICON = "quorrin.png";
    static constexpr Name TWITTER_ICON = "twitter.png";
    // The same file as `LOST_ASSET`, which belongs to the match.
    static constexpr Name WORLDCUP_YOU_LOST_SCREEN = "iphone_you_lost.png";
    static constexpr Name WORLDCUP_YOU_WON_SCREEN = "iphone_wc_winner_tie.jpg";
    static constexpr Name WORLDCUP_QUATERFINAL_RESULT_SCREEN = "iPhone_wc_tv.jpg";
    static constexpr Name WORLDCUP_GREY_BAR_SCREEN = "graybox.png";
    static constexpr Name WORLDCUP_COACH_MESSAGE_SCREEN = "android_wc_txt.jpg";
    static constexpr Name WORLDCUP_TV_LEAVE_BUTTON = "iPhone_wc_tv_options_leave_button.png";
    static constexpr Name WORLDCUP_TV_RETIRE_BUTTON = "iPhone_wc_tv_options_retire_button.png";
    static constexpr Name WORLDCUP_TV_LEAVE_BUTTON_PRESSED = "iPhone_wc_tv_options_leave_button_pressed.png";
    static constexpr Name WORLDCUP_TV_RETIRE_BUTTON_PRESSED = "iPhone_wc_tv_options_retire_button_pressed.png";
    static constexpr Name INDICATOR_OFF = "ActivityIndicator-inactive.png";
    static constexpr Name INDICATOR_ON = "ActivityIndicator-active.png";
    static constexpr Name HATRICK_ASSET = "iphone_hattrick.png";
    // An ending to be joined to a name, not a picture. It includes the dot.
    static constexpr Name IMAGE_TYPE = ".png";

    /// Achievements.
    static constexpr Name ACHIEVEMENT_TRAY = "achievement_panel.png";
    static constexpr Name EARNED_ASSET = "achievement_obtained_medal.png";
    // Here `DISABLED` means an achievement that has not been obtained, as the file name says;
    // `EARNED_ASSET` is its opposite.
    static constexpr Name DISABLED_ASSET = "achievement_unobtained_medal.png";
    static constexpr Name BETA_STAMP = "android_beta_stadium_watermark.png";
    static constexpr Name ACHIEVEMENT_LEFT_ASSET = "LeftAchievmentNotification.png";
    // The file is called `Right`, but the constant is for the middle piece, so look it up by the
    // constant.
    static constexpr Name ACHIEVEMENT_MIDDLE_ASSET = "RightNotification.png";

    /// The leagues.
    static constexpr Name IPhone_Ipl_Title = "iPhone_ipl_title.png";
    static constexpr Name IPhone_Ipl_Tile = "iPhone_ipl_tile.png";
    // This one names a tile, in spite of `Title`; the title's picture is in the next constant.
    static constexpr Name PlayMenu_Academy_Title = "Academy/academy_menu_tile.png";
    static constexpr Name PlayMenu_Academy_Title_2 = "Academy/iPhone_academy_title.png";
    static constexpr Name Ipl_Trophy_Base = "ipl_trophy_base.png";
    static constexpr Name Ipl_Trophy = "ipl_trophy.png";
    // The file name mentions no league. The other league has its own board in
    // `Dod_Group_Background`, so changing this file leaves that one alone.
    static constexpr Name Ipl_Group_Background = "scoreboard_base.png";
    // Only one picture of lines is listed, with no counterpart under `Dod`.
    static constexpr Name Ipl_Board_Lines = "scoreboard_line.png";
    static constexpr Name Dod_Group_Background = "dod_scoreboard_base.png";
    static constexpr Name IPhone_Dod_Title = "iPhone_dod_title.png";
    static constexpr Name Dod_Trophy_Base = "dod_trophy_base.png";
    static constexpr Name Dod_Trophy = "dod_trophy.png";
    static constexpr Name IPhone_Dod_Tile = "iPhone_dod_tile.png";
};

} // namespace doraven
