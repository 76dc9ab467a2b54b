#include "layout/RadioMenu.h"

#include <utility>

namespace doraven {

void RadioMenu::choose(MenuItemPtr item)
{
    chosenItem = std::move(item);
    highlight(chosenItem);
}

bool RadioMenu::ccTouchBegan(const Touch& touch)
{
    if (m_itemUnderFinger)
        return false;
    ccTouchMoved(touch);
    return m_itemUnderFinger != nullptr;
}

void RadioMenu::ccTouchMoved(const Touch& touch)
{
    if (MenuItemPtr item = itemForTouch(touch)) {
        m_itemUnderFinger = std::move(item);
        highlight(m_itemUnderFinger);
    }
}

void RadioMenu::ccTouchEnded(const Touch& touch)
{
    if (const MenuItemPtr item = itemForTouch(touch); item && item != m_itemUnderFinger) {
        ccTouchCancelled(touch);
        return;
    }
    const MenuItemPtr item = std::exchange(m_itemUnderFinger, nullptr);
    choose(item);
    item->activate();
}

void RadioMenu::ccTouchCancelled(const Touch& /*touch*/)
{
    m_itemUnderFinger = nullptr;
    highlight(chosenItem);
}

void RadioMenu::highlight(const MenuItemPtr& item)
{
    for (const MenuItemPtr& other : items())
        if (other != item && other->isSelected())
            other->unselected();
    if (item && !item->isSelected())
        item->selected();
}

} // namespace doraven
