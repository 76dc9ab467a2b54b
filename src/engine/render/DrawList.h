#pragma once

#include "engine/base/Colour.h"
#include "engine/base/Geometry.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace doraven {

class Texture;

/// Colours have their opacity multiplied in. `add` adds them. `addStraight` adds them as GL_SRC_ALPHA, GL_ONE adds
/// colours whose opacity is not multiplied in: the colour as `add` does, the opacity its square.
enum class Blend { over, add, addStraight };

/// A fragment shader in place of the usual one. It may read `u_texture`, `v_texCoord` and `v_colour`, and declares
/// its own precision.
struct Shader {
    const char* fragmentSource;
};

/// A colour with its opacity multiplied in.
using Tint = std::array<uint8_t, 4>;
Tint premultiply(Colour colour, uint8_t opacity);

struct Vertex {
    Point position;
    /// Fractions of the texture from its top left.
    Point texCoord;
    Tint tint;

    bool operator==(const Vertex&) const = default;
};

/// Lower left, lower right, upper left, upper right.
using Quad = std::array<Vertex, 4>;

/// What a quad is drawn with. It holds its texture by reference, for the one call that adds the quad.
struct Material {
    /// With none, the quad is filled with its tint.
    const std::shared_ptr<Texture>& texture;
    Blend blend = Blend::over;
    const Shader* shader = nullptr;
};

/// A picture as quads in drawing order, gathered into batches that each take one draw call. Nodes draw into a list
/// and only the `Renderer` talks to the graphics library, so a list can be compared with the last frame's, or be
/// kept to paint a texture again after the context was lost.
class DrawList {
public:
    struct Batch {
        std::shared_ptr<Texture> texture;
        Blend blend;
        const Shader* shader;
        std::optional<Rect> clip;
        /// Hides all that is behind it, so that it needs no blending.
        bool opaque;
        size_t quadCount;

        bool operator==(const Batch&) const = default;
    };

    void add(const Material& material, const Quad& quad);
    /// `source` is a part of the texture in its pixels from the top left, and is shown in `box`.
    void add(const Material& material, const Transform& transform, const Rect& box, const Rect& source, Tint tint);
    void fill(const Transform& transform, const Rect& box, Tint tint);

    /// What is added from now on shows only inside `clip`.
    void setClip(const std::optional<Rect>& clip) { m_clip = clip; }
    const std::optional<Rect>& clip() const { return m_clip; }

    /// Keeps its memory for the next frame.
    void clear();

    std::span<const Quad> quads() const { return m_quads; }
    std::span<const Batch> batches() const { return m_batches; }
    bool operator==(const DrawList&) const = default;

private:
    std::vector<Quad> m_quads;
    std::vector<Batch> m_batches;
    std::optional<Rect> m_clip;
};

} // namespace doraven
