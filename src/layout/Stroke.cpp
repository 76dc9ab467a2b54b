#include "layout/Stroke.h"

#include "engine/render/DrawList.h"
#include "layout/AssetManager.h"
#include "layout/PrintSum.h"

#include <cmath>
#include <numbers>

namespace doraven {
namespace {

constexpr int kDegreesBetweenCopies = 10;
constexpr float kShadowStart = 90;
constexpr float kShadowEnd = 180;
constexpr float kFullCircle = 360;
constexpr int kZStroke = -1;
constexpr int kZShadowBehindStroke = -2;

/// Turns a sprite into a stamp in one colour whose prints add up, for as long as it lives.
///
/// Each print adds its colour and the square of its opacity, so the rim of a stroke, where the prints are faint, is
/// fainter still, and a faint stroke does not turn solid where its prints overlap.
class Stamp {
public:
    Stamp(Sprite& sprite, Colour colour, uint8_t opacity)
        : m_sprite(sprite), m_colour(sprite.colour()), m_opacity(sprite.opacity()), m_blend(sprite.blend()),
          m_visible(sprite.isVisible())
    {
        sprite.setColour(colour);
        sprite.setOpacity(opacity);
        sprite.setBlend(Blend::addStraight);
        sprite.setVisible(true);
    }

    ~Stamp()
    {
        m_sprite.setColour(m_colour);
        m_sprite.setOpacity(m_opacity);
        m_sprite.setBlend(m_blend);
        m_sprite.setVisible(m_visible);
    }

    /// Prints the sprite unscaled and upright, with the lower left of its content box at `corner`.
    void print(DrawList& list, Point corner) const
    {
        m_sprite.visit(list, Transform::translation(corner) * m_sprite.toParent().inverse());
    }

private:
    Sprite& m_sprite;
    Colour m_colour;
    uint8_t m_opacity;
    Blend m_blend;
    bool m_visible;
};

Point directionOf(int degreesFromUp)
{
    const float radians = static_cast<float>(degreesFromUp) * std::numbers::pi_v<float> / 180;
    return {std::sin(radians), std::cos(radians)};
}

SpriteFramePtr frameOf(const DrawList& prints, const Sprite& sprite, Size size)
{
    if (sprite.frame() && sprite.children().empty()) {
        if (SpriteFramePtr sum = sumOfPrints(*sprite.frame(), prints, size))
            return sum;
    }
    return paintedFrame(static_cast<int>(size.width), static_cast<int>(size.height),
                        [&](DrawList& list) { list = prints; });
}

} // namespace

SpritePtr createStroke(Sprite& sprite, int size, Colour colour, uint8_t opacity, float startAngle, float endAngle,
                       bool attach)
{
    const float radius =
        static_cast<float>(size) * AssetManager::sharedManager().getFontScale() * std::abs(sprite.scale());
    const Size inner = sprite.contentSize();
    const Size outer{std::floor(inner.width + 2 * radius), std::floor(inner.height + 2 * radius)};
    const Point margin = outer.centre() - inner.centre();

    DrawList prints;
    {
        const Stamp stamp(sprite, colour, opacity);
        for (int angle = static_cast<int>(startAngle); static_cast<float>(angle) < endAngle;
             angle += kDegreesBetweenCopies)
            stamp.print(prints, margin + directionOf(angle) * radius);
    }

    auto stroke = create<Sprite>(frameOf(prints, sprite, outer));
    stroke->setPosition(inner.centre());
    if (attach)
        sprite.addChild(stroke, {.z = kZStroke, .tag = kTagStroke});
    return stroke;
}

SpritePtr addOutline(Sprite& sprite, int size, Colour colour, uint8_t opacity)
{
    return createStroke(sprite, size, colour, opacity, 0, kFullCircle, true);
}

SpritePtr addDropshadow(Sprite& sprite, int size, Colour colour, uint8_t opacity)
{
    return createStroke(sprite, size, colour, opacity, kShadowStart, kShadowEnd, true);
}

void addStrokePlusDropshadow(Sprite& sprite, int strokeSize, int shadowSize, Colour strokeColour, Colour shadowColour,
                             uint8_t strokeOpacity, uint8_t shadowOpacity)
{
    auto shadow = createStroke(sprite, shadowSize, shadowColour, shadowOpacity, kShadowStart, kShadowEnd, false);
    addOutline(sprite, strokeSize, strokeColour, strokeOpacity);
    sprite.addChild(shadow, {.z = kZShadowBehindStroke});
}

} // namespace doraven
