#include "layout/PrintSum.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace doraven {
namespace {

constexpr size_t kAlpha = 3;
constexpr size_t kChannels = Image::kBytesPerPixel;

/// Where a print lies in the sum. It lies between pixels, so each pixel it covers takes a share of four pixels of
/// the picture: of the one under it, the one to its left, the one above and the one above left.
struct Print {
    int left;
    int top;
    std::array<float, 4> shares;
};

/// The sum is larger than the frame by `spare`.
std::vector<Print> placesOf(const SpriteFrame& frame, const DrawList& prints, Size spare)
{
    std::vector<Print> places;
    places.reserve(prints.quads().size());
    for (const Quad& print : prints.quads()) {
        const Point shift = print.front().position - frame.offset;
        const Point place{std::clamp(shift.x, 0.0f, spare.width),
                          spare.height - std::clamp(shift.y, 0.0f, spare.height)};
        const Point corner{std::floor(place.x), std::floor(place.y)};
        const Point past = place - corner;
        places.push_back(
            {static_cast<int>(corner.x),
             static_cast<int>(corner.y),
             {(1 - past.x) * (1 - past.y), past.x * (1 - past.y), (1 - past.x) * past.y, past.x * past.y}});
    }
    return places;
}

/// The pixels of a row of the sum that are added up together, print after print, in arrays of the function that adds
/// them: arrays that nothing else can reach let the compiler add several pixels in one instruction.
constexpr int kRun = 64;

/// A part of a picture as floats, one plane a channel, in a clear margin as wide as a run and one row high: a run
/// that takes any ink of a row reads within it. The alpha alone where the picture is white.
class Planes {
public:
    Planes(const Image& picture, const Rect& part)
        : m_width(std::min(static_cast<int>(part.width), picture.width - static_cast<int>(part.x))),
          m_height(std::min(static_cast<int>(part.height), picture.height - static_cast<int>(part.y))),
          m_inked(static_cast<size_t>(m_height), Span{m_width, 0})
    {
        const auto rowOf = [&](int y) {
            return &picture.pixels[(static_cast<size_t>(y + static_cast<int>(part.y)) * picture.width +
                                    static_cast<size_t>(part.x)) *
                                   kChannels];
        };
        const auto fill = [&](size_t channel, auto&& eachInked) {
            m_planes[channel].resize(static_cast<size_t>(stride()) * (m_height + 2));
            for (int y = 0; y < m_height; ++y) {
                const uint8_t* pixel = rowOf(y);
                for (int x = 0; x < m_width; ++x, pixel += kChannels) {
                    if (pixel[kAlpha] == 0)
                        continue;
                    m_planes[channel][index(x, y)] = pixel[channel];
                    eachInked(x, y, pixel);
                }
            }
        };
        fill(kAlpha, [&](int x, int y, const uint8_t* pixel) {
            Span& inked = m_inked[static_cast<size_t>(y)];
            inked = {std::min(inked.first, x), x + 1};
            m_white = m_white && pixel[0] == pixel[kAlpha] && pixel[1] == pixel[kAlpha] && pixel[2] == pixel[kAlpha];
        });
        for (size_t channel = 0; channel < kAlpha && !m_white; ++channel)
            fill(channel, [](int, int, const uint8_t*) {});
    }

    /// Every pixel's colour is its alpha, as in a text: the colour's sums are the alpha's.
    bool isWhite() const { return m_white; }

    /// Whether any of the columns from `first` to before `end` holds ink in row `y` or the row above.
    bool hasInk(int first, int end, int y) const
    {
        const auto inRow = [&](int row) {
            if (row < 0 || row >= m_height)
                return false;
            const Span inked = m_inked[static_cast<size_t>(row)];
            return inked.first < end && first < inked.end;
        };
        return inRow(y) || inRow(y - 1);
    }

    /// The pixel at (`x`, `y`) and those to its right, which a run may read wherever `hasInk` says it takes ink.
    const float* at(size_t channel, int x, int y) const { return &m_planes[channel][index(x, y)]; }

private:
    /// The columns of a row that hold ink, from `first` to before `end`; none where `end` is not past `first`.
    struct Span {
        int first;
        int end;
    };

    int stride() const { return m_width + 2 * kRun; }
    size_t index(int x, int y) const { return static_cast<size_t>((y + 1) * stride() + x + kRun); }

    int m_width;
    int m_height;
    std::array<std::vector<float>, kChannels> m_planes;
    std::vector<Span> m_inked;
    bool m_white = true;
};

/// A run added up, one array a channel: the colour's channels plain, the alpha squared.
using Run = std::array<std::array<float, kRun>, kChannels>;

/// The run of the sum that starts at (`column`, `row`), or none where it takes no ink. The colour's sums are left out
/// unless `coloured`: a black tint takes nothing from them. A print covers one pixel more than the picture across and
/// down: each pixel of it takes a share of the picture's pixel under it, the one to the left, the one above and the
/// one above left.
std::optional<Run> sumOfRun(const Planes& ink, std::span<const Print> prints, bool coloured, int column, int row)
{
    Run run{};
    bool inked = false;
    for (const Print& print : prints) {
        const int x = column - print.left;
        const int y = row - print.top;
        if (!ink.hasInk(x - 1, x + kRun, y))
            continue;
        inked = true;
        const auto [here, left, up, upLeft] = print.shares;
        const auto pixels = [&](size_t channel, auto add) {
            const float* const below = ink.at(channel, x, y);
            const float* const above = ink.at(channel, x, y - 1);
            for (int i = 0; i < kRun; ++i)
                add(i, here * below[i] + left * below[i - 1] + up * above[i] + upLeft * above[i - 1]);
        };
        std::array<float, kRun>& squared = run[kAlpha];
        if (coloured && ink.isWhite()) {
            pixels(kAlpha, [&linear = run[0], &squared](int i, float alpha) {
                linear[i] += alpha;
                squared[i] += alpha * alpha;
            });
            continue;
        }
        for (size_t channel = 0; coloured && channel < kAlpha; ++channel)
            pixels(channel, [&linear = run[channel]](int i, float colour) { linear[i] += colour; });
        pixels(kAlpha, [&squared](int i, float alpha) { squared[i] += alpha * alpha; });
    }
    if (!inked)
        return std::nullopt;
    return run;
}

/// A sum is shared out among the processor's cores where it adds up this many pixels of prints or more: the outline
/// of a screenful of text would otherwise hold its screen up by some fifteen milliseconds.
constexpr size_t kPixelsOfPrintsForAHelper = size_t{1} << 22;

/// Fills `sum` from a part of the picture, with prints in `tint`. Each print adds its colour times the tint, and the
/// square of its alpha times the tint's, as GL_SRC_ALPHA, GL_ONE does for the alpha.
void addUp(const Image& picture, const Rect& part, std::span<const Print> prints, Tint tint, Image& sum)
{
    const Planes ink(picture, part);
    const bool coloured = std::any_of(tint.begin(), tint.begin() + kAlpha, [](uint8_t value) { return value > 0; });
    const float opacity = static_cast<float>(tint[kAlpha]) / kOpaque;
    std::array<float, kChannels> scales{};
    for (size_t channel = 0; channel < kAlpha; ++channel)
        scales[channel] = static_cast<float>(tint[channel]) / kOpaque;
    scales[kAlpha] = opacity * opacity / kOpaque;

    const auto addRow = [&](int row) {
        for (int column = 0; column < sum.width; column += kRun) {
            const std::optional<Run> run = sumOfRun(ink, prints, coloured, column, row);
            if (!run)
                continue;
            std::array<std::array<uint8_t, kRun>, kChannels> bytes;
            for (size_t channel = 0; channel < kChannels; ++channel) {
                const std::array<float, kRun>& totals = (*run)[ink.isWhite() && channel < kAlpha ? 0 : channel];
                for (int i = 0; i < kRun; ++i)
                    bytes[channel][i] =
                        static_cast<uint8_t>(std::min<float>(totals[i] * scales[channel] + 0.5f, kOpaque));
            }
            uint8_t* pixel = &sum.pixels[(static_cast<size_t>(row) * sum.width + column) * kChannels];
            for (int i = 0; i < std::min(kRun, sum.width - column); ++i) {
                for (size_t channel = 0; channel < kChannels; ++channel)
                    *pixel++ = bytes[channel][i];
            }
        }
    };

    // Each hand takes the next row that nobody has taken; the rows do not overlap, and no row depends on another.
    std::atomic<int> nextRow = 0;
    const auto addRows = [&] {
        for (int row = nextRow++; row < sum.height; row = nextRow++)
            addRow(row);
    };
    const size_t pixelsOfPrints = sum.pixels.size() / kChannels * prints.size();
    const size_t hands = std::min<size_t>(pixelsOfPrints / kPixelsOfPrintsForAHelper + 1,
                                          std::max(1U, std::thread::hardware_concurrency()));
    std::vector<std::jthread> helpers;
    for (size_t helper = 1; helper < hands; ++helper) {
        try {
            helpers.emplace_back(addRows);
        } catch (const std::system_error&) {
            break; // Fewer hands do the same rows.
        }
    }
    addRows();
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
    const Tint tint = prints.quads().front().front().tint;
    if (std::ranges::any_of(prints.quads(), [&](const Quad& print) { return print.front().tint != tint; }))
        return nullptr;

    const Size spare{size.width - frame.size.width, size.height - frame.size.height};
    const int width = static_cast<int>(frame.source.width + spare.width);
    const int height = static_cast<int>(frame.source.height + spare.height);
    const auto texture = std::make_shared<Texture>(
        width, height, [load, width, height, tint, part = frame.source, places = placesOf(frame, prints, spare)] {
            Image sum(width, height);
            addUp(load(), part, places, tint, sum);
            return sum;
        });
    return std::make_shared<SpriteFrame>(
        SpriteFrame{.name = {}, .texture = texture, .source = texture->bounds(), .offset = frame.offset, .size = size});
}

} // namespace doraven
