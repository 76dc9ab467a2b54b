/*
 * Assembles the panel of a paused match and its column of buttons. The shared game state decides
 * how the sound and quit buttons look, while what a tap does comes entirely from the callbacks
 * passed in.
 */
#include "match/scene/PauseMenu.h"

#include "core/GameState.h"
#include "engine/actions/Actions.h"
#include "engine/ui/Menu.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"

namespace doraven {
namespace {

constexpr float kDismissSeconds = 0.1f;

MenuItemPtr makeRestartButton(MenuItem::Callback restart, bool refused)
{
    if (refused)
        return makeButton(Resolution::RESTART_BUTTON_DISABLED, Resolution::RESTART_BUTTON_DISABLED, std::move(restart));
    return makeButton(Resolution::RESTART_BUTTON, Resolution::RESTART_BUTTON_PRESSED, std::move(restart));
}

MenuItemPtr makeSoundButton(MenuItem::Callback toggle)
{
    // The two pictures carry no callback of their own; the toggle around them holds the only one.
    const auto look = [](const char* image) -> MenuItemPtr { return create<MenuItemSprite>(image, image, nullptr); };
    const auto button = create<MenuItemToggle>(
        std::vector{look(Resolution::SOUND_OFF_BUTTON), look(Resolution::SOUND_ON_BUTTON)}, std::move(toggle));
    // The index follows the order of the pictures, 0 for off and 1 for on, so the button opens
    // showing the current setting.
    button->setSelectedIndex(GameState::sharedGameState().isSound ? 1 : 0);
    button->setScale(resolution().ASSETS_SCALE_FACTOR);
    return button;
}

// Only the pictures differ in a tournament; the callback is the same.
MenuItemPtr makeQuitButton(MenuItem::Callback quit)
{
    if (isTournament(GameState::sharedGameState().gameMode))
        return makeButton(Resolution::FORFEIT_BUTTON, Resolution::FORFEIT_BUTTON_PRESSED, std::move(quit));
    return makeButton(Resolution::QUIT_BUTTON, Resolution::QUIT_BUTTON_PRESSED, std::move(quit));
}

} // namespace

PauseMenu::PauseMenu(Actions actions, MenuItemPtr modeButton)
{
    const Resolution& r = resolution();
    addChild(makePicture(r.PAUSE_MENU), {.at = r.centre()});

    std::vector<MenuItemPtr> buttons{
        makeButton(r.RESUME_BUTTON, r.RESUME_BUTTON_PRESSED, std::move(actions.resume)),
        makeRestartButton(std::move(actions.restart), actions.restartRefused),
        makeSoundButton(std::move(actions.toggleSound)),
        std::move(modeButton),
        makeQuitButton(std::move(actions.quit)),
    };
    // `modeButton` may be null. The empty entry has to go before the menu is made, and the buttons
    // then close up without a gap.
    std::erase(buttons, nullptr);
    m_menu = addChild(create<Menu>(buttons), {.at = r.centre() - Point{0, r.MATCH_CONTROLLER_PAUSE_MENU_Y}});
    m_menu->alignItemsVertically();
}

void PauseMenu::dismiss()
{
    // Touches go off at once, so a second tap during the remaining 0.1 seconds cannot run another
    // callback.
    m_menu->setTouchEnabled(false);
    runAction(act::sequence({act::delay(kDismissSeconds), act::removeSelf()}));
}

} // namespace doraven
