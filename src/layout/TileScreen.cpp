/*
 * Builds a menu screen from tiles, one to a page, and stores the page when the player leaves. The
 * `addTile` functions collect pages in `m_pages`, and `addTileList` hands them to a scroll layer,
 * so the tiles and `markLeadingPages` must come before it. Until then `m_list` is null, and the
 * functions that scroll or read the current page must not run. Both corner buttons end in
 * `leaveThrough`, which checks, clicks, stores the page and only then changes the screen.
 */
#include "layout/TileScreen.h"

#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"

namespace doraven {
namespace {

// Seconds, counted from the start of the turn and not from its end.
constexpr float kLockAfterAutoScroll = 3;

} // namespace

TileScreen::TileScreen(MenuScreenId self, MenuScreenId previous, int& page)
    : m_self(self), m_previous(previous), m_page(page)
{
}

void TileScreen::addMenuFrame(std::string_view title)
{
    addMenuBackground(*this);
    addBackButton(*this, [this] { backButtonPressed(); });
    addHowToPlayButton(*this, [this] { howToPlayPressed(); });
    addMenuTitle(*this, title);
}

TilePtr TileScreen::addTile(int tag, std::string_view image, std::string_view pressedImage)
{
    // The callback holds its own copy of the tag, so a later `setTag` on the tile does not change
    // what `setNextLayer` gets.
    TilePtr tile = addTile(image, pressedImage, [this, tag] { setNextLayer(tag); });
    tile->setTag(tag);
    return tile;
}

TilePtr TileScreen::addTile(std::string_view image, std::string_view pressedImage, MenuItem::Callback callback)
{
    const Resolution& r = resolution();
    const Point place = r.centre() - Point{0, r.GAME_MENU_BUTTON_Y_OFFSET + r.scaled(4)};
    // The reference is to the page itself and not to its slot in the vector, so it outlives any
    // growth of `m_pages`.
    Node& page = *m_pages.emplace_back(create<Layer>());
    return page.addChild(create<ScrollLayerMenuItem>(image, pressedImage, std::move(callback)),
                         {.at = place, .scale = r.ASSETS_SCALE_FACTOR});
}

TilePtr TileScreen::addTeamTile(int tag, std::string_view name, std::string_view kitName, float nameHeight)
{
    TilePtr tile = addTile(tag, Resolution::PlayTile, Resolution::PlayTilePress);
    addTeamName(*tile, name, nameHeight);
    addBatsmanFigure(*tile, kitName);
    return tile;
}

void TileScreen::markLeadingPages()
{
    // Counts the pages present at this moment, so call it after the last leading tile and before
    // the first remembered one.
    m_leadingPages = static_cast<int>(m_pages.size());
}

ScrollLayer& TileScreen::addTileList(Neighbours neighbours, int z)
{
    const int margin = neighbours == Neighbours::peeking ? static_cast<int>(resolution().WINDOW_WIDTH / 2) : 0;
    // With one leading page, a remembered page 2 opens page 3 of the list.
    m_list = addChild(create<ScrollLayer>(m_pages, margin, m_leadingPages + m_page), {.z = z});
    m_list->addPageIndicatorsToParent();
    m_list->enableMenuButtons();
    return *m_list;
}

void TileScreen::rememberPage()
{
    // Undoes the shift made in `addTileList`: page 3 behind one leading page is stored as 2.
    // Leaving on that leading page stores 0, which opens it again.
    rememberPage(m_list->getCurrentPage() - m_leadingPages);
}

void TileScreen::autoScroll()
{
    m_list->scrollToNextPage();
    performSelectorAfterDelay([this] { autoScrollCompletes(); }, kLockAfterAutoScroll);
}

void TileScreen::autoScrollCompletes()
{
    // An override has to clear the lock itself or call this one, as `autoScroll` does nothing more
    // about it.
    menuStates().scrollLock = false;
}

void TileScreen::backButtonPressed()
{
    // A pointer to a virtual function still reaches the override, so a screen can change where
    // back leads and keep the checks, the click and the stored page.
    leaveThrough(&TileScreen::goBack, Click::play);
}

void TileScreen::howToPlayPressed()
{
    leaveThrough(&TileScreen::goToHowToPlay, Click::play);
}

void TileScreen::leaveThrough(void (TileScreen::*go)(), Click click, Page page)
{
    // Refused while a tile's tap is pending too: its handler would otherwise run after the screen had begun to leave,
    // and change the screen again.
    if (ScrollLayer::isHeld())
        return;
    if (click == Click::play)
        playClick();
    if (page == Page::remember)
        rememberPage();
    (this->*go)();
}

void TileScreen::goBack()
{
    goToScreen(m_previous);
}

void TileScreen::goToHowToPlay()
{
    // Set before the switch, so that the id is in place by the time the next screen is created.
    menuStates().returnScreen = m_self;
    goToScreen(kScreenHowToPlay);
}

} // namespace doraven
