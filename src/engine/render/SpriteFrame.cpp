/*
 * Cuts sprite sheets into named frames. `addSpriteFrames` takes the sheet from the texture cache
 * and turns each entry of the list into a frame that shares it, and `spriteFrame` finds frames by
 * name. A frame holds its texture, so a sheet counts as used while one of its frames lives.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Shared.h"
#include "engine/data/PropertyList.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#include <array>

namespace doraven {
namespace {

SpriteFrame parseFrame(const std::string& name, const std::shared_ptr<Texture>& sheet, std::string_view description)
{
    std::array<float, 8> numbers{};
    for (float& number : numbers) {
        number = static_cast<float>(leadingInt(description));
        // After the last number no comma is found, and `npos + 1` wraps to 0, so nothing is
        // removed.
        description.remove_prefix(description.find(',') + 1);
    }
    const auto [x, y, width, height, left, top, fullWidth, fullHeight] = numbers;
    // The list measures from the top, the offset from the bottom: a part 60 high, 10 below the top
    // of a picture of 100, gets 30.
    return {name, sheet, {x, y, width, height}, {left, fullHeight - top - height}, {fullWidth, fullHeight}};
}

} // namespace

SpriteFramePtr wholeFrame(std::shared_ptr<Texture> texture, std::string name)
{
    if (!texture)
        return nullptr;
    // Read before the texture is moved away.
    const Rect bounds = texture->bounds();
    return std::make_shared<SpriteFrame>(SpriteFrame{std::move(name), std::move(texture), bounds, {}, bounds.size()});
}

SpriteFrameCache& SpriteFrameCache::sharedSpriteFrameCache()
{
    return shared<SpriteFrameCache>();
}

void SpriteFrameCache::addSpriteFrames(std::string_view listName, std::string_view imageName)
{
    const std::shared_ptr<Texture> sheet = TextureCache::sharedTextureCache().addImage(imageName);
    const Value list = loadPropertyList(listName);
    if (!sheet || !list)
        return;
    // A name that is already known gets the new frame, while sprites that hold the old one keep
    // it.
    for (const auto& [name, description] : list.require("frames").entries())
        m_frames[name] = std::make_shared<SpriteFrame>(parseFrame(name, sheet, description.text()));
}

SpriteFramePtr SpriteFrameCache::spriteFrame(const std::string& name) const
{
    const auto frame = m_frames.find(name);
    if (frame != m_frames.end())
        return frame->second;
    logWarning("missing frame %s", name.c_str());
    return nullptr;
}

} // namespace doraven
