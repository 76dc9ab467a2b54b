#include "engine/render/Image.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <memory>

namespace doraven {
namespace {

bool isJpeg(std::string_view bytes)
{
    return bytes.starts_with("\xFF\xD8");
}

bool fits(size_t width, size_t height)
{
    return width <= Image::kLargestSide && height <= Image::kLargestSide;
}

void premultiplyAlpha(Image& image)
{
    uint8_t* const end = image.pixels.data() + image.pixels.size();
    for (uint8_t* pixel = image.pixels.data(); pixel != end; pixel += Image::kBytesPerPixel) {
        const unsigned alpha = pixel[3];
        if (alpha != 255)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
}

/// Both readers decode the pixels only when they are given an image to fill.
std::optional<ImageHeader> readPng(std::string_view bytes, Image* image)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    const std::unique_ptr<png_image, decltype(&png_image_free)> owner(&png, png_image_free);
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) || !fits(png.width, png.height))
        return std::nullopt;

    const ImageHeader header{static_cast<int>(png.width), static_cast<int>(png.height),
                             (png.format & PNG_FORMAT_FLAG_ALPHA) == 0};
    if (image) {
        *image = Image(header.width, header.height);
        png.format = PNG_FORMAT_RGBA;
        if (!png_image_finish_read(&png, nullptr, image->pixels.data(), 0, nullptr))
            return std::nullopt;
        premultiplyAlpha(*image);
    }
    return header;
}

/// The library reports an error by a call that must not return, hence the jump.
class JpegReader {
public:
    JpegReader()
    {
        m_jpeg.err = jpeg_std_error(&m_errors);
        m_jpeg.client_data = this;
        m_errors.error_exit = giveUp;
        // A warning means that the data is cut short or corrupt, and that the rest would be filled with grey.
        m_errors.emit_message = [](j_common_ptr jpeg, int level) {
            if (level < 0)
                giveUp(jpeg);
        };
    }
    ~JpegReader() { jpeg_destroy_decompress(&m_jpeg); }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    std::optional<ImageHeader> read(std::string_view bytes, Image* image)
    {
        if (setjmp(m_escape) != 0)
            return std::nullopt;
        jpeg_create_decompress(&m_jpeg);
        jpeg_mem_src(&m_jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&m_jpeg, TRUE);
        if (!fits(m_jpeg.image_width, m_jpeg.image_height))
            return std::nullopt;

        const ImageHeader header{static_cast<int>(m_jpeg.image_width), static_cast<int>(m_jpeg.image_height), true};
        if (image) {
            *image = Image(header.width, header.height);
            readRows(*image);
        }
        return header;
    }

private:
    [[noreturn]] static void giveUp(j_common_ptr jpeg)
    {
        std::longjmp(static_cast<JpegReader*>(jpeg->client_data)->m_escape, 1);
    }

    void readRows(Image& image)
    {
        m_jpeg.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&m_jpeg);
        while (m_jpeg.output_scanline < m_jpeg.output_height) {
            JSAMPROW row = &image.pixels[size_t{m_jpeg.output_scanline} * m_jpeg.output_width * Image::kBytesPerPixel];
            jpeg_read_scanlines(&m_jpeg, &row, 1);
        }
        jpeg_finish_decompress(&m_jpeg);
    }

    jpeg_decompress_struct m_jpeg{};
    jpeg_error_mgr m_errors{};
    std::jmp_buf m_escape{};
};

std::optional<ImageHeader> read(std::string_view bytes, Image* image)
{
    return isJpeg(bytes) ? JpegReader().read(bytes, image) : readPng(bytes, image);
}

} // namespace

Image::Image(int columns, int rows)
    : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows * kBytesPerPixel)
{
}

std::optional<ImageHeader> readImageHeader(std::string_view bytes)
{
    return read(bytes, nullptr);
}

std::optional<Image> decodeImage(std::string_view bytes)
{
    Image image;
    if (!read(bytes, &image))
        return std::nullopt;
    return image;
}

std::optional<std::vector<char>> encodePng(const Image& image)
{
    std::vector<uint8_t> colours;
    colours.reserve(image.pixels.size());
    for (auto pixel = image.pixels.begin(); pixel != image.pixels.end(); pixel += Image::kBytesPerPixel)
        colours.insert(colours.end(), pixel, pixel + 3);

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width;
    png.height = image.height;
    png.format = PNG_FORMAT_RGB;
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::vector<char> bytes(length);
    if (!png_image_write_to_memory(&png, bytes.data(), &length, 0, colours.data(), 0, nullptr))
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

} // namespace doraven
