#pragma once

#include "engine/ui/MenuItem.h"

namespace doraven {

/// A tile on a page of a `ScrollLayer`. It needs no menu: it hears the finger itself, shares it with the list, gives
/// up its press when the finger swipes, and runs its callback a moment after a tap. It keeps the look of the tap after
/// that, until its screen calls `buttonUnselected`. It comes on stage disabled.
class ScrollLayerMenuItem : public MenuItemSprite {
public:
    ScrollLayerMenuItem(std::string_view normalImage, std::string_view pressedImage, Callback callback);

    /// Some tile has been tapped and its callback has not run yet.
    static bool isButtonPressed();

    /// The touch area, relative to the tile's centre.
    Rect rect() const;
    bool containsTouchLocation(const Touch& touch) const;

    /// The selection look, without the touch.
    void buttonSelected();
    void buttonUnselected();

protected:
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

private:
    void buttonPressed();
    void dropPendingTap();

    bool pressed = false;
    Point touchStart;
};

using TilePtr = std::shared_ptr<ScrollLayerMenuItem>;

} // namespace doraven
