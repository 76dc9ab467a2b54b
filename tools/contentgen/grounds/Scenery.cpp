/*
 * Paints what stands behind the ground: a ready drawing, hills, trees, a skyline or floodlights.
 * Each painter handles one layer of settings, and the shapes within it are laid over each other in
 * the order they are drawn. Trees and buildings go down to a common foot that nearer layers are
 * meant to cover. Dice from the shared easel vary sizes, gaps and tones.
 */
#include "grounds/Layers.h"
#include "grounds/Noise.h"

namespace contentgen::grounds {
namespace {

/// Scenery reaches down to here, behind the stands and the boards.
constexpr float kFoot = 190;

/// A crown of leafy clumps in the given tones, darkest first, lit from the upper left.
void paintTree(Easel& easel, Point crown, float radius, const std::vector<Colour>& tones)
{
    Dice& dice = easel.dice;
    // One tint for the whole tree keeps its tones related. The braces evaluate from left to right,
    // so the rolls are drawn in a fixed order.
    const Colour variation{dice.between(0.85f, 1.25f), dice.between(0.92f, 1.06f), 1};
    const glm::vec2 shape = radius * glm::vec2(1, dice.between(0.8f, 1.2f));
    // Fills the space under the crown in the darkest tone, so no background shows between the
    // leaves and the foot. `tones` must not be empty.
    easel.brush.fill(rectangle({crown.x - radius * 0.7f, kFoot}, {crown.x + radius * 0.7f, crown.y}), tones.front());
    easel.brush.disc(crown, radius * 0.8f, tones.front() * variation);
    for (size_t tone = 0; tone < tones.size(); ++tone) {
        // With four tones this takes 0, 0.25, 0.5 and 0.75. It drives the spread, the shift and
        // the size of the clumps.
        const float lightness = static_cast<float>(tone) / tones.size();
        for (int clump = 0; clump < 34; ++clump) {
            const float angle = dice.between(0, 6.283f);
            // The square root spreads the clumps evenly over the disc instead of crowding them in
            // the centre. Lighter tones keep to a smaller area, so darker leaves remain visible
            // round them.
            const float out = std::sqrt(dice.roll()) * (0.9f - 0.5f * lightness);
            // Lighter clumps move up and to the left, towards the light.
            const Point offset = Point(std::cos(angle), std::sin(angle)) * out + Point(-0.35f, 0.5f) * lightness;
            easel.brush.disc(crown + offset * shape, radius * dice.between(0.16f, 0.3f) * (1 - 0.75f * lightness),
                             tones[tone] * variation);
        }
    }
}

void paintWindows(Easel& easel, Point corner, Point opposite, Colour light, float share)
{
    for (float y = opposite.y - 2.6f; y > corner.y; y -= 2.1f) {
        // Rolled once per floor, so some floors are nearly dark and others busy: a share of 0.5
        // gives 0.1 to 0.9, with the wanted share as the average.
        const float floorShare = share * easel.dice.between(0.2f, 1.8f);
        // Columns stop 1.4 short of the right side. A window is 1 wide, so at least 0.4 of wall
        // remains beside it.
        for (float x = corner.x + 0.9f; x < opposite.x - 1.4f; x += 1.7f) {
            if (easel.dice.chance(floorShare))
                easel.brush.fill(rectangle({x, y}, {x + 1, y + 0.9f}), {light, easel.dice.between(0.35f, 0.95f)});
        }
    }
}

void paintLampBank(Brush& brush, Point centre, float metre, float tilt, const Source& layer)
{
    constexpr int kColumns = 6;
    constexpr int kRows = 4;
    // The presence of "glare" is what switches the lamps on.
    const bool lit = layer.has("glare");
    // Tilting only shifts points up or down by their x, so the sides of the frame stay upright.
    const auto onFrame = [&](float x, float y) { return centre + metre * Point(x, y + tilt * x); };
    const Outline frame = {onFrame(-3.5f, -2.4f), onFrame(3.5f, -2.4f), onFrame(3.5f, 2.4f), onFrame(-3.5f, 2.4f)};
    brush.fill(frame, layer["steel"].colour() * 0.6f);
    // The 2.5 and 1.5 below are half of one less than the columns and rows, which centres the
    // grid. They have to change along with those counts.
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column)
            brush.disc(onFrame(1.1f * (column - 2.5f), 1.1f * (row - 1.5f)), 0.45f * metre, kWhite * (lit ? 1 : 0.93f));
    }
    if (!lit)
        return;
    const Colour glare = layer["glare"].colour();
    // A wide haze, a bright core and a thin level streak, in that order, so that the streak stays
    // on top.
    brush.glow(centre, glm::vec2(20 * metre), {glare, 0.5f});
    brush.glow(centre, glm::vec2(8, 6.5f) * metre, {glare, 0.95f});
    brush.glow(centre, glm::vec2(22, 0.7f) * metre, {kWhite, 0.7f});
}

} // namespace

void paintDrawing(Easel& easel, const Source& layer)
{
    // A relative name is looked up beside the settings file, not in the working directory.
    easel.brush.draw(layer.file().parent_path() / layer["file"].text(), kStageCentre, kStageSize);
}

void paintHills(Easel& easel, const Source& layer)
{
    const float slope = layer["slope"].number();
    // The default is twice the height of the stage, which leaves the hills without snow.
    const float snowLine = layer.number("snow line", 2 * kStageSize.y);
    const Colour lit = layer["lit"].colour();
    const Colour shade = layer["shade"].colour();
    const Colour mist = layer["mist"].colour();
    const glm::vec2 mistHeights = layer["mist heights"].vec2();

    for (const Source& item : layer["peaks"].items()) {
        const Point peak = item.vec2();
        // The 4 above the summit leave room for a ragged ridge. They also keep the divisor `6 -
        // off.y` below at 2 or more.
        easel.brush.shade(kHorizon, peak.y + 4, [&](Point point) -> Ink {
            const Point off = point - peak;
            // How far the point lies below the two straight flanks: with a slope of 0.5, a point
            // 20 below the peak and 10 to the side gives 15.
            const float depth = -off.y - slope * std::abs(off.x);
            // Noise moves the ridge by roughly 6 times the slope, so for slopes up to about 1
            // nothing visible is lost here, and the costly noise is skipped.
            if (depth < -6)
                return {kBlack, 0};
            // `peak.x` selects a different line of the noise for each peak, so they do not share
            // one outline.
            const float inside = depth + 6 * slope * fractalNoise({point.x / 15, peak.x}, 3);
            // Spurs fan out from the summit, and a crooked spine parts the sunny face from the shaded one.
            const float fan = off.x / (6 - off.y) + 0.3f * fractalNoise({point.y / 8, peak.x}, 2);
            const float spur = noise({fan * 5, peak.x});
            const float sunny = 1 - glm::smoothstep(0.1f, 0.14f, fan + 0.3f * spur);
            // Spurs carry the snow line up and down by about 6, and finer noise by about 2.
            const float snow = glm::smoothstep(-0.4f, 0.4f, point.y - snowLine + 6 * spur + 2 * noise(point / 2.5f));
            const Colour rock = glm::mix(shade, lit, sunny) * (1 + 0.035f * glm::smoothstep(-0.1f, 0.1f, spur));
            // Snow covers at most 55 percent of the rock in full shade but 97 percent in the sun.
            const Colour surface = glm::mix(rock, kWhite, snow * (0.55f + 0.42f * sunny));
            // Mist is complete at the first height and gone at the second, so the first must be
            // the lower. The opacity measures the distance to the ridge in pixels and is 0.5 on
            // the line itself, which smooths the edge.
            return {glm::mix(mist, surface, glm::smoothstep(mistHeights.x, mistHeights.y, point.y)),
                    inside * easel.brush.pixelsPerPoint() + 0.5f};
        });
    }
}

void paintTrees(Easel& easel, const Source& layer)
{
    const std::vector<Colour> tones = coloursOf(layer["tones"]);
    const glm::vec2 across = layer["across"].vec2();
    const glm::vec2 heights = layer["heights"].vec2();
    const float radius = layer["radius"].number();
    // The step depends on the radius, which must be above 0 or the loop would never end.
    for (float x = across.x; x < across.y; x += radius * easel.dice.between(0.9f, 1.7f)) {
        const Point crown{x, easel.dice.between(heights.x, heights.y)};
        paintTree(easel, crown, radius * easel.dice.between(0.75f, 1.2f), tones);
    }
}

void paintSkyline(Easel& easel, const Source& layer)
{
    Dice& dice = easel.dice;
    const glm::vec2 across = layer["across"].vec2();
    const glm::vec2 heights = layer["heights"].vec2();
    const Colour wall = layer["wall"].colour();
    const Colour mist = layer["mist"].colour();
    for (float left = across.x; left < across.y;) {
        const float width = dice.between(8, 17);
        const float tallness = dice.roll();
        // Squaring keeps most buildings low: a roll of 0.5 reaches only a quarter of the way up
        // the range.
        const Point top{left + width, glm::mix(heights.x, heights.y, tallness * tallness)};
        const Colour tone = wall * dice.between(0.88f, 1.1f);
        // The fade uses heights shared by all buildings, not those of each one, so the mist lies
        // level across the skyline.
        const Fade fade{{0, heights.y}, {0, heights.x - 22}, {tone, tone, mist}};
        const float middle = left + width / 2;
        // Half the buildings get a narrower block on the roof. It starts 1 below the top, and the
        // main body painted later covers the seam.
        if (dice.chance(0.5f))
            easel.brush.fill(rectangle({middle - width / 4, top.y - 1}, {middle + width / 4, top.y + 3}), fade);
        if (tallness > 0.7f)
            easel.brush.stroke({{middle, top.y}, {middle, top.y + 9}}, 0.5f, tone);
        easel.brush.fill(rectangle({left, kFoot}, top), fade);
        easel.brush.fill(rectangle({left, kFoot}, {left + width * 0.3f, top.y}), {mist, 0.2f});
        if (layer.has("windows"))
            paintWindows(easel, {left, kHorizon}, top, layer["windows"].colour(), layer["lit"].number());
        // Below 1 the next building overlaps this one, above 1 a gap opens: a width of 10 moves on
        // by 8 to 13.5.
        left += width * dice.between(0.8f, 1.35f);
    }
}

void paintFloodlights(Easel& easel, const Source& layer)
{
    const Ring heads{layer["radius"].number(), layer["height"].number()};
    const Colour steel = layer["steel"].colour();
    for (const Source& item : layer["bearings"].items()) {
        const float bearing = item.number();
        const float metre = heads.pointsPerMetre(bearing);
        const Point head = heads.at(bearing);
        // Same radius as the head but at ground level, so the mast stands upright.
        const Point foot = Ring{heads.radius, 0}.at(bearing);
        const Point half{0.7f * metre, 0};
        // The mast tapers from 1.4 m at the foot to 0.56 m at the head.
        easel.brush.fill({foot - half, foot + half, head + half * 0.4f, head - half * 0.4f},
                         Fade{foot - half, foot + half, {steel, steel, steel * 0.45f}});
        // Two struts spread from the mast, 5.5 m below the head, to the underside of the lamp
        // bank.
        for (const float side : {-2.6f, 2.6f})
            easel.brush.stroke({head - Point(0, 5.5f * metre), head + Point(side, -2) * metre}, 0.22f * metre,
                               steel * 0.8f);
        // The tilt follows the bearing and its sign, so banks on the left and right lean opposite
        // ways: a bearing of 52 gives 0.2.
        paintLampBank(easel.brush, head, metre, bearing / 260, layer);
    }
}

} // namespace contentgen::grounds
