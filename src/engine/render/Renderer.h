#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/View.h"

#include <memory>
#include <span>
#include <vector>

namespace doraven {

/// Draws lists with OpenGL ES 2 on the context that is current. Nothing else in the engine needs a context.
class Renderer {
public:
    static Renderer& sharedRenderer();
    Renderer();
    ~Renderer();

    /// Clears the surface to black and draws the list in the view.
    void render(const DrawList& list, const View& view);

    /// What the last `render` left in the view's viewport.
    static Image readPixels(const View& view);

    /// Of the last `render`.
    int drawCalls() const { return m_drawCalls; }

    /// Forgets all that lived in the old context; it is made again in the new one as it is needed.
    void contextLost();

private:
    friend class Texture;
    struct Context;
    struct Target;

    /// A batch without a texture fills its quads with their tint, from a white one.
    Texture& textureOf(const DrawList::Batch& batch) const;
    void prepareTexturesOf(const DrawList& list);
    void prepare(Texture& texture);
    void paint(Texture& texture, const DrawList& list);
    void draw(const DrawList& list, const Target& target);
    /// The batches at the front of these that one call can draw, whose quads come first of `quads`. Their textures
    /// are left in `m_unitTextures`.
    std::span<const DrawList::Batch> shareACall(std::span<const DrawList::Batch> batches, std::span<const Quad> quads,
                                                float mostCover);
    /// With a unit for each vertex, if the textures are on several.
    void drawQuads(std::span<const Quad> quads, const float* units);

    std::shared_ptr<Context> m_context;
    int m_drawCalls = 0;
    /// Kept from call to call, for their memory.
    std::vector<Texture*> m_unitTextures;
    std::vector<float> m_units;
};

} // namespace doraven
