/*
 * Adds a quit button to the buttons that a subclass hands over, and opens a small menu whose
 * choices either close it again or run the callback given at construction. The pointer to that
 * menu doubles as the flag that it is open. `addButtons` has to come before any enabling or
 * disabling, which walks the menu built there.
 */
#include "match/twoplayer/QuittableLayer.h"

#include "layout/Resolution.h"
#include "layout/ScreenKit.h"

#include <utility>

namespace doraven {
namespace {

constexpr float kQuitButtonCorner = 0.975f;

} // namespace

QuittableLayer::QuittableLayer(MenuItem::Callback quit, UnderMenu underMenu)
    : m_quit(std::move(quit)), m_underMenu(underMenu)
{
    // The keys belong to the match.
    setKeypadEnabled(false);
}

void QuittableLayer::addButtons(std::vector<MenuItemPtr> buttons)
{
    buttons.push_back(
        makeButton("android_quit_button.png", "android_quit_button_pressed.png", [this] { pauseMenu(); }));
    buttons.back()->place({.at = resolution().at(kQuitButtonCorner, kQuitButtonCorner), .anchor = anchor::kTopRight});
    m_buttons = addChild(makeMenu(buttons));
}

void QuittableLayer::setButtonsEnabled(bool enabled)
{
    for (const MenuItemPtr& button : m_buttons->items())
        button->setEnabled(enabled);
}

void QuittableLayer::pauseMenu()
{
    // With `UnderMenu::live` the quit button still works beneath the open menu. A second press
    // would otherwise stack another menu and lose the pointer to the first.
    if (m_smallMenu)
        return;
    const Resolution& r = resolution();
    playClick();
    if (m_underMenu == UnderMenu::disabled)
        disableAllButtons();
    m_smallMenu = addChild(create<Node>());
    m_smallMenu->addChild(makePicture(r.PAUSE_MENU), {.at = r.centre()});
    const std::vector<MenuItemPtr> choices{
        makeButton(r.RESUME_BUTTON, r.RESUME_BUTTON_PRESSED, [this] { resumeGame(); }),
        makeButton(r.QUIT_BUTTON, r.QUIT_BUTTON_PRESSED, m_quit),
    };
    m_smallMenu->addChild(create<Menu>(choices))->alignItemsVertically();
}

void QuittableLayer::resumeGame()
{
    playClick();
    std::exchange(m_smallMenu, nullptr)->removeFromParent();
    if (m_underMenu == UnderMenu::disabled)
        enableAllButtons();
}

} // namespace doraven
