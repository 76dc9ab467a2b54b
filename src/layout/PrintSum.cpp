#include "layout/PrintSum.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace doraven {
namespace {

constexpr size_t kAlpha = 3;
constexpr size_t kChannels = Image::kBytesPerPixel;

/// What a pixel of the frame adds to a pixel of the sum that lies `distance` further on.
struct Share {
    int distance;
    float weight;
};

/// One print, which lies between pixels and is shared among the four nearest, in its tint.
struct Print {
    std::vector<Share> shares;
    std::array<float, kChannels> tint;
};

/// The sum is larger than the frame by `spare`.
std::vector<Print> printsOf(const SpriteFrame& frame, const DrawList& prints, Size spare)
{
    const float rowLength = frame.source.width + spare.width;
    std::vector<Print> result;
    result.reserve(prints.quads().size());
    for (const Quad& quad : prints.quads()) {
        const Point shift = quad.front().position - frame.offset;
        const Point place{std::clamp(shift.x, 0.0f, spare.width),
                          spare.height - std::clamp(shift.y, 0.0f, spare.height)};
        Print& print = result.emplace_back();
        for (size_t channel = 0; channel < kChannels; ++channel)
            print.tint[channel] = static_cast<float>(quad.front().tint[channel]) / kOpaque;
        for (const Point step : {Point{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
            const Point pixel = Point{std::floor(place.x), std::floor(place.y)} + step;
            const float overlap = (1 - std::abs(pixel.x - place.x)) * (1 - std::abs(pixel.y - place.y));
            if (overlap > 0)
                print.shares.push_back({static_cast<int>(pixel.y * rowLength + pixel.x), overlap});
        }
    }
    return result;
}

/// Fills `sum` from a part of the picture. Each print adds its colour, and the square of its opacity: the opacity is
/// that of the print's pixel, between the picture's, times the print's own.
void addUp(const Image& picture, const Rect& part, std::span<const Print> prints, Image& sum)
{
    const int left = static_cast<int>(part.x);
    const int top = static_cast<int>(part.y);
    const int right = std::min(left + static_cast<int>(part.width), picture.width);
    const int bottom = std::min(top + static_cast<int>(part.height), picture.height);
    const size_t size = static_cast<size_t>(sum.width) * sum.height * kChannels;
    std::vector<float> total(size);
    std::vector<float> print(size);
    for (const Print& each : prints) {
        std::ranges::fill(print, 0.0f);
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const uint8_t* const ink = &picture.pixels[static_cast<size_t>(y * picture.width + x) * kChannels];
                if (ink[kAlpha] == 0)
                    continue;
                float* const unshifted = &print[static_cast<size_t>((y - top) * sum.width + x - left) * kChannels];
                for (const Share& share : each.shares) {
                    float* const pixel = unshifted + static_cast<ptrdiff_t>(share.distance) * kChannels;
                    for (size_t channel = 0; channel < kChannels; ++channel)
                        pixel[channel] += static_cast<float>(ink[channel]) * share.weight;
                }
            }
        }
        for (size_t index = 0; index < size; index += kChannels) {
            for (size_t channel = 0; channel < kAlpha; ++channel)
                total[index + channel] += print[index + channel] * each.tint[channel];
            const float opacity = print[index + kAlpha] * each.tint[kAlpha];
            total[index + kAlpha] += opacity * opacity / kOpaque;
        }
    }

    std::ranges::transform(total, sum.pixels.begin(),
                           [](float value) { return static_cast<uint8_t>(std::min<float>(value + 0.5f, kOpaque)); });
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
        width, height, [load, width, height, part = frame.source, placed = printsOf(frame, prints, spare)] {
            Image sum(width, height);
            addUp(load(), part, placed, sum);
            return sum;
        });
    return std::make_shared<SpriteFrame>(
        SpriteFrame{.name = {}, .texture = texture, .source = texture->bounds(), .offset = frame.offset, .size = size});
}

} // namespace doraven
