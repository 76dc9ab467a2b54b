#include "layout/ScrollLayerMenuItem.h"

#include "engine/base/Shared.h"
#include "layout/Resolution.h"
#include "layout/ScrollLayer.h"

#include <climits>

namespace doraven {
namespace {

constexpr float kTapDelay = 0.2f;
constexpr float kLongestTap = 10;
constexpr char kTapTimer[] = "buttonPressed";

/// A tile hears each finger first, and leaves it to the list as well.
constexpr TouchRule kTouchRule{.priority = INT_MIN + 1, .swallows = false};

struct PendingTap {
    const ScrollLayerMenuItem* tile = nullptr;
};

} // namespace

ScrollLayerMenuItem::ScrollLayerMenuItem(std::string_view normalImage, std::string_view pressedImage, Callback callback)
    : MenuItemSprite(normalImage, pressedImage, std::move(callback))
{
    registerWithTouchDispatcher(kTouchRule);
}

bool ScrollLayerMenuItem::isButtonPressed()
{
    return shared<PendingTap>().tile != nullptr;
}

Rect ScrollLayerMenuItem::rect() const
{
    const float inset = resolution().SCROLL_LAYER_OFFSET;
    const Size area{contentSize().width - inset, contentSize().height - inset};
    return {-area.width / 2, -area.height / 2, area.width, area.height};
}

bool ScrollLayerMenuItem::containsTouchLocation(const Touch& touch) const
{
    return rect().contains(convertToNodeSpace(touch.location) - contentSize().centre());
}

void ScrollLayerMenuItem::onEnter()
{
    setEnabled(false);
}

void ScrollLayerMenuItem::onExit()
{
    dropPendingTap();
}

bool ScrollLayerMenuItem::ccTouchBegan(const Touch& touch)
{
    // No tile takes a tap while another's is pending. Each handler leaves the screen or starts a match, so a second
    // would run from a screen that is already changing, over the first one's change.
    if (!isEnabled() || !isShown() || pressed || isButtonPressed() || !containsTouchLocation(touch))
        return false;
    touchStart = touch.location;
    buttonSelected();
    return true;
}

void ScrollLayerMenuItem::ccTouchMoved(const Touch& touch)
{
    if ((touch.location - touchStart).length() > kLongestTap)
        buttonUnselected();
}

void ScrollLayerMenuItem::ccTouchEnded(const Touch& touch)
{
    // A finger may lift far from where it was last reported.
    ccTouchMoved(touch);
    if (!pressed || !isEnabled() || ScrollLayer::isHeld()) {
        buttonUnselected();
        return;
    }
    pressed = false;
    shared<PendingTap>().tile = this;
    timers().scheduleOnce(
        kTapTimer, [this] { buttonPressed(); }, kTapDelay);
}

void ScrollLayerMenuItem::ccTouchCancelled(const Touch& /*touch*/)
{
    buttonUnselected();
}

void ScrollLayerMenuItem::buttonSelected()
{
    pressed = true;
    selected();
}

void ScrollLayerMenuItem::buttonUnselected()
{
    pressed = false;
    unselected();
}

void ScrollLayerMenuItem::buttonPressed()
{
    dropPendingTap();
    // The tile keeps the look of the tap: a screen that stays and wants it back calls `buttonUnselected`.
    activate();
}

void ScrollLayerMenuItem::dropPendingTap()
{
    timers().unschedule(kTapTimer);
    if (auto& pending = shared<PendingTap>(); pending.tile == this)
        pending.tile = nullptr;
}

} // namespace doraven
