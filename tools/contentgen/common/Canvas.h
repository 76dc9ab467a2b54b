#pragma once

#include "common/Build.h"

#include <cairo.h>

#include <cstdint>
#include <memory>

namespace contentgen {

/// A picture in memory, transparent at first, to draw on with Cairo or pixel by pixel. Row 0 is the top.
class Canvas {
public:
    Canvas(int width, int height);
    static Canvas loadPng(const Path& file);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_surface_t* surface() const { return m_surface.get(); }
    cairo_t* context() const { return m_context.get(); }

    /// Pixels as 0xAARRGGBB with premultiplied alpha.
    uint32_t* row(int y);
    const uint32_t* row(int y) const;

    /// Writes a PNG or, for a name that ends in ".jpg", a JPEG.
    void save(const Path& file) const;

private:
    explicit Canvas(cairo_surface_t* surface);

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> m_surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_context;
};

} // namespace contentgen
