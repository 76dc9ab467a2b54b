#pragma once

#include "engine/ui/MenuItem.h"

namespace doraven {

/// A text button that changes its colour under the finger instead of growing.
class ModifiedMenuItemLabel : public MenuItemLabel {
public:
    ModifiedMenuItemLabel(NodePtr text, Callback callback);

    void setColorSelected(Colour colour) { colorSelected = colour; }

protected:
    void updateLook() override;

private:
    Colour m_restingColour;
    Colour colorSelected;
};

} // namespace doraven
