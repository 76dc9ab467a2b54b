/*
 * Picks the picture set by the window's width alone, then derives both scales from that set's
 * reference size.
 */
#include "layout/AssetManager.h"

#include "engine/scene/Layer.h"

#include <algorithm>

namespace doraven {
namespace {

struct AssetSet {
    const char* folder;
    Size reference;
    float fontScale;
};

AssetSet assetSetFor(float windowWidth)
{
    if (windowWidth <= 480)
        return {"iphone/", {480, 320}, 1};
    if (windowWidth <= 1024)
        return {"iphonehd/", {960, 640}, 2};
    return {"iphonehd/", {2048, 1536}, 4};
}

} // namespace

AssetManager::AssetManager()
{
    // A window of 1024 x 768 gets the 960 x 640 set: `scaleX` is about 1.07, `scaleY` 1.2, and
    // `getScale` answers 1.07.
    const Size window = windowSize();
    const AssetSet set = assetSetFor(window.width);
    directoryPrefix = set.folder;
    scaleX = window.width / set.reference.width;
    scaleY = window.height / set.reference.height;
    fontScale = set.fontScale;
}

float AssetManager::getScale() const
{
    return std::min(scaleX, scaleY);
}

} // namespace doraven
