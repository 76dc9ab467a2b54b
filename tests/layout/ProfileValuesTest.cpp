/*
 * Compares the layout values of Resolution with a table, for four profiles at their own width and
 * for the smallest one in a wider window. Each row names one member and carries a small reader for
 * it, and numbersOf turns whatever the member is into a plain list, so that a single comparison
 * serves floats, points and rectangles alike. An empty list means different things by its place:
 * in a profile's column nothing is checked, while in the widened column the value must stay as it
 * is in the smallest profile.
 */
#include "layout/Resolution.h"

#include <gmock/gmock.h>

namespace doraven::test {
namespace {

using Numbers = std::vector<double>;

// The member's type picks the overload. A member of another type needs an overload of its own,
// declared above the table, or its row will not compile.
Numbers numbersOf(float number)
{
    // Widening a float to double is exact, so braces accept it. The double still carries the
    // float's rounding and seldom equals the decimal in the table, hence the margin in the test.
    return {number};
}

Numbers numbersOf(Point point)
{
    // The order is that of the rows: {240, 104} for PITCH_POSITION is x, then y.
    return {point.x, point.y};
}

Numbers numbersOf(const Rect& rect)
{
    // Position first, then size. For MATCH_CONTROLLER_HIT_RIGHT_RECT, {280, 0, 200, 200} ends at
    // 280 + 200 = 480, the window's right edge; widened, 368 + 200 = 568 does the same.
    return {rect.x, rect.y, rect.width, rect.height};
}

// The rows fill the members by position: VALUE supplies the first two, then come the four profiles
// in this order. Moving a member would make rows check the wrong profile without any complaint
// from the compiler.
struct Case {
    const char* name;
    // A pointer to a function without captures, called during the test. The same row can therefore
    // be read from any number of Resolution objects.
    Numbers (*read)(const Resolution&);
    /// None where the value is left to the profile.
    Numbers on480x320, on800x480, on854x480, on1024x600;
    /// Of the smallest profile on a wider window, where that differs.
    Numbers widened = {};
};

// Gives two initialisers, the member's name as text and its reader, so it only works inside the
// braces of a Case. VALUE(FONT_SIZE_1) yields "FONT_SIZE_1" and a lambda that returns {10} for the
// smallest profile. Text and reader come from one word and cannot drift apart.
#define VALUE(name) #name, [](const Resolution& r) { return numbersOf(r.name); }

/// The values that the pictures, the ball's paths and the players' poses were made to fit.
const Case kCases[] = {
    {VALUE(WINDOW_WIDTH), {480}, {800}, {854}, {1024}, {568}},
    {VALUE(WINDOW_HEIGHT), {320}, {480}, {480}, {600}},
    {VALUE(SCALE_FACTOR), {1}, {1.5}, {1.5}, {1.875}},
    {VALUE(SCREEN_OFFSET_X), {0}, {40}, {67}, {62}, {44}},
    {VALUE(SCREEN_OFFSET_Y), {0}, {0}, {0}, {0}},
    {VALUE(ASSETS_SCALE_FACTOR), {1}, {0.75}, {0.75}, {0.9375}},
    {VALUE(ASSETS_SCALE_FACTOR_X), {1}, {0.75}, {0.75}, {0.9375}},
    {VALUE(ASSETS_SCALE_FACTOR_Y), {1}, {0.75}, {0.75}, {0.9375}},
    {VALUE(ASSETS_SCALE_FACTOR_X_TEMP), {1}, {0.83334}, {0.88958335}, {1.0666667}},
    {VALUE(GAME_FPS), {0.02631579}, {0.02631579}, {0.02631579}, {0.02631579}},
    {VALUE(FONT_SIZE_1), {10}, {18}, {18}, {18.75}},
    {VALUE(FONT_SIZE_2), {20}, {36}, {36}, {37.5}},
    {VALUE(SCROLL_LAYER_OFFSET), {35}, {60}, {65}, {80}},
    {VALUE(GAME_MENU_TITLE_X_OFFSET), {0.504}, {0.504}, {0.504}, {0.504}},
    {VALUE(GAME_MENU_TITLE_Y_OFFSET), {0.806}, {0.806}, {0.806}, {0.806}},
    {VALUE(GAME_MENU_BACK_BUTTON_X_OFFSET), {0.03125}, {0.01875}, {0.01875}, {0.01875}},
    {VALUE(GAME_MENU_BACK_BUTTON_Y_OFFSET), {0.03125}, {0.01875}, {0.01875}, {0.01875}},
    {VALUE(GAME_MENU_BUTTON_Y_OFFSET), {21.3344}, {32.0016}, {32.0016}, {40.002}},
    {VALUE(GAME_MENU_FIT_X_VALUE_TECHNIQUE), {1}, {1}, {1}, {1}},
    {VALUE(PITCH_POSITION), {240, 104}, {400, 150}, {427, 150}, {512, 187.5}, {284, 104}},
    {VALUE(STUMPS_POSITION), {245, 34}, {407.5, 42}, {434.5, 42}, {521.375, 49.125}, {289, 34}},
    {VALUE(BATSMAN_POSITION), {232.2, 118.3}, {388.3, 177.45}, {415.3, 169.45}, {497.375, 213.8125}, {276.2, 118.3}},
    {VALUE(MATCH_CONTROLLER_BATSMAN_SHADOW_X), {15}, {22.5}, {22.5}, {28.125}},
    {VALUE(MATCH_CONTROLLER_BATSMAN_SHADOW_Y), {118}, {186}, {186}, {238.125}},
    {VALUE(MATCH_CONTROLLER_NON_STRIKER_X_OFFSET), {5}, {7.5}, {7.5}, {9.375}},
    {VALUE(MATCH_CONTROLLER_NON_STRIKER_Y_OFFSET), {20}, {30}, {30}, {31.5}},
    {VALUE(BOWLER_POSITION),
     {297.29, 186.42},
     {485.935, 275.13},
     {512.935, 275.13},
     {619.4188, 343.9125},
     {341.29, 186.42}},
    {VALUE(UMPIRE_POSITION),
     {266.67, 182.42},
     {440.005, 270.63},
     {467.005, 270.63},
     {562.0062, 338.2875},
     {310.67, 182.42}},
    {VALUE(MATCH_CONTROLLER_FIELDER0), {64, 182}, {136, 273}, {163, 273}, {182, 341.25}, {108, 182}},
    {VALUE(MATCH_CONTROLLER_FIELDER1), {190, 181}, {325, 271.5}, {352, 271.5}, {418.25, 339.375}, {234, 181}},
    {VALUE(MATCH_CONTROLLER_FIELDER2), {224, 189}, {376, 283.5}, {403, 283.5}, {482, 350.625}, {268, 189}},
    {VALUE(MATCH_CONTROLLER_FIELDER3), {444, 182}, {706, 273}, {733, 273}, {894.5, 341.25}, {488, 182}},
    {VALUE(MATCH_CONTROLLER_FIELDER3_X_OFFSET), {30}, {45}, {45}, {56.25}},
    {VALUE(MATCH_CONTROLLER_BATSMAN_X), {15}, {15}, {15}, {15}},
    {VALUE(MATCH_CONTROLLER_BATSMAN_Y), {7}, {7}, {7}, {7}},
    {VALUE(MATCH_CONTROLLER_SIDE_SCREEN_X_OFFSET), {38}, {57}, {57}, {65.625}},
    {VALUE(MATCH_CONTROLLER_SIDE_SCREEN_Y_OFFSET), {33}, {59.5}, {59.5}, {61.875}},
    {VALUE(ENTITIES_SCALE), {1}, {0.75}, {0.75}, {0.9375}},
    {VALUE(NONSTRIKER_SCALE), {1}, {0.9}, {0.9}, {1.125}},
    {VALUE(BALL_SPRITE), {275, 184}, {452.5, 276}, {479.5, 276}, {577.625, 345}, {319, 184}},
    {VALUE(BALL_SPRITE_POS_X_OFFSET), {15}, {22.5}, {22.5}, {28.125}},
    {VALUE(BALL_SPRITE_POS_Y_OFFSET), {18}, {27}, {27}, {33.75}},
    {VALUE(MATCH_CONTROLLER_HIT_LEFT_RECT), {0, 0, 200, 200}, {0, 0, 400, 240}, {0, 0, 427, 240}, {0, 0, 512, 300}},
    {VALUE(MATCH_CONTROLLER_HIT_RIGHT_RECT),
     {280, 0, 200, 200},
     {400, 0, 400, 240},
     {427, 0, 427, 240},
     {512, 0, 512, 300},
     {368, 0, 200, 200}},
    {VALUE(MATCH_CONTROLLER_TAP_LEFT), {65, 85}, {108, 124.8}, {115.29, 124.8}, {138.24, 156}},
    {VALUE(MATCH_CONTROLLER_TAP_RIGHT), {415, 85}, {692, 124.8}, {738.71, 124.8}, {885.76, 156}, {503, 85}},
    {VALUE(MATCH_CONTROLLER_TAP_SEL), {415, 85}, {415, 85}, {415, 85}, {415, 85}, {459, 85}},
    {VALUE(MATCH_CONTROLLER_PAUSE_MENU_Y), {20}, {27}, {27}, {33.75}},
    {VALUE(HUD_LEFT_POSITION), {5, 318.5}, {5, 477.75}, {7.5, 477.75}, {9.375, 598.125}},
    {VALUE(HUD_RIGHT_POSITION), {475, 320}, {793, 477.75}, {846.5, 477.75}, {1014.625, 598.125}, {563, 320}},
    {VALUE(MATCH_CONTROLLER_BATSMAN1_LABEL), {22, 274}, {33, 412}, {33, 412}, {41.25, 515}},
    {VALUE(MATCH_CONTROLLER_BATSMAN1_SCORE_LABEL), {135, 275}, {202.5, 412}, {202.5, 412}, {253.125, 515}},
    {VALUE(MATCH_CONTROLLER_BATSMAN2_LABEL), {22, 288}, {33, 433}, {33, 433}, {41.25, 541.25}},
    {VALUE(MATCH_CONTROLLER_BATSMAN2_SCORE_LABEL), {135, 288}, {202.5, 433}, {202.5, 433}, {253.125, 541.25}},
    {VALUE(BALL_SCORE_1_POSITION), {351.5, 266}, {607.25, 399}, {661.25, 399}, {783.0625, 498.75}, {439.5, 266}},
    {VALUE(BALL_SCORE_2_POSITION), {373.5, 266}, {640.25, 399}, {694.25, 399}, {824.3125, 498.75}, {461.5, 266}},
    {VALUE(BALL_SCORE_3_POSITION), {395.5, 266}, {673.25, 399}, {727.25, 399}, {865.5625, 498.75}, {483.5, 266}},
    {VALUE(BALL_SCORE_4_POSITION), {417.5, 266}, {706.25, 399}, {760.25, 399}, {905.875, 498.75}, {505.5, 266}},
    {VALUE(BALL_SCORE_5_POSITION), {439.5, 266}, {739.25, 399}, {793.25, 399}, {948.0625, 498.75}, {527.5, 266}},
    {VALUE(BALL_SCORE_6_POSITION), {461.5, 266}, {772.25, 399}, {826.25, 399}, {989.3125, 498.75}, {549.5, 266}},
    {VALUE(MATCH_CONTROLLER_BAT_INDICATOR_X_OFFSET), {225}, {377.5}, {404.5}, {483.875}, {269}},
    {VALUE(MATCH_CONTROLLER_BAT_INDICATOR_Y_OFFSET), {122}, {183}, {183}, {228.75}},
    {VALUE(BAT_INDICATOR_OFFSET), {13}, {19.5}, {19.5}, {24.375}},
    {VALUE(MATCH_CONTROLLER_SCORE), {250, 220}, {415, 330}, {442, 330}, {530.75, 412.5}, {294, 220}},
    {VALUE(MATCH_CONTROLLER_DUCK_POS), {300, 50}, {490, 75}, {517, 75}, {624.5, 93.75}, {388, 50}},
    {VALUE(MATCH_CONTROLLER_DUCK_POS_ACTION), {500, 50}, {790, 75}, {817, 75}, {999.5, 93.75}, {588, 50}},
    {VALUE(MATCH_CONTROLLER_HATRICK_SPRITE_Y), {20}, {30}, {30}, {37.5}},
    {VALUE(MATCH_CONTROLLER_MATCH_END), {240, 160}, {400, 240}, {427, 240}, {512, 300}, {284, 160}},
    {VALUE(CONT_BUTTON_POSITION), {385, 30}, {580, 0}, {644.5, -30}, {868.25, 37.5}, {429, 30}},
    {VALUE(WINLOSETEXT_Y_OFFSET), {83.3333}, {125}, {125}, {156.25}},
    {VALUE(DV_CHARACTER_POSITION), {109, 80}, {203.5, 120}, {230.5, 120}, {266.375, 150}},
    {VALUE(ACH_INITIAL_POS), {0, 293}, {0, 453}, {0, 453}, {0, 573}},
    {VALUE(ACH_LEFT_POSITION), {19, 307}, {179, 460.5}, {206, 460.5}, {291, 575.625}, {63, 307}},
    {VALUE(ACH_MID_POSITION), {240, 282}, {400, 435.5}, {427, 435.5}, {512, 550.625}, {284, 282}},
    {VALUE(ACH_RIGHT_POSITION), {454, 307}, {614, 460.5}, {641, 460.5}, {726, 575.625}, {498, 307}},
    {VALUE(ACH_MID_SCALE_X), {107.5}, {107.5}, {107.5}, {107.5}},
    {VALUE(BETA_STAMP_POSITION_1), {352, 221}, {568, 331.5}, {595, 331.5}, {722, 414.375}, {396, 221}},
    {VALUE(BETA_STAMP_POSITION_2), {144, 221}, {256, 331.5}, {283, 331.5}, {332, 414.375}, {188, 221}},
    {VALUE(SCORECARD_CONTINUE_IMAGE), {397, 127}, {695.5, 170.5}, {695.5, 125.5}, {806.375, 228.125}, {441, 127}},
    {VALUE(SCORECARD_CONT_MENU), {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    {VALUE(SCORECARD_HIGHLIGHTED_BAR1), {240, 160}, {400, 240}, {427, 240}, {512, 300}, {284, 160}},
    {VALUE(SCORECARD_HIGHLIGHTED_BAR2), {240, 160}, {400, 240}, {427, 240}, {512, 300}, {284, 160}},
    {VALUE(SCORECARD_HIGH_SCORES_SLOT), {240, 160}, {400, 240}, {427, 240}, {512, 300}, {284, 160}},
    {VALUE(BOWLING_BANNER_SPRITE), {240, 135}, {400, 200}, {427, 200}, {512, 251.25}, {284, 135}},
    {VALUE(ACADMEY_PRACO_MIDDLE), {75, 270}, {112.5, 405}, {112.5, 405}, {140.625, 506.25}},
    {VALUE(ACADMEY_SCALE), {4}, {3}, {3}, {3.75}},
    {VALUE(AM_SCORECARD_CONTINUE_IMAGE), {397, 17}, {695.5, -44.5}, {722.5, -44.5}, {866.375, 13.125}, {441, 17}},
    {VALUE(MANHATTAN_SCALE), {1}, {0.9367682}, {1}, {1.19}},
    {VALUE(WORLDCUP_TEAM_COACH_MSG_FONT_SIZE), {}, {22}, {}, {}},
    {VALUE(WORLDCUP_TEAM_LABEL_Y_OFFSET_POS), {}, {19.1}, {}, {}},
    {VALUE(WORLDCUP_TICKER_SCALE_FACTOR), {}, {0.7}, {}, {}},
};

TEST(ProfileValuesTest, HoldInEveryProfile)
{
    // The base that the other profiles can be measured against: scale 1 and no offset.
    const Resolution small(Metrics(Profile::k480x320, 480));
    // Asked for 800, the smallest profile comes out 568 wide, as the WINDOW_WIDTH row says. The
    // scale stays 1 and the extra 88 is split, giving an offset of 44. So centred things move by
    // 44 (PITCH_POSITION from 240 to 284), things tied to the right edge by 88
    // (MATCH_CONTROLLER_TAP_RIGHT from 415 to 503), and things on the left not at all.
    const Resolution widened(Metrics(Profile::k480x320, 800));
    // Scale 1.5, from 480 / 320. The scaled width is 720, which leaves (800 - 720) / 2 = 40 as the
    // offset, and the pitch's x is 240 * 1.5 + 40 = 400. Not every value follows this sum: the
    // pitch's y is 150, not 156, so a row cannot be worked out from its neighbours.
    const Resolution medium(Metrics(Profile::k800x480, 800));
    // Same height and scale as the medium profile but 54 wider, so centred values lie 27 further
    // right: the stumps move from 407.5 to 434.5.
    const Resolution wide(Metrics(Profile::k854x480, 854));
    // Scale 1.875, from 600 / 320, and an offset of (1024 - 900) / 2 = 62. FONT_SIZE_1 is 18.75
    // here, in step with the scale, though it is 18 and not 15 in the two profiles before.
    const Resolution tablet(Metrics(Profile::k1024x600, 1024));
    for (const Case& value : kCases) {
        // Names the member in a failure's message. The checks do not stop the test, so one run
        // lists all the rows that are off.
        SCOPED_TRACE(value.name);
        const auto expect = [&](const Resolution& profile, const Numbers& numbers) {
            // A row such as WORLDCUP_TICKER_SCALE_FACTOR has a number for one profile only; the
            // empty lists beside it are passed over.
            if (!numbers.empty()) {
                // Pointwise also fails when the lengths differ, so a point given only one number
                // is caught. The margin is absolute and covers both float rounding and the table's
                // shortened decimals: the bowler's x is 297.29 * 1.875 + 62 = 619.41875, written
                // as 619.4188.
                EXPECT_THAT(value.read(profile), testing::Pointwise(testing::DoubleNear(2e-4), numbers));
            }
        };
        expect(small, value.on480x320);
        // A missing widened list is still a check: FONT_SIZE_1 has none, so it must remain 10 in
        // the wider window.
        expect(widened, value.widened.empty() ? value.on480x320 : value.widened);
        expect(medium, value.on800x480);
        expect(wide, value.on854x480);
        expect(tablet, value.on1024x600);
    }
}

} // namespace
} // namespace doraven::test
