/*
 * Supplies what the academy's two lists share: the frame around them, centred boards and a list
 * without visible neighbours. A derived screen adds its boards with addBoard and then calls
 * addBoardList.
 */
#include "frontend/academy/AcademyScreen.h"

#include "layout/Resolution.h"
#include "layout/ScreenKit.h"

namespace doraven {

// `page` is a reference to the list's own entry in the menu states, so the page outlives the
// screen.
AcademyScreen::AcademyScreen(MenuScreenId self, int& page) : TileScreen(self, kScreenAMModeSelect, page) {}

void AcademyScreen::addAcademyFrame(std::string_view howToPlayImage)
{
    const Resolution& r = resolution();
    addChild(makeBackground("practice_background.jpg"), {.z = kZMenuBackground});
    addMenuTitle(*this, r.PlayMenu_Academy_Title_2)
        ->setPosition(r.at(r.GAME_MENU_TITLE_X_OFFSET, r.ACADEMY_MODE_LOGO_Y_RATIO));
    addBackButton(*this, [this] { backButtonPressed(); });
    addHowToPlayButton(*this, howToPlayImage, [this] { howToPlayPressed(); });
}

TilePtr AcademyScreen::addBoard(int tag, std::string_view image, std::string_view pressedImage)
{
    TilePtr board = addTile(tag, image, pressedImage);
    // The bowler screen measures its picture's distance to the window's edge from this centre.
    board->setPosition(resolution().centre());
    return board;
}

ScrollLayer& AcademyScreen::addBoardList()
{
    return addTileList(Neighbours::hidden, kZMenuFrame - 1);
}

} // namespace doraven
