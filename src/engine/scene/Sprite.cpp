/*
 * Shows one frame of a texture as a node's picture. Each way of choosing a picture ends in
 * setFrame, which also sets the content size, so the anchor follows what is shown. Drawing places
 * the frame's source within that size by its offset.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace doraven {

Sprite::Sprite() : m_blend(Blend::over)
{
    setAnchorPoint(anchor::kCentre);
}

Sprite::Sprite(std::string_view image) : Sprite()
{
    setImage(image);
}

Sprite::Sprite(SpriteFramePtr frame) : Sprite()
{
    setFrame(std::move(frame));
}

void Sprite::setImage(std::string_view image)
{
    setFrame(wholeFrame(TextureCache::sharedTextureCache().addImage(image), std::string(image)));
}

void Sprite::setFrameNamed(const std::string& name)
{
    setFrame(SpriteFrameCache::sharedSpriteFrameCache().spriteFrame(name));
}

void Sprite::setFrame(SpriteFramePtr frame)
{
    m_frame = std::move(frame);
    // Without a frame the size falls back to zero, so no box of an earlier picture remains.
    setContentSize(m_frame ? m_frame->size : Size{});
}

void Sprite::draw(DrawList& list, const Transform& toWorld) const
{
    if (!m_frame || m_frame->source.width == 0 || opacity() == 0 || scaleX() == 0)
        return;
    Rect box{m_frame->offset.x, m_frame->offset.y, m_frame->source.width, m_frame->source.height};
    // Mirrored about the middle of the content box by a negative width: with size 100, offset 10
    // and source width 60, the box starts at 90 and runs left to 30.
    if (m_flippedX)
        box = {m_frame->size.width - box.x, box.y, -box.width, box.height};
    list.add({m_frame->texture, m_blend, m_shader}, toWorld, box, m_frame->source, premultiply(colour(), opacity()));
}

SpriteFramePtr paintedFrame(int width, int height, const std::function<void(DrawList&)>& paint)
{
    DrawList list;
    // Called once, right here; the texture takes over the recorded list, not the function.
    paint(list);
    return wholeFrame(std::make_shared<Texture>(width, height, std::move(list)));
}

} // namespace doraven
