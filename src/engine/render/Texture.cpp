#include "engine/render/Texture.h"

#include <algorithm>

namespace doraven {

Texture::Texture(int width, int height, Recipe recipe, bool opaque)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)), m_opaque(opaque), m_recipe(std::move(recipe))
{
}

} // namespace doraven
