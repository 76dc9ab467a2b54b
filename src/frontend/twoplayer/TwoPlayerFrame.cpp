/*
 * Builds the shared frame on the given screen: background, back button, then the title.
 */
#include "frontend/twoplayer/TwoPlayerFrame.h"

#include "layout/Resolution.h"
#include "layout/ScreenKit.h"

#include <utility>

namespace doraven {

void addTwoPlayerFrame(Node& screen, MenuItem::Callback back)
{
    constexpr float kTitleLift = 5.5f;
    const Resolution& r = resolution();
    addMenuBackground(screen);
    addBackButton(screen, std::move(back));
    const SpritePtr title = addMenuTitle(screen, Resolution::IPhone_2p_Title);
    // The shift is added to the position that the title already has, so it follows the common menu
    // layout.
    title->setPosition(title->position() + Point{r.WC_TITLE_OFFSET_X, r.scaled(kTitleLift) + r.WC_TITLE_OFFSET_Y});
}

} // namespace doraven
