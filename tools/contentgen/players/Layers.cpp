/*
 * Turns a grid of samples into one trimmed picture per layer. gather routes each sample by its
 * part to a layer and sums it there as premultiplied coverage. splitIntoLayers then walks the
 * layers from last to first, and cutOut divides out what the layers above will hide before adding
 * its own share to `above`. The backward order matters, because a layer's alpha depends on
 * everything drawn over it.
 */
#include "players/Layers.h"

#include <algorithm>

namespace contentgen::players {
namespace {

constexpr float kShadowOpacity = 0.3f;
// Slightly under 1, because summed sample weights can fall just short of it, and because cutOut
// divides by what is left.
constexpr float kHidden = 0.999f;

/// Where the samples of a part go, and what multiplies their red, green, blue and alpha.
struct Route {
    size_t layer = 0;
    glm::vec4 factor{};
};

std::array<Route, kPartCount> routesFor(const std::vector<Layer>& layers, const Kit& kit)
{
    std::array<Route, kPartCount> routes;
    for (size_t index = 0; index < kPartCount; ++index) {
        const auto part = static_cast<Part>(index);
        auto layer =
            std::ranges::find_if(layers, [&](const Layer& l) { return std::ranges::count(l.parts, part) > 0; });
        // A layer that lists the part wins over one with no parts. If there is neither, the
        // default route stays: layer 0 with a factor of zero, which adds nothing visible.
        if (layer == layers.end())
            layer = std::ranges::find_if(layers, [](const Layer& l) { return l.parts.empty(); });
        if (layer == layers.end())
            continue;
        // The game multiplies the layer by its tint later, so a part of that same tint stays
        // uncoloured here, or it would be tinted twice.
        const glm::vec3 colour = tintOf(part) == layer->tint ? glm::vec3(1) : kit.colour(tintOf(part));
        routes[index] = {static_cast<size_t>(layer - layers.begin()),
                         {colour, part == Part::Shadow ? kShadowOpacity : 1}};
    }
    return routes;
}

/// The pixels that a layer's samples fall in and one more on each side, each with its premultiplied share.
struct Coverage {
    Box box;
    std::vector<glm::vec4> shares;

    glm::vec4& at(glm::ivec2 pixel) { return shares[(pixel.y - box.corner.y) * box.size.x + pixel.x - box.corner.x]; }
    glm::vec4 share(glm::ivec2 pixel) const
    {
        const glm::ivec2 inside = pixel - box.corner;
        return box.contains(pixel) ? shares[inside.y * box.size.x + inside.x] : glm::vec4();
    }
};

Coverage coverageAround(const Extent& pixels)
{
    if (pixels.low.x > pixels.high.x)
        return {};
    // Pixels 4 to 6 give a corner at 3 and a size of 5, which covers 3 to 7. The margin leaves
    // room for the bleed.
    const Box box{glm::ivec2(pixels.low) - 1, glm::ivec2(pixels.high - pixels.low) + 3};
    return {box, std::vector<glm::vec4>(static_cast<size_t>(box.size.x) * box.size.y)};
}

template <typename Visit>
void forEachSample(const Samples& samples, int samplesPerPixel, Visit visit)
{
    // Blocks of samples match whole pixels only if the box's corner is a multiple of
    // `samplesPerPixel`.
    const glm::ivec2 corner = samples.box.corner / samplesPerPixel;
    const Sample* sample = samples.cells.data();
    for (int y = 0; y < samples.box.size.y; ++y) {
        for (int x = 0; x < samples.box.size.x; ++x, ++sample) {
            if (sample->part != Part::Nothing)
                visit(corner + glm::ivec2(x, y) / samplesPerPixel, *sample);
        }
    }
}

std::vector<Coverage> gather(const Samples& samples, int samplesPerPixel, const std::vector<Layer>& layers,
                             const Kit& kit)
{
    const std::array<Route, kPartCount> routes = routesFor(layers, kit);
    std::vector<Extent> extents(layers.size());
    // The first pass only measures, so that each layer's buffer has its final size before the
    // second pass adds to it.
    forEachSample(samples, samplesPerPixel, [&](glm::ivec2 pixel, Sample sample) {
        extents[routes[static_cast<size_t>(sample.part)].layer].include(pixel);
    });
    std::vector<Coverage> coverages;
    coverages.reserve(extents.size());
    for (const Extent& extent : extents)
        coverages.push_back(coverageAround(extent));
    // With 6 samples a side each one weighs 1/36, so 18 opaque samples give a pixel an alpha of
    // 0.5.
    const float weight = 1.0f / static_cast<float>(samplesPerPixel * samplesPerPixel);
    forEachSample(samples, samplesPerPixel, [&](glm::ivec2 pixel, Sample sample) {
        const Route& route = routes[static_cast<size_t>(sample.part)];
        coverages[route.layer].at(pixel) += glm::vec4(glm::vec3(sample.colour) / 255.0f, 1) * route.factor * weight;
    });
    return coverages;
}

/// The colour of the layer beside a pixel that it does not reach, if it is there at all.
glm::vec4 bleedInto(const Coverage& coverage, glm::ivec2 pixel)
{
    glm::vec4 sum{};
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x)
            sum += coverage.share(pixel + glm::ivec2(x, y));
    }
    // Dividing by alpha makes the averaged colour opaque. With no coverage nearby the sum is zero
    // and stays transparent.
    return sum.a > 0 ? sum / sum.a : sum;
}

uint32_t packed(glm::vec4 colour)
{
    // Premultiplied channels must not exceed alpha, nor alpha 1, or a byte could spill into its
    // neighbour when shifted. Adding 0.5 rounds to the nearest value.
    const glm::uvec4 bytes(glm::min(colour, glm::vec4(std::min(colour.a, 1.0f))) * 255.0f + 0.5f);
    return bytes.a << 24 | bytes.r << 16 | bytes.g << 8 | bytes.b;
}

Cutout trimmed(const Cutout& cutout)
{
    Extent visible;
    for (int i = 0; i < static_cast<int>(cutout.pixels.size()); ++i) {
        if (cutout.pixels[i] != 0)
            visible.include(glm::ivec2(i % cutout.box.size.x, i / cutout.box.size.x));
    }
    if (visible.low.x > visible.high.x)
        return {};
    const glm::ivec2 first(visible.low);
    Cutout result{{cutout.box.corner + first, glm::ivec2(visible.high) - first + 1}, {}};
    for (int y = 0; y < result.box.size.y; ++y) {
        const auto row = cutout.pixels.begin() + (first.y + y) * cutout.box.size.x + first.x;
        result.pixels.insert(result.pixels.end(), row, row + result.box.size.x);
    }
    return result;
}

/// `above` holds in its alpha how much of each pixel the later layers take, and gains this layer's share.
Cutout cutOut(const Coverage& coverage, Coverage& above, bool bleeds, float opacity)
{
    Cutout cutout{coverage.box, {}};
    for (int y = 0; y < coverage.box.size.y; ++y) {
        for (int x = 0; x < coverage.box.size.x; ++x) {
            const glm::ivec2 pixel = coverage.box.corner + glm::ivec2(x, y);
            const glm::vec4 share = coverage.share(pixel) * opacity;
            float& taken = above.at(pixel).a;
            // If later layers take 0.5 of a pixel and this one has 0.25, it is stored with 0.25 /
            // 0.5 = 0.5, of which the later layers let half through: 0.25 again. With an opacity
            // clearly below 1 `taken` stays under kHidden, so nothing bleeds.
            if (taken < kHidden)
                cutout.pixels.push_back(packed(share / (1 - taken)));
            else
                cutout.pixels.push_back(bleeds ? packed(bleedInto(coverage, pixel)) : 0);
            taken += share.a;
        }
    }
    return trimmed(cutout);
}

} // namespace

std::vector<Cutout> splitIntoLayers(const Samples& samples, int samplesPerPixel, const std::vector<Layer>& layers,
                                    const Kit& kit, float opacity)
{
    const std::vector<Coverage> coverages = gather(samples, samplesPerPixel, layers, kit);
    // Spans the whole sample box plus the same margin, so every pixel that cutOut visits lies
    // inside it; `at` does not check.
    Coverage above = coverageAround(
        {samples.box.corner / samplesPerPixel, (samples.box.corner + samples.box.size) / samplesPerPixel});
    std::vector<Cutout> cutouts(layers.size());
    for (size_t i = layers.size(); i-- > 0;)
        cutouts[i] = cutOut(coverages[i], above, layers[i].parts != std::vector{Part::Shadow}, opacity);
    return cutouts;
}

} // namespace contentgen::players
