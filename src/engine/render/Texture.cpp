/*
 * Holds the recipe for a picture and can turn it into a loader that works apart from the texture.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace doraven {

// Sides are at least 1, since the projection for a render texture divides by them.
Texture::Texture(int width, int height, Recipe recipe, bool opaque)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)), m_opaque(opaque), m_recipe(std::move(recipe))
{
}

Texture::Loader Texture::loader() const
{
    if (const auto* load = std::get_if<Loader>(&m_recipe))
        return *load;
    if (!std::holds_alternative<Stream>(m_recipe))
        return nullptr;
    // The stream is copied, so the loader may outlive the texture.
    return [stream = std::get<Stream>(m_recipe)] {
        Image whole;
        stream([&whole](const ImageBand& band) {
            if (band.top == 0)
                whole = Image(band.rows.width, band.pictureHeight);
            // Row 16 of a picture 100 wide starts at byte 6400.
            const ptrdiff_t start = ptrdiff_t{band.top} * whole.width * Image::kBytesPerPixel;
            std::ranges::copy(band.rows.pixels, whole.pixels.begin() + start);
        });
        return whole;
    };
}

} // namespace doraven
