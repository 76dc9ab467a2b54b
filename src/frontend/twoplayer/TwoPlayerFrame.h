#pragma once

#include "engine/ui/MenuItem.h"

namespace doraven {

/// The background, the title and the back button that both screens before a two-player match have.
void addTwoPlayerFrame(Node& screen, MenuItem::Callback back);

} // namespace doraven
