/*
 * Holds pictures as 32-bit Cairo image surfaces and reads and writes them as files. Both public
 * ways to make a canvas end in the private constructor, which takes over the surface and opens a
 * drawing context on it. Saving picks the encoder by the file name's extension, compared exactly,
 * and the JPEG path takes its rows straight from the surface.
 */
#include "common/Canvas.h"

#include "common/Files.h"

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace contentgen {
namespace {

constexpr int kJpegQuality = 90;

unsigned char* bytesOfRow(cairo_surface_t* surface, int y)
{
    return cairo_image_surface_get_data(surface) + static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(surface);
}

void saveJpeg(const Canvas& canvas, const Path& file)
{
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&jpeg, &bytes, &length);

    jpeg.image_width = canvas.width();
    jpeg.image_height = canvas.height();
    jpeg.input_components = 4;
    // A little-endian machine stores Cairo's pixels as blue, green, red, alpha. The alpha byte is
    // ignored, so premultiplied pixels come out as if over black. jpeg_set_defaults depends on
    // this value, so it must come first.
    jpeg.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    // Colour at full resolution, or gold lettering on navy smears.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;

    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < canvas.height(); ++y) {
        JSAMPROW row = bytesOfRow(canvas.surface(), y);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);

    // jpeg_mem_dest allocated the buffer with malloc, and it must be released here even when
    // writeFile throws.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(bytes, std::free);
    writeFile(file, {reinterpret_cast<const char*>(bytes), length});
}

} // namespace

Canvas::Canvas(cairo_surface_t* surface)
    : m_surface(surface, cairo_surface_destroy), m_context(cairo_create(surface), cairo_destroy)
{
}

Canvas::Canvas(int width, int height) : Canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Canvas Canvas::loadPng(const Path& file)
{
    Canvas canvas(cairo_image_surface_create_from_png(file.c_str()));
    // Cairo reports a failed load through the status of the surface it returns, not through a null
    // pointer.
    if (const cairo_status_t status = cairo_surface_status(canvas.surface()))
        throw ContentError(file, cairo_status_to_string(status));
    return canvas;
}

uint32_t* Canvas::row(int y)
{
    return reinterpret_cast<uint32_t*>(bytesOfRow(surface(), y));
}

const uint32_t* Canvas::row(int y) const
{
    return reinterpret_cast<const uint32_t*>(bytesOfRow(surface(), y));
}

void Canvas::save(const Path& file) const
{
    if (file.extension() == ".jpg")
        return saveJpeg(*this, file);
    makeWayFor(file);
    if (const cairo_status_t status = cairo_surface_write_to_png(surface(), file.c_str()))
        throw ContentError(file, cairo_status_to_string(status));
}

} // namespace contentgen
