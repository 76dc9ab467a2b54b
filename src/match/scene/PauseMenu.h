#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/MenuItem.h"

#include <memory>

namespace doraven {

class Menu;

/// The panel and the buttons of a paused match.
class PauseMenu : public Node {
public:
    struct Actions {
        MenuItem::Callback resume;
        MenuItem::Callback restart;
        /// The restart button is then greyed, but still takes the tap.
        bool restartRefused = false;
        MenuItem::Callback toggleSound;
        MenuItem::Callback quit;
    };

    /// `modeButton`, if there is one, stands above the quit button.
    PauseMenu(Actions actions, MenuItemPtr modeButton);

    /// Takes no more touches, and goes a moment later.
    void dismiss();

private:
    std::shared_ptr<Menu> m_menu;
};

} // namespace doraven
