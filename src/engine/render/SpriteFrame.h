#pragma once

#include "engine/base/Geometry.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace doraven {

class Texture;

/// What a sprite shows: a part of a texture, which may have been trimmed from a larger picture.
struct SpriteFrame {
    std::string name;
    std::shared_ptr<Texture> texture;
    /// In the texture's pixels, from its top left.
    Rect source;
    /// Of the trimmed part's lower left corner within the whole picture.
    Point offset;
    /// Of the whole picture.
    Size size;
};

using SpriteFramePtr = std::shared_ptr<const SpriteFrame>;

/// The whole of a texture as a frame; null for no texture.
SpriteFramePtr wholeFrame(std::shared_ptr<Texture> texture, std::string name = {});

/// The frames of the loaded sprite sheets, by name.
class SpriteFrameCache {
public:
    static SpriteFrameCache& sharedSpriteFrameCache();

    /// The list's "frames" gives each name "x,y,width,height,left,top,fullWidth,fullHeight": its box in the sheet,
    /// that box's place in the untrimmed picture, and the untrimmed size.
    void addSpriteFrames(std::string_view listName, std::string_view imageName);
    void removeSpriteFrames() { m_frames.clear(); }

    /// A name that no sheet holds gives null, and is logged as a warning.
    SpriteFramePtr spriteFrame(const std::string& name) const;

private:
    std::unordered_map<std::string, SpriteFramePtr> m_frames;
};

} // namespace doraven
