#pragma once

#include "layout/MenuLayer.h"
#include "layout/MenuScreenId.h"
#include "layout/ScrollLayer.h"
#include "layout/ScrollLayerMenuItem.h"
#include "layout/TeamTile.h"

#include <string_view>
#include <vector>

namespace doraven {

/// A screen that offers its choices as tiles on a paged list, and opens on the page on which it was left.
///
/// Its `onEnter` builds a frame, calls `addTile` for each choice and then `addTileList`. A moment after a tile is
/// tapped, `setNextLayer` gets the tile's tag; the click and the page to remember are then up to the screen. Back and
/// how to play do nothing while the list is held (`ScrollLayer::isHeld`).
class TileScreen : public MenuLayer {
protected:
    static constexpr int kZTileList = 50;

    /// Whether the tiles to the left and right show at the window's edges.
    enum class Neighbours { peeking, hidden };

    /// `page` is the member of `MenuStates` in which the screen remembers its page.
    TileScreen(MenuScreenId self, MenuScreenId previous, int& page);

    /// The menu background, the title and both corner buttons.
    void addMenuFrame(std::string_view title);

    /// A tile in the usual place on a new page; its parent is that page.
    TilePtr addTile(int tag, std::string_view image, std::string_view pressedImage);
    /// The same with a callback of its own in place of `setNextLayer`.
    TilePtr addTile(std::string_view image, std::string_view pressedImage, MenuItem::Callback callback);
    /// A tile with a side's name and a batsman in the kit that `GameState::batColourData` holds under `kitName`.
    TilePtr addTeamTile(int tag, std::string_view name, std::string_view kitName, float nameHeight = kTeamNameHeight);

    /// The pages added so far stand before page 1 of those that the screen remembers.
    void markLeadingPages();

    /// Shows the pages with their dots, open at the remembered one, and enables the tiles.
    ScrollLayer& addTileList(Neighbours neighbours = Neighbours::peeking, int z = kZTileList);

    /// Stores the page that is showing, or the given one.
    void rememberPage();
    void rememberPage(int page) { m_page = page; }

    /// Turns slowly to the next page, and lifts the scroll lock once the player has had time to see it.
    void autoScroll();
    virtual void autoScrollCompletes();

    /// These two click, remember the page, and go where the two after them lead.
    void backButtonPressed();
    void howToPlayPressed();
    virtual void goBack();
    virtual void goToHowToPlay();

    /// Whether a button that leaves the screen clicks, and whether it remembers the page.
    enum class Click { play, silent };
    enum class Page { remember, forget };
    /// What a button that leaves the screen does: unless the list is held, it remembers the page and goes.
    void leaveThrough(void (TileScreen::*go)(), Click click, Page page = Page::remember);

    void keyBackClicked() override { backButtonPressed(); }

private:
    MenuScreenId m_self;
    MenuScreenId m_previous;
    int& m_page;
    int m_leadingPages = 0;
    std::vector<NodePtr> m_pages;
    std::shared_ptr<ScrollLayer> m_list;
};

} // namespace doraven
