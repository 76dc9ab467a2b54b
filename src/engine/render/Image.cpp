/*
 * Decodes PNG and JPEG bytes into RGBA pixels with the opacity multiplied in, and encodes images
 * as PNG. The first two bytes choose the reader: what does not start as a JPEG goes to the PNG
 * reader, which rejects foreign data. Each reader takes the header first and refuses sides that
 * are too large before memory is set aside for pixels. A reader serves one picture, and its
 * destructor frees the library's state however decoding ended. Decoding in bands hands over rows
 * as they come, so a tall PNG need not be held whole.
 */
#include "engine/render/Image.h"

#include "engine/base/Colour.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace doraven {
namespace {

bool isJpeg(std::string_view bytes)
{
    return bytes.starts_with("\xFF\xD8");
}

// Checked before the readers narrow the sides to int and compute a buffer size from them.
bool fits(size_t width, size_t height)
{
    return width <= Image::kLargestSide && height <= Image::kLargestSide;
}

// Works in place, so it must run just once over the same pixels. Fully opaque pixels stay as they
// are, and fully transparent ones lose the colour that the file may still store for them.
void premultiplyAlpha(Image& image)
{
    uint8_t* const end = image.pixels.data() + image.pixels.size();
    for (uint8_t* pixel = image.pixels.data(); pixel != end; pixel += Image::kBytesPerPixel) {
        const unsigned alpha = pixel[3];
        if (alpha == 0)
            std::fill_n(pixel, 3, 0);
        else if (alpha != kOpaque)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = premultiplied(pixel[channel], alpha);
    }
}

/// Both libraries report an error by a call that must not return, hence the jumps.
class PngReader {
public:
    explicit PngReader(std::string_view bytes)
        : m_unread(bytes), m_png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, giveUp, [](auto, auto) {})),
          m_info(png_create_info_struct(m_png))
    {
        png_set_read_fn(m_png, this, supply);
        // The chunks have checksums of their own.
        png_set_option(m_png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    }
    ~PngReader() { png_destroy_read_struct(&m_png, &m_info, nullptr); }
    // The library keeps a pointer to this reader for `supply`, so the reader must not be copied.
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    std::optional<ImageHeader> readHeader()
    {
        // Null if either struct could not be created; without the first there is nowhere to store
        // a jump target.
        if (!m_info)
            return std::nullopt;
        // An error in any library call below returns here a second time, with a value other than
        // 0.
        if (setjmp(png_jmpbuf(m_png)) != 0)
            return std::nullopt;
        png_read_info(m_png, m_info);
        const png_uint_32 width = png_get_image_width(m_png, m_info);
        const png_uint_32 height = png_get_image_height(m_png, m_info);
        if (!fits(width, height))
            return std::nullopt;
        // Asked before the conversions below, after which every picture has an alpha channel.
        const bool hasAlpha = (png_get_color_type(m_png, m_info) & PNG_COLOR_MASK_ALPHA) != 0 ||
                              png_get_valid(m_png, m_info, PNG_INFO_tRNS) != 0;

        // Together these turn every kind of PNG into four channels of 8 bits: palettes, low depths
        // and transparent colours are expanded, 16 bits scaled down, grey spread to three
        // channels, and opaque alpha added where there is none.
        png_set_expand(m_png);
        png_set_scale_16(m_png);
        png_set_gray_to_rgb(m_png);
        png_set_add_alpha(m_png, 0xFF, PNG_FILLER_AFTER);
        m_passes = png_set_interlace_handling(m_png);
        png_read_update_info(m_png, m_info);
        return ImageHeader{static_cast<int>(width), static_cast<int>(height), !hasAlpha};
    }

    /// An interlaced picture can only be read all at once.
    bool isInterlaced() const { return m_passes > 1; }

    /// Fills the image with the next rows.
    bool readRows(Image& image)
    {
        // The jump target set by `readHeader` died when that method returned, so each call must
        // set its own.
        if (setjmp(png_jmpbuf(m_png)) != 0)
            return false;
        // Later passes fill gaps in the rows of earlier ones, so each pass must see the same
        // buffer. Without interlacing there is one pass, and the next call goes on at the row
        // after the last one read.
        for (int pass = 0; pass < m_passes; ++pass) {
            for (int row = 0; row < image.height; ++row)
                png_read_row(m_png, &image.pixels[static_cast<size_t>(row) * image.width * Image::kBytesPerPixel],
                             nullptr);
        }
        // Only after the last pass, as the library still merges into these rows until then.
        premultiplyAlpha(image);
        return true;
    }

private:
    [[noreturn]] static void giveUp(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }

    static void supply(png_structp png, png_bytep bytes, size_t count)
    {
        std::string_view& unread = static_cast<PngReader*>(png_get_io_ptr(png))->m_unread;
        // Tested first because `copy` would quietly deliver fewer bytes than asked. `png_error`
        // does not return.
        if (count > unread.size())
            png_error(png, "cut short");
        unread.remove_prefix(unread.copy(reinterpret_cast<char*>(bytes), count));
    }

    std::string_view m_unread;
    // Must stay ahead of `m_info`, which the constructor creates from it; members are initialised
    // in the order of their declaration.
    png_structp m_png;
    png_infop m_info;
    int m_passes = 1;
};

class JpegReader {
public:
    JpegReader()
    {
        // The error handler must be in place before the decompressor is created, since creating it
        // can already fail. Creation keeps this handler and `client_data`.
        m_jpeg.err = jpeg_std_error(&m_errors);
        m_jpeg.client_data = this;
        m_errors.error_exit = giveUp;
        // A warning means that the data is cut short or corrupt, and that the rest would be filled with grey.
        m_errors.emit_message = [](j_common_ptr jpeg, int level) {
            // Levels from 0 up are mere trace messages and are dropped.
            if (level < 0)
                giveUp(jpeg);
        };
    }
    ~JpegReader() { jpeg_destroy_decompress(&m_jpeg); }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    /// Decodes the pixels only when it is given an image to fill.
    std::optional<ImageHeader> read(std::string_view bytes, Image* image)
    {
        // Errors and warnings from all the calls below land here, also those raised within
        // `readRows`. The image may then be partly filled, and the caller must discard it.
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
        // Must follow the reading of the header, which sets a default, and precede the start of
        // decompression. The library fills the fourth channel with full opacity, so nothing needs
        // multiplying in.
        m_jpeg.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&m_jpeg);
        while (m_jpeg.output_scanline < m_jpeg.output_height) {
            // The library advances `output_scanline` itself as it delivers rows, which also ends
            // the loop.
            JSAMPROW row = &image.pixels[size_t{m_jpeg.output_scanline} * m_jpeg.output_width * Image::kBytesPerPixel];
            jpeg_read_scanlines(&m_jpeg, &row, 1);
        }
        jpeg_finish_decompress(&m_jpeg);
    }

    jpeg_decompress_struct m_jpeg{};
    jpeg_error_mgr m_errors{};
    std::jmp_buf m_escape{};
};

} // namespace

Image::Image(int columns, int rows)
    : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows * kBytesPerPixel)
{
}

std::optional<ImageHeader> readImageHeader(std::string_view bytes)
{
    return isJpeg(bytes) ? JpegReader().read(bytes, nullptr) : PngReader(bytes).readHeader();
}

std::optional<Image> decodeImage(std::string_view bytes)
{
    Image image;
    if (isJpeg(bytes))
        return JpegReader().read(bytes, &image) ? std::optional(std::move(image)) : std::nullopt;
    PngReader png(bytes);
    const std::optional<ImageHeader> header = png.readHeader();
    if (!header)
        return std::nullopt;
    image = Image(header->width, header->height);
    return png.readRows(image) ? std::optional(std::move(image)) : std::nullopt;
}

bool decodeImageInBands(std::string_view bytes, const BandSink& sink)
{
    constexpr int kBandHeight = 64;
    PngReader png(bytes);
    const std::optional<ImageHeader> header = png.readHeader();
    // A JPEG fails as a PNG header and also takes this way. `decodeImage` starts again from the
    // first byte, and the sink gets the whole picture as a single band.
    if (!header || png.isInterlaced()) {
        const std::optional<Image> whole = decodeImage(bytes);
        if (whole)
            sink({*whole, 0, whole->height});
        return whole.has_value();
    }

    Image band;
    for (int top = 0; top < header->height; top += kBandHeight) {
        // A height of 150 gives bands of 64, 64 and 22 rows. The buffer is reused while the height
        // stays the same, so the sink sees each band's pixels only until the next is read.
        if (const int height = std::min(kBandHeight, header->height - top); height != band.height)
            band = Image(header->width, height);
        // Earlier bands have already gone to the sink by now, so after false the caller holds an
        // incomplete picture.
        if (!png.readRows(band))
            return false;
        sink({band, top, header->height});
    }
    return true;
}

std::optional<std::vector<char>> encodePng(const Image& image)
{
    // The opacity is dropped and the multiplied colours are kept, so translucent parts come out as
    // if laid over black.
    std::vector<uint8_t> colours;
    colours.reserve(image.pixels.size());
    for (auto pixel = image.pixels.begin(); pixel != image.pixels.end(); pixel += Image::kBytesPerPixel)
        colours.insert(colours.end(), pixel, pixel + 3);

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width;
    png.height = image.height;
    png.format = PNG_FORMAT_RGB;
    // An upper bound for the encoded size. The call below replaces it with the true length, to
    // which the buffer is then cut.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::vector<char> bytes(length);
    if (!png_image_write_to_memory(&png, bytes.data(), &length, 0, colours.data(), 0, nullptr))
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

} // namespace doraven
