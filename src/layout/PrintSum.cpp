#include "layout/PrintSum.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace doraven {
namespace {

constexpr size_t kAlpha = 3;

/// What the prints of one pixel add to a pixel of the sum that lies `distance` further on.
struct Share {
    int distance;
    float weight;
};

/// A print that lies between pixels is shared among them. The sum is larger than the frame by `spare`.
std::vector<Share> sharesOf(const SpriteFrame& frame, const DrawList& prints, Size spare)
{
    const float rowLength = frame.source.width + spare.width;
    std::map<int, float> weights;
    for (const Quad& print : prints.quads()) {
        const Point shift = print.front().position - frame.offset;
        const Point place{std::clamp(shift.x, 0.0f, spare.width),
                          spare.height - std::clamp(shift.y, 0.0f, spare.height)};
        const float opacity = static_cast<float>(print.front().tint[kAlpha]) / kOpaque;
        for (const Point step : {Point{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
            const Point pixel = Point{std::floor(place.x), std::floor(place.y)} + step;
            const float overlap = (1 - std::abs(pixel.x - place.x)) * (1 - std::abs(pixel.y - place.y));
            if (overlap > 0)
                weights[static_cast<int>(pixel.y * rowLength + pixel.x)] += overlap * opacity;
        }
    }
    std::vector<Share> shares;
    shares.reserve(weights.size());
    for (const auto& [distance, weight] : weights)
        shares.push_back({distance, weight});
    return shares;
}

/// Fills `sum` from a part of the picture.
void addUp(const Image& picture, const Rect& part, std::span<const Share> shares, Image& sum)
{
    const int left = static_cast<int>(part.x);
    const int top = static_cast<int>(part.y);
    const int right = std::min(left + static_cast<int>(part.width), picture.width);
    const int bottom = std::min(top + static_cast<int>(part.height), picture.height);
    std::vector<float> coverages(static_cast<size_t>(sum.width) * sum.height);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const float ink =
                picture.pixels[static_cast<size_t>(y * picture.width + x) * Image::kBytesPerPixel + kAlpha];
            if (ink == 0)
                continue;
            float* const unshifted = &coverages[(y - top) * sum.width + x - left];
            for (const Share& share : shares)
                unshifted[share.distance] += ink * share.weight;
        }
    }

    uint8_t* pixel = sum.pixels.data();
    for (const float coverage : coverages) {
        const auto white = static_cast<uint8_t>(std::min<float>(coverage + 0.5f, kOpaque));
        pixel = std::fill_n(pixel, Image::kBytesPerPixel, white);
    }
}

bool isMirrored(const Quad& quad)
{
    return quad.back().position.x < quad.front().position.x;
}

} // namespace

SpriteFramePtr sumOfPrints(const SpriteFrame& frame, const DrawList& prints, Size size)
{
    const Texture::Loader load = frame.texture->loader();
    if (!load || prints.quads().empty() || isMirrored(prints.quads().front()))
        return nullptr;

    const Size spare{size.width - frame.size.width, size.height - frame.size.height};
    const int width = static_cast<int>(frame.source.width + spare.width);
    const int height = static_cast<int>(frame.source.height + spare.height);
    const auto texture = std::make_shared<Texture>(
        width, height, [load, width, height, part = frame.source, shares = sharesOf(frame, prints, spare)] {
            Image sum(width, height);
            addUp(load(), part, shares, sum);
            return sum;
        });
    return std::make_shared<SpriteFrame>(
        SpriteFrame{.name = {}, .texture = texture, .source = texture->bounds(), .offset = frame.offset, .size = size});
}

} // namespace doraven
