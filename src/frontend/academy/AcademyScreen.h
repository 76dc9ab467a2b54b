#pragma once

#include "layout/TileScreen.h"

namespace doraven {

/// One of the academy's two lists, which show a single board at a time in the middle of the hall.
class AcademyScreen : public TileScreen {
protected:
    /// Back leads to the academy's hub.
    AcademyScreen(MenuScreenId self, int& page);

    /// The hall, the title and both corner buttons.
    void addAcademyFrame(std::string_view howToPlayImage);
    /// A tile at the centre of a new page.
    TilePtr addBoard(int tag, std::string_view image, std::string_view pressedImage);
    /// The pages pass behind the frame.
    ScrollLayer& addBoardList();
};

} // namespace doraven
