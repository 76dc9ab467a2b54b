#pragma once

#include "engine/scene/Sprite.h"

namespace doraven {

/// The dial on the academy's left panel, and the marker that shows on it how early or late the last stroke was.
///
/// The marker moves by the same number of points in every profile, so the dial is a picture apart from the panel, and
/// is drawn unscaled: drawn into the panel, which is scaled by 0.75 or 0.9375 from one set of pictures, its zones could
/// not line up with the marker's steps in every profile.
class TimingMeter : public Node {
public:
    /// The marker is hidden until it is first moved, or the meter is switched.
    explicit TimingMeter(bool on);

    bool isOn() const { return academyMeterOn; }
    void setOn(bool on);

    /// Moves the marker to the zone of a window as `timingWindow` counts them, unseen if the meter is off.
    void markWindow(int window);
    /// Shows the marker where it stands, if the meter is on.
    void showMarker();

private:
    bool academyMeterOn;
    SpritePtr m_dial;
    SpritePtr pracoSprite;
};

} // namespace doraven
