#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace doraven {

enum class Blend;
struct Shader;

/// A picture, anchored at its centre and as large as what it shows.
class Sprite : public Node {
public:
    /// Shows nothing yet.
    Sprite();
    /// A picture file; if it is missing, the sprite shows nothing and has no size.
    explicit Sprite(std::string_view image);
    explicit Sprite(SpriteFramePtr frame);

    void setImage(std::string_view image);
    /// A frame of the loaded sprite sheets.
    void setFrameNamed(const std::string& name);
    void setFrame(SpriteFramePtr frame);
    /// Null while it shows nothing.
    const SpriteFramePtr& frame() const { return m_frame; }

    /// Mirrors the picture within the content box, and not the children.
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    bool isFlippedX() const { return m_flippedX; }

    Blend blend() const { return m_blend; }
    void setBlend(Blend blend) { m_blend = blend; }
    void setShader(const Shader* shader) { m_shader = shader; }

protected:
    void draw(DrawList& list, const Transform& toWorld) const override;

private:
    SpriteFramePtr m_frame;
    const Shader* m_shader = nullptr;
    Blend m_blend;
    bool m_flippedX = false;
};

using SpritePtr = std::shared_ptr<Sprite>;

/// A render texture: what `paint` draws into the list, on transparency, as a frame of this size.
SpriteFramePtr paintedFrame(int width, int height, const std::function<void(DrawList&)>& paint);

} // namespace doraven
