#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace doraven {

/// A button in a `Menu`, anchored at its centre.
class MenuItem : public Node {
public:
    using Callback = std::function<void()>;

    explicit MenuItem(Callback callback);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    /// The look of a button under a finger.
    bool isSelected() const { return m_selected; }
    virtual void selected();
    virtual void unselected();

    /// Runs the callback, if the item is enabled.
    virtual void activate();
    /// For a callback that needs the item itself.
    void setCallback(Callback callback) { m_callback = std::move(callback); }

protected:
    /// Runs when the item was selected, unselected, enabled or disabled.
    virtual void updateLook() {}

private:
    Callback m_callback;
    bool m_enabled = true;
    bool m_selected = false;
};

using MenuItemPtr = std::shared_ptr<MenuItem>;

/// Shows one of its pictures, and is as large as the normal one. Without a disabled picture it shows the normal one.
class MenuItemSprite : public MenuItem {
public:
    MenuItemSprite(NodePtr normal, NodePtr pressed, Callback callback, NodePtr disabled = nullptr);
    MenuItemSprite(std::string_view normalImage, std::string_view pressedImage, Callback callback);

    Node& selectedImage() const { return *m_pressed; }

    void setColour(Colour colour) override;
    void setOpacity(uint8_t opacity) override;

protected:
    void updateLook() override;

private:
    /// The pictures that the item was given; the disabled one is optional.
    void forEachPicture(const std::function<void(const NodePtr&)>& use) const;

    NodePtr m_normal;
    NodePtr m_pressed;
    NodePtr m_disabled;
};

/// A text that grows a little under the finger, and is grey while disabled.
class MenuItemLabel : public MenuItem {
public:
    MenuItemLabel(NodePtr label, Callback callback);

    Node& label() const { return *m_label; }

    void setColour(Colour colour) override;
    void setOpacity(uint8_t opacity) override;

protected:
    void updateLook() override;

private:
    NodePtr m_label;
};

/// Shows one of its items, and steps to the next before each run of its callback.
class MenuItemToggle : public MenuItem {
public:
    MenuItemToggle(std::vector<MenuItemPtr> items, Callback callback);

    size_t selectedIndex() const { return m_index; }
    void setSelectedIndex(size_t index);

    void activate() override;

protected:
    void updateLook() override;

private:
    std::vector<MenuItemPtr> m_items;
    size_t m_index = 0;
};

} // namespace doraven
