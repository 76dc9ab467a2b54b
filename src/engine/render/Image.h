#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace doraven {

/// Pixels in memory, the top row first: red, green, blue and alpha bytes, with the alpha premultiplied.
struct Image {
    static constexpr int kBytesPerPixel = 4;
    /// No picture that is wider or higher than this is loaded.
    static constexpr int kLargestSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Image() = default;
    /// Transparent.
    Image(int columns, int rows);
};

/// What the start of a PNG or JPEG file tells.
struct ImageHeader {
    int width = 0;
    int height = 0;
    bool opaque = false;
};

std::optional<ImageHeader> readImageHeader(std::string_view bytes);

/// Decodes a PNG or a JPEG. One that is damaged, cut short or too large gives nothing.
std::optional<Image> decodeImage(std::string_view bytes);

/// Whole rows of a picture, as many as `rows` holds.
struct ImageBand {
    const Image& rows;
    int top;
    int pictureHeight;
};
using BandSink = std::function<void(const ImageBand&)>;

/// Decodes a picture from the top down, so that a large one never lies in memory as a whole. A failure may come after
/// the first bands.
[[nodiscard]] bool decodeImageInBands(std::string_view bytes, const BandSink& sink);

/// Leaves the alpha out.
std::optional<std::vector<char>> encodePng(const Image& image);

} // namespace doraven
