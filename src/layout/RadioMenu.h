#pragma once

#include "engine/ui/Menu.h"

namespace doraven {

/// A menu whose chosen item keeps its selected look until another is chosen, by a tap that ends on it or beside every
/// item. Its owner may set the looks for itself; the choice changes only by a tap.
class RadioMenu : public Menu {
public:
    using Menu::Menu;

protected:
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

private:
    MenuItemPtr chosenItem;
    MenuItemPtr m_itemUnderFinger;
};

} // namespace doraven
