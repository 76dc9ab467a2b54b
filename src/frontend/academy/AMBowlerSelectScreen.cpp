/*
 * Builds a paged list with one board for each bowler style, and beside each board a pad with the
 * player's two figures against that style. One index, counted from 0, serves as the board's tag,
 * the picture's number, the place in the name table and the place in the game state's records, so
 * all four must keep the same order. Choosing a board stores that index in TManager and goes on to
 * the batting hand; the pad leads to the page that explains the figures. Both ways out remember
 * the page first.
 */
#include "frontend/academy/AMBowlerSelectScreen.h"

#include "core/GameState.h"
#include "core/Text.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "layout/Stroke.h"
#include "match/scoring/TManager.h"

namespace doraven {
namespace {

struct BowlerData {
    const char* name;
    const char* type;
};

/// In the order of the game state's academy bowlers, which is that of its bowler records too.
const BowlerData& getBowlerData(int bowler)
{
    // With fewer rows than kBowlerStyleCount this still compiles, and the remaining names would be
    // null pointers. A new style therefore needs its row here.
    static constexpr BowlerData kBowlers[kBowlerStyleCount] = {
        {"DWAYNE SWIFT", "FAST  BOWLER"},        {"IAIN SWINGER-SMYTHE", "IN SWING BOWLER"},
        {"MOHAMMAD OUTEEZ", "OUT SWING BOWLER"}, {"PIETER DE TRUNDLER", "MEDIUM PACE BOWLER"},
        {"RAJIV GANGOOGLY", "LEG SPIN BOWLER"},  {"MAX TURNER", "OFF SPIN BOWLER"},
    };
    // There is no range check: `bowler` must lie from 0 to kBowlerStyleCount - 1, as in the loop
    // of addLayerAssets.
    return kBowlers[bowler];
}

constexpr Colour kNameColour{178, 32, 23};
constexpr Colour kChalkColour{166, 166, 166};
constexpr float kPadSlant = 7.2f;

// `size` multiplies FONT_SIZE_2, and `height` is a fraction of the board's height, so the name at
// 0.62 stands above the style at 0.52.
void writeOnBoard(Node& board, std::string_view text, float size, Colour colour, float height)
{
    const LabelPtr label = makeLabel(text, resolution().FONT_SIZE_2 * size);
    label->setColour(colour);
    addOutline(*label, kStrokeSize, kWhite);
    board.addChild(label, {.at = board.contentSize().at(0.5f, height)});
}

/// At the window's left edge.
void addBowlerPicture(Node& board, int bowler)
{
    const Resolution& r = resolution();
    // Children are placed in the board's own units, so half the window is divided by the board's
    // scale. With a centre at x = 240 and a scale of 0.5, the picture starts 480 units left of the
    // board's middle, which is 240 on the window. This relies on addBoard having centred the
    // board.
    const Point place = board.contentSize().centre() - Point{r.centre().x / board.scale(), 0};
    board.addChild(create<Sprite>(FormattedString("%s%i%s", r.BOWLER_TILE_PREFIX, bowler, r.BOWLER_TITLE_SUFFIX)),
                   {.at = place, .anchor = anchor::kLeft});
}

void writeOnPad(Node& pad, const char* prefix, float figure, Point position)
{
    // One decimal is kept: a run rate of 6.48 reads "RR : 6.5".
    const auto label =
        create<Label>(FormattedString("%s%0.1f", prefix, figure), kHandwritingFont, resolution().FONT_SIZE_2);
    label->setRotation(kPadSlant);
    label->setColour(kChalkColour);
    pad.addChild(label, {.at = position, .scale = 0.8f});
}

TilePtr makeStatsPad(const BowlerRecord& record, MenuItem::Callback callback)
{
    const Resolution& r = resolution();
    auto pad = create<ScrollLayerMenuItem>(r.ACADEMY_STATS_PAD, r.ACADEMY_STATS_PAD, std::move(callback));
    pad->selectedImage().setColour(kPressedTint);
    // Dividing by 1.25 gives 0.8 of the window's width, before the offset, and dividing by 2.3
    // about 0.43 of its height.
    pad->place({.at = Point{r.WINDOW_WIDTH / 1.25f + r.STATS_PAD_OFFSET_X, r.WINDOW_HEIGHT / 2.3f},
                .scale = r.ASSETS_SCALE_FACTOR});
    writeOnPad(*pad, "RR : ", record.runRate, r.RR_LABEL_POSITION);
    writeOnPad(*pad, "SR : ", record.strikeRate, r.SR_LABEL_POSITION);
    return pad;
}

} // namespace

AMBowlerSelectScreen::AMBowlerSelectScreen() : AcademyScreen(kScreenAMBowlerSelect, menuStates().academyBowlerPage) {}

void AMBowlerSelectScreen::setNextLayer(int bowler)
{
    rememberPage();
    TManager::sharedTManager().academyBowlerIndex = bowler;
    menuStates().returnScreen = kScreenAMBowlerSelect;
    clickThroughTo(kScreenBatHandSelect);
}

void AMBowlerSelectScreen::statsPadPressed()
{
    rememberPage();
    clickThroughTo(kScreenAcademyStatsHelp);
}

void AMBowlerSelectScreen::onEnter()
{
    // The hub clears this for its practice tile too; here it holds whichever way the screen was
    // reached.
    GameState::sharedGameState().isSkillTest = false;
    addLayerAssets();
}

void AMBowlerSelectScreen::addLayerAssets()
{
    addAcademyFrame(Resolution::IPhone_How_Button);
    for (int bowler = 0; bowler < kBowlerStyleCount; ++bowler)
        addBowlerPage(bowler);
    addBoardList();
}

void AMBowlerSelectScreen::addBowlerPage(int bowler)
{
    const TilePtr board = addBoard(bowler, Resolution::ACADEMY_TILE, "Academy/iphone_academy_tile_pressed.png");
    addBowlerPicture(*board, bowler);
    writeOnBoard(*board, getBowlerData(bowler).name, 1, kNameColour, 0.62f);
    writeOnBoard(*board, getBowlerData(bowler).type, 0.65f, kBlack, 0.52f);

    const BowlerRecord& record = GameState::sharedGameState().bowlerStats[static_cast<size_t>(bowler)];
    // The pad hangs from the board's page, not from the board, because its position is in window
    // units and it brings its own scale; the board's scale would change both.
    board->parent()->addChild(makeStatsPad(record, [this] { statsPadPressed(); }));
}

} // namespace doraven
