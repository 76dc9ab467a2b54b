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

    /// The glow of a tap is round, so the marker keeps the way round that a hint may have given it.
    void showTap(ShotSide side);
    /// Points out the side that suits the coming ball, in the picture that the marker has: a hint that comes soon
    /// after a tap fades in with the tap's picture, until the tap's reset.
    void showHint(ShotSide side);
    /// The picture for the next hint, if the marker is armed, the right way round. Nothing else turns a hint on the
    /// left back.
    void resetTapButtonImage(bool armed);
};

} // namespace doraven
