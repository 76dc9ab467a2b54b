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

SpriteFramePtr paintCentred(const Node& node, Point offset = {})
{
    const Size window = windowSize();
    const Transform toCentre = Transform::translation(window.centre() - offset - node.position());
    return paintedFrame(static_cast<int>(window.width), static_cast<int>(window.height),
                        [&](DrawList& list) { node.visit(list, toCentre); });
}

SpriteFramePtr blurPass(SpriteFramePtr source, const Shader& shader)
{
    Sprite sprite(std::move(source));
    sprite.setShader(&shader);
    return paintCentred(sprite);
}

} // namespace

BlurredScreenShot::BlurredScreenShot(const Node& node, Point offset)
{
    const SpriteFramePtr smeared = blurPass(paintCentred(node, offset), kHorizontalPass);
    setFrame(blurPass(smeared, kVerticalPass));
}

} // namespace doraven
