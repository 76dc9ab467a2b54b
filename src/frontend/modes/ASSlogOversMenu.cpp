/*
 * Offers the lengths in `kSlogLengths`, each tile with the best score kept for it. A tile's tag is
 * its place in that table, and this ties the drawing to `setNextLayer`.
 */
#include "frontend/modes/ASSlogOversMenu.h"

#include "core/Text.h"
#include "frontend/modes/SlogLength.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"

namespace doraven {
namespace {

void addLabels(Node& tile, const SlogLength& length)
{
    const Resolution& r = resolution();
    const Size size = tile.contentSize();
    tile.addChild(makeShadowedLabel(FormattedString("PLAY %i OVERS", length.overs), r.FONT_SIZE_2),
                  {.at = size.at(0.5f, 0.73f)});

    // Caption and score share one height and are set off to the left and right of the tile's
    // centre.
    const auto addToScoreLine = [&](const std::string& text, float offsetX) {
        tile.addChild(makeShadowedLabel(text, r.GAME_MENU_BEST_RUNS_FONT_SIZE),
                      {.at = size.centre() + Point{offsetX, r.GAME_MENU_BUTTON_SCORELABEL_Y_OFFSET}});
    };
    addToScoreLine("YOUR BEST IS :", -r.GAME_MENU_BUTTON_SCORELABEL_X_OFFSET);
    addToScoreLine(std::to_string(GameState::sharedGameState().*length.bestScore),
                   r.GAME_MENU_BUTTON_SCORELABEL_VALUE_X_OFFSET);
}

} // namespace

ASSlogOversMenu::ASSlogOversMenu() : TileScreen(kScreenASSlogOvers, kScreenModeSelection, menuStates().slogOversPage) {}

void ASSlogOversMenu::setNextLayer(int tag)
{
    rememberPage(tag + 1);
    menuStates().returnScreen = kScreenASSlogOvers;
    // The sides' menu looks up its length from this value when it is built, so it is set before
    // the screen changes. Tag 1 gives 10 overs.
    GameState::sharedGameState().oversPerInnings = kSlogLengths[tag].overs;
    clickThroughTo(kScreenASSlogBattingTeam);
}

void ASSlogOversMenu::addLayerAssets()
{
    addMenuFrame(Resolution::IPhone_Ass_Title);
    for (int tag = 0; const SlogLength& length : kSlogLengths)
        addLabels(*addTile(tag++, Resolution::SelectTile, Resolution::SelectTilePress), length);
    addTileList();
}

} // namespace doraven
