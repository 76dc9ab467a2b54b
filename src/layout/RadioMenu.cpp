/*
 * Follows one finger across the items, moving the selected look with it, and settles the choice
 * when the finger lifts.
 */
#include "layout/RadioMenu.h"

#include <utility>

namespace doraven {

bool RadioMenu::ccTouchBegan(const Touch& touch)
{
    // A second finger is refused while the first is still held.
    if (m_itemUnderFinger)
        return false;
    MenuItemPtr item = itemForTouch(touch);
    if (!item)
        return false;
    item->selected();
    m_itemUnderFinger = std::move(item);
    if (chosenItem && chosenItem != m_itemUnderFinger)
        chosenItem->unselected();
    return true;
}

void RadioMenu::ccTouchMoved(const Touch& touch)
{
    MenuItemPtr item = itemForTouch(touch);
    // Beside every item, the last one touched stays the one under the finger.
    if (!item || item == m_itemUnderFinger)
        return;
    m_itemUnderFinger->unselected();
    item->selected();
    m_itemUnderFinger = std::move(item);
}

void RadioMenu::ccTouchEnded(const Touch& touch)
{
    if (const MenuItemPtr item = itemForTouch(touch); item && item != m_itemUnderFinger) {
        // Lifting on an item that no move has reported chooses nothing, and the old choice gets
        // its look back.
        ccTouchCancelled(touch);
        return;
    }
    chosenItem = std::exchange(m_itemUnderFinger, nullptr);
    chosenItem->activate();
}

void RadioMenu::ccTouchCancelled(const Touch& /*touch*/)
{
    // The chosen item's look comes last: where the finger was on it, it keeps its look.
    std::exchange(m_itemUnderFinger, nullptr)->unselected();
    if (chosenItem)
        chosenItem->selected();
}

} // namespace doraven
