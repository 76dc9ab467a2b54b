#pragma once

#include "layout/profile/ImageNames.h"
#include "layout/profile/LeagueLayout.h"
#include "layout/profile/MatchLayout.h"
#include "layout/profile/MenuLayout.h"
#include "layout/profile/Metrics.h"
#include "layout/profile/WorldCupLayout.h"

namespace doraven {

class Node;

/// The layout profile: every position, size, scale and picture name of the screens, worked out for one class of
/// screen. Lengths are in layout points from the lower left. The values stand by family in "layout/profile/".
class Resolution : public Metrics,
                   public ImageNames,
                   public FieldLayout,
                   public HudLayout,
                   public OverlayLayout,
                   public MenuLayout,
                   public LeagueLayout,
                   public WorldCupLayout {
public:
    explicit Resolution(const Metrics& metrics);
};

/// The profile for a window that is this many pixels wide. Its height plays no part.
Profile profileForWidth(float pixels);

/// The profile in force. Until one is installed it is that of the view's frame.
const Resolution& resolution();

/// Puts a profile in force; references to the old one then read the new one. `windowWidth` is in points, and matters
/// only where the smallest profile stands in on a window that was laid out for a larger one.
void installResolution(Profile profile, float windowWidth = 0);

/// The scales at which a node is as wide as the layout, as high as it, and large enough to cover it. A node without a
/// size, such as a missing picture, gets 1.
float fitToWidthScale(const Node& node);
float fitToHeightScale(const Node& node);
float bgScale(const Node& node);

} // namespace doraven
