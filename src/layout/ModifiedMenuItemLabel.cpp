/*
 * Recolours the label by its state; a disabled item keeps its resting colour even while selected.
 */
#include "layout/ModifiedMenuItemLabel.h"

namespace doraven {

// Until `setColorSelected` is called both colours match, and a press shows no change.
ModifiedMenuItemLabel::ModifiedMenuItemLabel(NodePtr text, Callback callback)
    : MenuItemLabel(std::move(text), std::move(callback)), m_restingColour(label().colour()),
      colorSelected(m_restingColour)
{
}

void ModifiedMenuItemLabel::updateLook()
{
    label().setColour(isSelected() && isEnabled() ? colorSelected : m_restingColour);
}

} // namespace doraven
