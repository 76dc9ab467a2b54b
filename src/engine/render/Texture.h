#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

#include <functional>
#include <memory>
#include <variant>

namespace doraven {

/// A picture to draw with, one pixel to a point. It never changes, and it keeps the recipe for its pixels rather
/// than the pixels: they are made when it is first drawn, and again after the graphics context was lost.
class Texture {
public:
    using Loader = std::function<Image()>;
    /// Hands the pixels over band by band. A band at the top starts the picture afresh.
    using Stream = std::function<void(const BandSink&)>;
    /// Pixels that are loaded, or a render texture: a list that is painted onto transparency.
    using Recipe = std::variant<Loader, Stream, DrawList>;

    Texture(int width, int height, Recipe recipe, bool opaque = false);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Size size() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    Rect bounds() const { return {0, 0, size().width, size().height}; }
    bool isOpaque() const { return m_opaque; }

    /// Makes the pixels anew, in memory. Empty for a render texture.
    Loader loader() const;

private:
    friend class Renderer;
    struct Storage;

    int m_width;
    int m_height;
    bool m_opaque;
    Recipe m_recipe;
    std::shared_ptr<Storage> m_storage;
};

} // namespace doraven
