#pragma once

#include "layout/MenuLayer.h"
#include "layout/MenuScreenId.h"

#include <memory>

namespace doraven {

/// A new screen of the kind that the id names; null for an id that names none.
std::shared_ptr<MenuLayer> createScreen(MenuScreenId id);

} // namespace doraven
