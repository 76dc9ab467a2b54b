#include "frontend/promotions/MoreGamesScreen.h"

#include "core/Documents.h"
#include "engine/ui/ScrollView.h"
#include "frontend/promotions/MoreGamesCell.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"

namespace doraven {
namespace {

constexpr int kZRows = 4;
/// Shares of a row's width and height.
constexpr float kViewWidth = 1.05f;
constexpr float kSpacing = 0.1f;
/// The top of a row's panel stands this share of its height above the row's foot.
constexpr float kPanelTop = 1.2f;
/// Far more than any honest list; each row costs a few textures.
constexpr size_t kMostRows = 100;

} // namespace

void MoreGamesScreen::addLayerAssets()
{
    addChild(makeBackground(resolution().INFO_BACKGROUND_DARKSCREEN), {.z = kZMenuBackground});
    addRows();
    addBackButton(*this, [this] { backButtonPressed(); });
}

void MoreGamesScreen::addRows()
{
    const Resolution& r = resolution();
    const std::vector<MoreGamesEntry>& games = PromoManager::sharedManager().getMoreGamesList();
    const size_t count = std::min(games.size(), kMostRows);
    const Size cellSize = makePicture(MoreGamesCell::kPanelImage)->boundingBox().size();
    const float spacing = cellSize.height * kSpacing;
    const float rowHeight = cellSize.height + spacing;
    // One empty row at the bottom lets the last game scroll clear of the back button.
    const float contentHeight = rowHeight * static_cast<float>(count + 1);

    const auto list = create<ScrollView>(Size{cellSize.width * kViewWidth, r.WINDOW_HEIGHT}, contentHeight);
    list->setIgnoresAnchorForPosition(false);
    addChild(list, {.at = r.at(0.5f, 0), .anchor = anchor::kBottom, .z = kZRows});
    // From the last entry, in the lowest row, up to the first, whose top is the top of the list. The rows stand at the
    // list's left edge.
    for (size_t row = 1; row <= count; ++row) {
        const MoreGamesEntry& game = games[count - row];
        const Point top{0, rowHeight * static_cast<float>(row) - spacing + cellSize.height * kPanelTop};
        logData(game.loaded);
        list->container().addChild(create<MoreGamesCell>(game),
                                   {.at = top, .anchor = anchor::kTopLeft, .scale = r.ASSETS_SCALE_FACTOR});
    }
    list->setContentOffset(list->minContentOffset());
}

void MoreGamesScreen::backButtonPressed()
{
    goToScreen(kScreenModeSelection);
}

} // namespace doraven
