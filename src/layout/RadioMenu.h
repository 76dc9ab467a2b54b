#pragma once

#include "engine/ui/Menu.h"

namespace doraven {

/// A menu whose chosen item keeps its selected look until another is chosen.
class RadioMenu : public Menu {
public:
    using Menu::Menu;

    /// Makes an item the chosen one without running its callback.
    void choose(MenuItemPtr item);

protected:
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

private:
    void highlight(const MenuItemPtr& item);

    MenuItemPtr chosenItem;
    MenuItemPtr m_itemUnderFinger;
};

} // namespace doraven
