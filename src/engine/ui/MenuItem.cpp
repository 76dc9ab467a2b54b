/*
 * Implements buttons that differ in how they show their state. The base class holds the enabled
 * and selected flags and calls `updateLook` after changing them; the subclasses answer by swapping
 * pictures, tinting and scaling a label, or passing the state on to the item they show. Subclasses
 * also forward colour or opacity to their children where they override it.
 */
#include "engine/ui/MenuItem.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace doraven {
namespace {

constexpr Colour kDisabledText{126, 126, 126};
constexpr float kPressedTextScale = 1.2f;
constexpr float kZoomSeconds = 0.1f;
constexpr int kTagZoom = 1;

constexpr Placement kFillingTheItem{.at = Point{}, .anchor = anchor::kBottomLeft};

} // namespace

MenuItem::MenuItem(Callback callback) : m_callback(std::move(callback))
{
    setAnchorPoint(anchor::kCentre);
}

void MenuItem::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    updateLook();
}

void MenuItem::selected()
{
    m_selected = true;
    updateLook();
}

void MenuItem::unselected()
{
    m_selected = false;
    updateLook();
}

void MenuItem::activate()
{
    // The callback may be empty, in which case activation does nothing.
    if (m_enabled && m_callback)
        m_callback();
}

MenuItemSprite::MenuItemSprite(NodePtr normal, NodePtr pressed, Callback callback, NodePtr disabled)
    : MenuItem(std::move(callback)), m_normal(std::move(normal)), m_pressed(std::move(pressed)),
      m_disabled(std::move(disabled))
{
    // The normal picture sets the size and is the fallback look, so it must not be null.
    setContentSize(m_normal->contentSize());
    forEachPicture([this](const NodePtr& picture) { addChild(picture, kFillingTheItem); });
    // The base constructor cannot reach this override, so the first look is set here.
    MenuItemSprite::updateLook();
}

MenuItemSprite::MenuItemSprite(std::string_view normalImage, std::string_view pressedImage, Callback callback)
    : MenuItemSprite(create<Sprite>(normalImage), create<Sprite>(pressedImage), std::move(callback))
{
}

void MenuItemSprite::setColour(Colour colour)
{
    MenuItem::setColour(colour);
    forEachPicture([colour](const NodePtr& picture) { picture->setColour(colour); });
}

void MenuItemSprite::setOpacity(uint8_t opacity)
{
    MenuItem::setOpacity(opacity);
    forEachPicture([opacity](const NodePtr& picture) { picture->setOpacity(opacity); });
}

void MenuItemSprite::updateLook()
{
    // Disabled wins over pressed, and a missing picture falls back to the normal one.
    const NodePtr& wanted = !isEnabled() ? m_disabled : isSelected() ? m_pressed : m_normal;
    const NodePtr& shown = wanted ? wanted : m_normal;
    forEachPicture([&shown](const NodePtr& picture) { picture->setVisible(picture == shown); });
}

void MenuItemSprite::forEachPicture(const std::function<void(const NodePtr&)>& use) const
{
    for (const NodePtr& picture : {m_normal, m_pressed, m_disabled})
        if (picture)
            use(picture);
}

MenuItemLabel::MenuItemLabel(NodePtr label, Callback callback)
    : MenuItem(std::move(callback)), m_label(std::move(label))
{
    setContentSize(m_label->contentSize());
    // Adopts the label's own colour, because `updateLook` applies the item's colour to the label
    // again.
    MenuItem::setColour(m_label->colour());
    addChild(m_label, {.at = contentSize().centre(), .anchor = anchor::kCentre});
}

void MenuItemLabel::setColour(Colour colour)
{
    MenuItem::setColour(colour);
    // The item remembers the wanted colour even while the label is grey, so enabling it brings
    // that colour back.
    m_label->setColour(isEnabled() ? colour : kDisabledText);
}

void MenuItemLabel::setOpacity(uint8_t opacity)
{
    MenuItem::setOpacity(opacity);
    m_label->setOpacity(opacity);
}

void MenuItemLabel::updateLook()
{
    setColour(colour());
    // A quick press and release would otherwise leave two zooms pulling at the same label.
    m_label->stopActionByTag(kTagZoom);
    m_label->runAction(act::scaleTo(kZoomSeconds, isSelected() ? kPressedTextScale : 1), kTagZoom);
}

// Needs at least one item: `updateLook` reads the first at once, and `setSelectedIndex` divides by
// their number.
MenuItemToggle::MenuItemToggle(std::vector<MenuItemPtr> items, Callback callback)
    : MenuItem(std::move(callback)), m_items(std::move(items))
{
    for (const MenuItemPtr& item : m_items)
        addChild(item, kFillingTheItem);
    MenuItemToggle::updateLook();
}

void MenuItemToggle::setSelectedIndex(size_t index)
{
    // Wraps round: with three items, index 3 shows the first again.
    m_index = index % m_items.size();
    updateLook();
}

void MenuItemToggle::activate()
{
    // Steps before the callback runs, so the callback reads the new index. The shown item's own
    // callback is not run.
    if (isEnabled())
        setSelectedIndex(m_index + 1);
    MenuItem::activate();
}

void MenuItemToggle::updateLook()
{
    MenuItem& shown = *m_items[m_index];
    for (const MenuItemPtr& item : m_items)
        item->setVisible(item.get() == &shown);
    // The toggle takes the size of the item it shows, so its touch area can change with each step.
    setContentSize(shown.boundingBox().size());
    // Hidden items keep their old state until they are shown, when this brings them up to date.
    shown.setEnabled(isEnabled());
    if (isSelected())
        shown.selected();
    else
        shown.unselected();
}

} // namespace doraven
