#pragma once

#include "engine/ui/MenuItem.h"
#include "layout/MenuLayer.h"

namespace doraven {

class Menu;

/// An overlay of a two-player match that can offer a way out. Its quit button opens a small menu, which neither
/// pauses the match nor tells the other device.
class QuittableLayer : public MenuLayer {
protected:
    /// What becomes of the layer's buttons while the small menu is open.
    enum class UnderMenu { live, disabled };

    QuittableLayer(MenuItem::Callback quit, UnderMenu underMenu);

    /// The layer's buttons: these and the quit button.
    void addButtons(std::vector<MenuItemPtr> buttons);
    void enableAllButtons() { setButtonsEnabled(true); }
    void disableAllButtons() { setButtonsEnabled(false); }

private:
    void setButtonsEnabled(bool enabled);
    void pauseMenu();
    void resumeGame();

    MenuItem::Callback m_quit;
    UnderMenu m_underMenu;
    std::shared_ptr<Menu> m_buttons;
    /// Null unless it is open.
    NodePtr m_smallMenu;
};

} // namespace doraven
