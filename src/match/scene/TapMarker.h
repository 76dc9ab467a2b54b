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

    /// A marker that is armed, one that shows hints, takes the hint's picture again a while after the tap.
    void showTap(ShotSide side, bool armed);
    /// Points out the side that suits the coming ball.
    void showHint(ShotSide side);
    /// The picture for the next hint, if the marker is armed, the right way round.
    void resetTapButtonImage(bool armed);
};

} // namespace doraven
