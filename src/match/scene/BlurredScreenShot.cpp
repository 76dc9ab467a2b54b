#include "match/scene/BlurredScreenShot.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Layer.h"

#include <string>

namespace doraven {
namespace {

/// Nine samples along one axis.
std::string gaussianBlur(const std::string& axis)
{
    return R"(
        precision mediump float;
        uniform sampler2D u_texture;
        varying vec2 v_texCoord;
        const float blurSize = 2.0 / 512.0;

        vec4 pair(float steps)
        {
            vec2 offset = vec2()" +
           axis + R"() * blurSize * steps;
            return texture2D(u_texture, v_texCoord - offset) + texture2D(u_texture, v_texCoord + offset);
        }

        void main()
        {
            gl_FragColor = 0.16 * texture2D(u_texture, v_texCoord) +
                           0.15 * pair(1.0) + 0.12 * pair(2.0) + 0.09 * pair(3.0) + 0.05 * pair(4.0);
        })";
}

const std::string horizontalPassGaussianBlur_frag = gaussianBlur("1.0, 0.0");
const std::string verticalPassGaussianBlur_frag = gaussianBlur("0.0, 1.0");
const Shader kHorizontalPass{horizontalPassGaussianBlur_frag.c_str()};
const Shader kVerticalPass{verticalPassGaussianBlur_frag.c_str()};

/// The blur's steps are shares of the picture, so at half the size it reaches as far and loses nothing. At 1024x600,
/// under the software renderer on one thread, the frame that paints it takes 115 ms at the window's size and 36 ms at
/// half; the 80 ms between them would take the way from a side's tile to the drawn match intro, 0.33 s, past its aim
/// of 0.4 s.
constexpr float kShrink = 0.5f;

/// Paints the node with its anchor at the picture's centre.
SpriteFramePtr paintCentred(const Node& node, float scale)
{
    const Size size = windowSize() * kShrink;
    const Transform toCentre{{scale, 0}, {0, scale}, size.centre() - node.position() * scale};
    return paintedFrame(static_cast<int>(size.width), static_cast<int>(size.height),
                        [&](DrawList& list) { node.visit(list, toCentre); });
}

SpriteFramePtr blurPass(SpriteFramePtr source, const Shader& shader)
{
    Sprite sprite(std::move(source));
    sprite.setShader(&shader);
    return paintCentred(sprite, 1);
}

} // namespace

BlurredScreenShot::BlurredScreenShot(const Node& node)
{
    setFrame(blurPass(blurPass(paintCentred(node, kShrink), kHorizontalPass), kVerticalPass));
    setScale(1 / kShrink);
}

} // namespace doraven
