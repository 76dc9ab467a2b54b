/*
 * Paints the sky and what shines or drifts in it. The base is one rectangle with a fade, and the
 * other layers go over it with partial opacity. Clouds are worked out for each point from noise,
 * while stars, fireworks and searchlights are built from small shapes. Directions are angles from
 * straight up, and the easel's dice place whatever is scattered.
 */
#include "grounds/Layers.h"
#include "grounds/Noise.h"

#include <glm/gtc/constants.hpp>

namespace contentgen::grounds {
namespace {

constexpr float kSkyTop = kStageSize.y;
/// Well behind the boundary boards, so that no gap can show under the sky.
constexpr float kSkyBottom = 180;

Point heading(float radiansFromUp)
{
    // 0 points up and a quarter turn points right, so positive angles lean to the right.
    return {std::sin(radiansFromUp), std::cos(radiansFromUp)};
}

} // namespace

void paintSky(Easel& easel, const Source& layer)
{
    const std::vector<Colour> colours = coloursOf(layer["colours"]);
    // The rectangle goes lower than the default end of the fade, so sky remains behind whatever
    // stands at the horizon.
    easel.brush.fill(rectangle({kStageLeft, kSkyBottom}, {kStageRight, kSkyTop}),
                     Fade{{0, kSkyTop}, {0, layer.number("down to", kHorizon)}, {colours.begin(), colours.end()}});
}

void paintClouds(Easel& easel, const Source& layer)
{
    const Colour lit = layer["lit"].colour();
    const Colour shade = layer["shade"].colour();
    const glm::vec2 size = layer["size"].vec2();
    // A short step through the noise towards the light, used below to tell the lit side.
    const glm::vec2 towardsLight = layer["light"].vec2() * 0.16f;
    // More cover lowers the bar: 0 gives 0.5, which little noise exceeds, and 1 gives -0.5, which
    // most of it does.
    const float threshold = 0.5f - layer["cover"].number();
    const float softness = layer["softness"].number();
    const float opacity = layer.number("opacity", 1);
    // A random start in the noise gives each cloud layer its own shapes.
    const glm::vec2 drift{easel.dice.between(0, 100), easel.dice.between(0, 100)};

    easel.brush.shade(kHorizon, kSkyTop, [&](Point point) -> Ink {
        // Clouds shrink and flatten towards the horizon.
        const float nearness = 0.45f + 0.55f * (point.y - kHorizon) / (kSkyTop - kHorizon);
        // `nearness` falls from 1 at the top to 0.45 at the horizon. There the noise runs about
        // 1.5 times as fast across and 2.2 times as fast upwards, so clouds get smaller and
        // flatter still.
        const glm::vec2 at =
            drift + glm::vec2((point.x - kStageCentre.x) / std::sqrt(nearness), 200 * std::log(nearness)) / size;
        const float density = fractalNoise(at, 5);
        // The opacity below starts from 0 at this same threshold, so leaving early shows no edge
        // and saves the second noise.
        if (density < threshold)
            return {kBlack, 0};
        // Where the cloud thins out towards the light, the difference is positive and the point is
        // lit.
        const float light = glm::smoothstep(-0.16f, 0.1f, density - fractalNoise(at + towardsLight, 3));
        return {glm::mix(shade, lit, light), opacity * glm::smoothstep(threshold, threshold + softness, density)};
    });
}

void paintStars(Easel& easel, const Source& layer)
{
    Dice& dice = easel.dice;
    for (int left = layer["count"].integer(); left > 0; --left) {
        // The square root puts more stars high up. The same value scales their opacity, so they
        // die away towards the horizon.
        const float height = std::sqrt(dice.roll());
        const Point at{dice.between(kStageLeft, kStageRight), glm::mix(kHorizon + 30, kSkyTop, height)};
        const float brightness = dice.roll();
        easel.brush.disc(at, 0.25f + 0.35f * brightness * brightness, {kWhite, height * (0.3f + 0.6f * brightness)});
    }
}

void paintGlow(Easel& easel, const Source& layer)
{
    easel.brush.glow(layer["at"].vec2(), layer["size"].vec2(), {layer["colour"].colour(), layer["strength"].number()});
}

void paintFirework(Easel& easel, const Source& layer)
{
    const Point centre = layer["at"].vec2();
    const float radius = layer["radius"].number();
    const Colour colour = layer["colour"].colour();
    easel.brush.glow(centre, glm::vec2(radius * 1.9f), {colour, 0.42f});

    constexpr int kSparks = 64;
    for (int spark = 0; spark < kSparks; ++spark) {
        // Sparks are 5.6 degrees apart and shifted by up to half of that, which breaks the
        // regularity without letting them swap places.
        const Point direction = heading(glm::two_pi<float>() * (spark + easel.dice.roll() / 2) / kSparks);
        // Even sparks form the outer shell and odd ones fill the inside.
        const float reach = radius * (spark % 2 ? easel.dice.between(0.4f, 0.7f) : easel.dice.between(0.85f, 1));
        const auto flight = [&](float time) {
            // The spark flies straight out while its fall grows with the square of time, reaching
            // 0.16 of its reach at the end.
            return centre + reach * (direction * time - Point(0, 0.16f * time * time));
        };
        // The three trails all end at the spark but start later and get wider, so together they
        // thicken towards the head.
        for (const float start : {0.25f, 0.55f, 0.8f})
            easel.brush.stroke(trace(4, [&](float t) { return flight(glm::mix(start, 1.0f, t)); }), 0.2f + 0.4f * start,
                               {colour, 0.45f});
        easel.brush.disc(flight(1), 0.45f, glm::mix(colour, kWhite, 0.7f));
    }
    easel.brush.glow(centre, glm::vec2(radius * 0.35f), {kWhite, 0.8f});
}

void paintSearchlights(Easel& easel, const Source& layer)
{
    constexpr float kReach = 135;
    for (const Source& beam : layer["beams"].items()) {
        const Point lamp = beam["at"].vec2();
        const float lean = glm::radians(beam["lean"].number());
        const Colour colour = beam["colour"].colour();
        // The beam fades to nothing at its full reach, which hides the flat end of the triangles.
        const Fade fade{lamp, lamp + heading(lean) * kReach, {{colour, 0.2f}, {colour, 0.09f}, {colour, 0}}};
        // Four wedges inside one another add up, so the beam is brightest along its middle and
        // soft at the sides.
        for (const float spread : {0.085f, 0.065f, 0.045f, 0.02f})
            easel.brush.fill({lamp, lamp + heading(lean - spread) * kReach, lamp + heading(lean + spread) * kReach},
                             fade);
    }
}

} // namespace contentgen::grounds
