/*
 * Follows one finger over a column of buttons. A touch that begins on a usable item is claimed;
 * moves shift the selection through `track`, and lifting the finger activates the item selected
 * last. Ending and cancelling share the same clean-up.
 */
#include "engine/ui/Menu.h"

#include <utility>

namespace doraven {

Menu::Menu()
{
    setPosition(contentSize().centre());
    registerWithTouchDispatcher({.priority = kMenuTouchPriority});
}

Menu::Menu(const std::vector<MenuItemPtr>& items) : Menu()
{
    for (const MenuItemPtr& item : items)
        addChild(item);
}

std::vector<MenuItemPtr> Menu::items() const
{
    std::vector<MenuItemPtr> found;
    for (const NodePtr& child : children())
        if (auto item = std::dynamic_pointer_cast<MenuItem>(child))
            found.push_back(std::move(item));
    return found;
}

void Menu::alignItemsVertically(float padding)
{
    // Starts one padding short because n items have n - 1 gaps: two items 40 high with padding 5
    // make 85, and their centres land at 22.5 and -22.5.
    float height = -padding;
    for (const MenuItemPtr& item : items())
        height += item->boundingBox().height + padding;

    float top = height / 2;
    for (const MenuItemPtr& item : items()) {
        const float itemHeight = item->boundingBox().height;
        item->setPosition({0, top - itemHeight / 2});
        top -= itemHeight + padding;
    }
}

void Menu::setOpacity(uint8_t opacity)
{
    Layer::setOpacity(opacity);
    for (const NodePtr& child : children())
        child->setOpacity(opacity);
}

MenuItemPtr Menu::itemForTouch(const Touch& touch) const
{
    for (MenuItemPtr& item : items())
        if (item->isEnabled() && item->isShown() &&
            item->contentBox().contains(item->convertToNodeSpace(touch.location)))
            return std::move(item);
    return nullptr;
}

void Menu::track(MenuItemPtr item)
{
    // Moves within the same item must not restart its look.
    if (item == m_trackedItem)
        return;
    if (m_trackedItem)
        m_trackedItem->unselected();
    m_trackedItem = std::move(item);
    if (m_trackedItem)
        m_trackedItem->selected();
}

bool Menu::ccTouchBegan(const Touch& touch)
{
    // A second finger is refused while the first is down.
    if (m_tracking)
        return false;
    track(itemForTouch(touch));
    // Kept apart from the item, which becomes null when the finger slides off, though the touch
    // goes on and may reach another button.
    m_tracking = m_trackedItem != nullptr;
    return m_tracking;
}

void Menu::ccTouchMoved(const Touch& touch)
{
    track(itemForTouch(touch));
}

void Menu::ccTouchEnded(const Touch& touch)
{
    // This copy outlives the clean-up and keeps the item alive while its callback runs. Clearing
    // first means the callback finds the menu free for a new touch.
    const MenuItemPtr item = m_trackedItem;
    Menu::ccTouchCancelled(touch);
    // The item may have been hidden or removed while the finger was on it.
    if (item && item->isOnStage() && item->isShown())
        item->activate();
}

void Menu::ccTouchCancelled(const Touch& /*touch*/)
{
    track(nullptr);
    m_tracking = false;
}

} // namespace doraven
