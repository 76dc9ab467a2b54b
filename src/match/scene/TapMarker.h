#pragma once

#include "core/GameTypes.h"
#include "engine/scene/Sprite.h"

namespace doraven {

/// The side of the screen whose hit area holds this place, if one does.
ShotSide hitAreaAt(Point location);

/// The two buttons that show where to tap.
NodePtr makeTapButtons();

/// Lights up one of those buttons for a moment.
class TapMarker : public Sprite {
public:
    TapMarker();

    /// An armed marker, one that shows hints, lights up in the hint's colour.
    void showTap(ShotSide side, bool armed);
    /// Points out the side that suits the coming ball.
    void showHint(ShotSide side);

private:
    void moveTo(ShotSide side, std::string_view image);
};

} // namespace doraven
