/*
 * Computes places, sizes and scales for the match screen: the field with its touch areas, the
 * panels at the top, and the overlays and scorecards. Each constructor reads a `Metrics` and fills
 * its own struct. Numbers that go through `design`, `scaled`, `at` or a panel helper are adapted
 * to the window, while those used straight from `pick` are already in the window units of one
 * profile. Keep that difference in mind when changing a value, and keep the order where a member
 * is built from an earlier one.
 */
#include "layout/profile/MatchLayout.h"

#include "layout/profile/Metrics.h"

namespace doraven {
namespace {

constexpr float kSmallHitAreaSide = 200;
constexpr float kAchievementWidth = 442;

/// A place that the smallest profile keeps at its distance from the right edge when it is widened.
Point heldToTheRight(const Metrics& m, float x, float y)
{
    // `design` already includes the offset once, for the left side; the second one makes up for
    // the space at the right.
    return m.design(x, y) + Point{m.isSmallest() ? m.SCREEN_OFFSET_X : 0, 0};
}

/// Places in the design that move with the left and with the right edge of the window.
Point onLeftPanel(const Metrics& m, float x, float y)
{
    return {m.scaled(x), m.scaled(y)};
}

Point onRightPanel(const Metrics& m, float x, float y)
{
    // Twice the offset, for the extra space on both sides of the design area: with an offset of 44
    // and a scale of 1, 344 becomes 432.
    return {m.scaled(x) + 2 * m.SCREEN_OFFSET_X, m.scaled(y)};
}

} // namespace

FieldLayout::FieldLayout(const Metrics& m)
{
    const bool small = m.isSmallest();

    PITCH_POSITION = m.design(240, small ? 104 : 100);
    STUMPS_POSITION = {m.designX(245), m.pick<float>(34, 42, 42, 49.125f)};
    // The 8 is taken off after the conversion, so it is in window units and is not scaled.
    BATSMAN_POSITION = m.design(232.2f, 118.3f) - Point{0, m.pick<float>(0, 0, 8, 8)};
    BOWLER_POSITION = m.design(297.29f, small ? 186.42f : 183.42f);
    UMPIRE_POSITION = m.design(266.67f, small ? 182.42f : 180.42f);
    // Plain numbers, the same in every profile, whereas the shadow's offsets below are scaled.
    MATCH_CONTROLLER_BATSMAN_X = 15;
    MATCH_CONTROLLER_BATSMAN_Y = 7;
    MATCH_CONTROLLER_BATSMAN_SHADOW_X = m.scaled(15);
    // Here `pick` stands inside `scaled`, so its values are in design units; two lines down it
    // stands alone and gives window units.
    MATCH_CONTROLLER_BATSMAN_SHADOW_Y = m.scaled(m.pick<float>(118, 124, 124, 127));
    MATCH_CONTROLLER_NON_STRIKER_X_OFFSET = m.scaled(5);
    MATCH_CONTROLLER_NON_STRIKER_Y_OFFSET = m.pick<float>(20, 30, 30, 31.5f);
    MATCH_CONTROLLER_FIELDER0 = m.design(64, 182);
    MATCH_CONTROLLER_FIELDER1 = m.design(190, 181);
    MATCH_CONTROLLER_FIELDER2 = m.design(224, m.pick<float>(189, 189, 189, 187));
    MATCH_CONTROLLER_FIELDER3 = m.design(444, 182);
    MATCH_CONTROLLER_FIELDER3_X_OFFSET = m.scaled(30);
    MATCH_CONTROLLER_SIDE_SCREEN_X_OFFSET = m.scaled(m.pick<float>(38, 38, 38, 35));
    MATCH_CONTROLLER_SIDE_SCREEN_Y_OFFSET = m.scaled(33) + m.pick<float>(0, 10, 10, 0);
    ENTITIES_SCALE = m.ASSETS_SCALE_FACTOR;
    // Larger by a fifth than the other figures, except in the smallest profile, which uses exactly
    // 1.
    NONSTRIKER_SCALE = small ? 1 : 1.2f * m.ASSETS_SCALE_FACTOR;

    BALL_SPRITE = m.design(275, 184);
    BALL_SPRITE_POS_X_OFFSET = m.scaled(15);
    BALL_SPRITE_POS_Y_OFFSET = m.scaled(18);
    MATCH_CONTROLLER_TEMP_POS = m.at(1, 0);
    MATCH_CONTROLLER_STREAK_OFFSET = 0;

    // In the smallest profile the areas are squares at the bottom corners: in a window 480 wide
    // they leave 80 free between them. Elsewhere each takes half the width and half the height, so
    // at 800x480 both are 400x240 and meet in the middle.
    const Point hitArea = small ? Point{kSmallHitAreaSide, kSmallHitAreaSide} : m.centre();
    MATCH_CONTROLLER_HIT_LEFT_RECT = {0, 0, hitArea.x, hitArea.y};
    MATCH_CONTROLLER_HIT_RIGHT_RECT = {m.WINDOW_WIDTH - hitArea.x, 0, hitArea.x, hitArea.y};
    MATCH_CONTROLLER_TAP_LEFT = small ? Point{65, 85} : m.at(0.135f, 0.26f);
    // Mirrors the left place, which must be set first: at a width of 800, 108 on the left becomes
    // 692.
    MATCH_CONTROLLER_TAP_RIGHT = {m.WINDOW_WIDTH - MATCH_CONTROLLER_TAP_LEFT.x, MATCH_CONTROLLER_TAP_LEFT.y};
    MATCH_CONTROLLER_TAP_SEL = small ? m.design(415, 85) : Point{415, 85};
}

HudLayout::HudLayout(const Metrics& m)
{
    HUD_LEFT_POSITION = m.at(0, 1) + m.pick<Point>({5, -1.5f}, {5, -2.25f}, {7.5f, -2.25f}, {9.375f, -1.875f});
    // Subtracted from the top right corner, so positive numbers move the panel inwards and down.
    // At the left the offset is added, and down is negative.
    HUD_RIGHT_POSITION = m.at(1, 1) - m.pick<Point>({5, 0}, {7, 2.25f}, {7.5f, 2.25f}, {9.375f, 1.875f});

    MATCH_CONTROLLER_TEAM_SCORE_LABEL = onLeftPanel(m, 11, 316);
    MATCH_CONTROLLER_TARGET_SCORE_LABEL = onLeftPanel(m, 135, 316);
    MATCH_CONTROLLER_OVER_LABEL = onLeftPanel(m, 11, 303);

    const float lowerName = m.isSmallest() ? 274 : 274.6667f;
    // The second batsman's line stands 14 design units above the first, so moving `lowerName`
    // moves both names.
    const float upperName = lowerName + 14;
    MATCH_CONTROLLER_BATSMAN1_LABEL = onLeftPanel(m, 22, lowerName);
    MATCH_CONTROLLER_BATSMAN1_SCORE_LABEL = onLeftPanel(m, 135, m.isSmallest() ? 275 : lowerName);
    MATCH_CONTROLLER_BATSMAN2_LABEL = onLeftPanel(m, 22, upperName);
    MATCH_CONTROLLER_BATSMAN2_SCORE_LABEL = onLeftPanel(m, 135, upperName);

    MATCH_CONTROLLER_RR_LABEL = onRightPanel(m, 344, 303);
    MATCH_CONTROLLER_RR_SCORE_LABEL = onRightPanel(m, 469, 303);
    MATCH_CONTROLLER_BOWLER_NAME_POS = onRightPanel(m, 344, upperName);
    // The six balls stand 22 apart, from 351.5 to 461.5; the fourth is half a unit further left in
    // the last profile.
    BALL_SCORE_1_POSITION = onRightPanel(m, 351.5f, 266);
    BALL_SCORE_2_POSITION = onRightPanel(m, 373.5f, 266);
    BALL_SCORE_3_POSITION = onRightPanel(m, 395.5f, 266);
    BALL_SCORE_4_POSITION = onRightPanel(m, m.pick(417.5f, 417.5f, 417.5f, 417.0f), 266);
    BALL_SCORE_5_POSITION = onRightPanel(m, 439.5f, 266);
    BALL_SCORE_6_POSITION = onRightPanel(m, 461.5f, 266);

    BAT_INDICTOR_POSITION = onLeftPanel(m, 15, 282);
    // Distances from the centre, each taken so that it is positive for a place to the left and
    // above: with the centre at (240, 160) and the indicator at (15, 282) they are 225 and 122.
    MATCH_CONTROLLER_BAT_INDICATOR_X_OFFSET = m.centre().x - BAT_INDICTOR_POSITION.x;
    MATCH_CONTROLLER_BAT_INDICATOR_Y_OFFSET = BAT_INDICTOR_POSITION.y - m.centre().y;
    BAT_INDICATOR_OFFSET = m.scaled(13);
}

OverlayLayout::OverlayLayout(const Metrics& m)
{
    MATCH_CONTROLLER_SCORE = m.design(250, 220);
    MATCH_CONTROLLER_DUCK_POS = heldToTheRight(m, 300, 50);
    // Meant to lie past the right edge. At a scale of 1 and an offset of 44 the window is 568 wide
    // and this is 588; `design` alone would give 544, which is inside.
    MATCH_CONTROLLER_DUCK_POS_ACTION = heldToTheRight(m, 500, 50);
    MATCH_CONTROLLER_HATRICK_SPRITE_Y = m.scaled(20);
    MATCH_CONTROLLER_PAUSE_MENU_Y = m.scaled(m.isSmallest() ? 20 : 18);
    MATCH_CONTROLLER_MATCH_END = m.centre();
    CONT_BUTTON_POSITION =
        m.centre() + m.pick<Point>({145, -130}, {120, -160}, {145, -180}, {190, -140}) * m.SCALE_FACTOR;
    // A widened window puts the character 44 design units further left.
    DV_CHARACTER_POSITION = m.centre() - Point{m.isWidened() ? 175.0f : 131.0f, 80} * m.SCALE_FACTOR;
    WINLOSETEXT_Y_OFFSET = m.scaled(250.0f / 3);

    ACH_INITIAL_POS = {0, m.WINDOW_HEIGHT - 27};
    // The panel's width is in window units and is not scaled, so half of it, 221, is taken off
    // after the conversion.
    ACH_LEFT_POSITION = m.design(240, 307) - Point{kAchievementWidth / 2, 0};
    ACH_MID_POSITION = m.design(240, 307) - Point{0, 25};
    // Built from the left piece, so it moves along with it; the 7 brings it that much closer than
    // the full width.
    ACH_RIGHT_POSITION = ACH_LEFT_POSITION + Point{kAchievementWidth - 7, 0};
    ACH_MID_SCALE_X = 107.5f;
    BETA_STAMP_POSITION_1 = m.design(352, 221);
    BETA_STAMP_POSITION_2 = m.design(144, 221);

    // Only the smallest profile's place goes through `design` and so follows a widened window; the
    // other three are fixed window coordinates.
    SCORECARD_CONTINUE_IMAGE =
        m.pick<Point>(m.design(397, 127), {695.5f, 170.5f}, {695.5f, 125.5f}, {806.375f, 228.125f});
    SCORECARD_CONT_MENU = {0, 0};
    SCORECARD_HIGHLIGHTED_BAR1 = m.centre();
    SCORECARD_HIGHLIGHTED_BAR2 = m.centre();
    SCORECARD_HIGH_SCORES_SLOT = m.centre();
    BOWLING_BANNER_SPRITE = {m.centre().x, m.pick<float>(135, 200, 200, 251.25f)};

    ACADMEY_PRACO_MIDDLE = onLeftPanel(m, 75, 270);
    // The button's menu is scaled about the window's centre, so that a lower place in the 854x480 profile would put
    // the button below the window.
    AM_SCORECARD_CONTINUE_IMAGE =
        m.pick<Point>(m.design(397, 17), {695.5f, -44.5f}, {722.5f, -44.5f}, {866.375f, 13.125f});
    ACADMEY_SCALE = 4 * m.ASSETS_SCALE_FACTOR;
    MANHATTAN_SCALE = m.pick<float>(1, 0.9367682f, 1, 1.19f);
}

} // namespace doraven
