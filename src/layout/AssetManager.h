#pragma once

#include "engine/base/Shared.h"

#include <string>

namespace doraven {

/// Tells which set of pictures suits the window, and how the window compares with the size that set was made for.
/// The values are fixed at its first use.
class AssetManager {
public:
    static AssetManager& sharedManager() { return shared<AssetManager>(); }
    AssetManager();

    const std::string& getDirectoryPrefix() const { return directoryPrefix; }
    float getScaleX() const { return scaleX; }
    float getScaleY() const { return scaleY; }
    /// The smaller of the two.
    float getScale() const;
    /// 1, 2 or 4: the factor by which outlines and shadows grow on larger screens.
    float getFontScale() const { return fontScale; }

private:
    std::string directoryPrefix;
    float scaleX;
    float scaleY;
    float fontScale;
};

} // namespace doraven
