/*
 * Picks a stroke by side and returns a pointer into the object itself, valid no longer than that
 * object.
 */
#include "core/GameData.h"

namespace doraven {

const BattingAction* BattingActions::forSide(ShotSide side) const
{
    if (side == ShotSide::left && left)
        return &*left;
    return side == ShotSide::right && right ? &*right : nullptr;
}

} // namespace doraven
