#pragma once

#include "common/Build.h"
#include "players/Layers.h"

namespace contentgen::players {

struct SpriteFrame {
    std::string name;
    const Cutout* cutout; ///< Placed from the top left of the untrimmed frame.
    glm::ivec2 fullSize;
};

/// Packs the frames into `stem`.png, sharing pictures that are alike, and lists them in `stem`.plist under "frames",
/// each as "x,y,width,height,left,top,fullWidth,fullHeight".
void writeSpriteSheet(const Path& stem, const std::vector<SpriteFrame>& frames);

} // namespace contentgen::players
