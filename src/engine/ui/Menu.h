#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

#include <vector>

namespace doraven {

/// A layer whose children are buttons: the one under the finger is selected, and activated when the finger lifts.
/// A new menu stands at the window's centre.
class Menu : public Layer {
public:
    static constexpr float kItemPadding = 5;

    Menu();
    explicit Menu(const std::vector<MenuItemPtr>& items);

    std::vector<MenuItemPtr> items() const;

    /// Centres the column of items on the menu's position.
    void alignItemsVertically(float padding = kItemPadding);

    void setOpacity(uint8_t opacity) override;

protected:
    /// The first item at that place that is enabled and can be seen.
    MenuItemPtr itemForTouch(const Touch& touch) const;

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

private:
    void track(MenuItemPtr item);

    MenuItemPtr m_trackedItem;
    bool m_tracking = false;
};

} // namespace doraven
