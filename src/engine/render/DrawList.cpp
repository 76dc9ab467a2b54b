/*
 * Collects quads in drawing order and groups neighbours that share the same drawing state into
 * batches. Pictures and fills are turned into quads here, with positions already transformed, and
 * all end in the first `add`. The batches hold only counts, so their quads are found by walking
 * both lists in step from the start.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Texture.h"

#include <algorithm>

namespace doraven {
namespace {

// `Material` holds its texture by reference, so `fill` needs a lasting null pointer to refer to.
const std::shared_ptr<Texture> kNoTexture;

Quad makeQuad(const Transform& transform, const Rect& box, const Rect& fractions, Tint tint)
{
    // The box grows upwards but the texture downwards, so the lower corners take the larger
    // fraction. Rows 16 to 48 of a texture 64 high give 0.25 above and 0.75 below.
    const float upper = fractions.y;
    const float lower = fractions.y + fractions.height;
    return {{{transform(Point{box.x, box.y}), {fractions.x, lower}, tint},
             {transform(Point{box.right(), box.y}), {fractions.right(), lower}, tint},
             {transform(Point{box.x, box.top()}), {fractions.x, upper}, tint},
             {transform(Point{box.right(), box.top()}), {fractions.right(), upper}, tint}}};
}

bool overlap(const Rect& one, const Rect& other)
{
    const Rect common = one.intersection(other);
    return common.width > 0 && common.height > 0;
}

// A custom shader might output any opacity, so it rules this out, as does a missing texture. All
// four corners must be opaque because the tint is interpolated between them.
bool hidesWhatIsBehind(const Material& material, const Quad& quad)
{
    return material.texture && material.texture->isOpaque() && material.blend == Blend::over && !material.shader &&
           std::ranges::all_of(quad, [](const Vertex& vertex) { return vertex.tint[3] == kOpaque; });
}

} // namespace

Tint premultiply(Colour colour, uint8_t opacity)
{
    return {premultiplied(colour.red, opacity), premultiplied(colour.green, opacity),
            premultiplied(colour.blue, opacity), opacity};
}

void DrawList::add(const Material& material, const Quad& quad)
{
    const bool opaque = hidesWhatIsBehind(material, quad);
    const auto continues = [&](const Batch& batch) {
        return batch.texture == material.texture && batch.blend == material.blend && batch.shader == material.shader &&
               batch.clip == m_clip && batch.opaque == opaque;
    };
    // Only the last batch can grow, since joining an earlier one would change the drawing order:
    // textures A, B, A make three batches.
    if (m_batches.empty() || !continues(m_batches.back()))
        m_batches.push_back({material.texture, material.blend, material.shader, m_clip, opaque, 0});
    ++m_batches.back().quadCount;
    m_quads.push_back(quad);
}

void DrawList::add(const Material& material, const Transform& transform, const Rect& box, const Rect& source, Tint tint)
{
    // A picture that is left out here is not even loaded until it comes into view.
    if (m_clip && !overlap(transform(box), *m_clip))
        return;
    const Size size = material.texture->size();
    const Rect fractions{source.x / size.width, source.y / size.height, source.width / size.width,
                         source.height / size.height};
    add(material, makeQuad(transform, box, fractions, tint));
}

void DrawList::fill(const Transform& transform, const Rect& box, Tint tint)
{
    add({kNoTexture}, makeQuad(transform, box, {}, tint));
}

void DrawList::clear()
{
    m_quads.clear();
    m_batches.clear();
    // The clip goes too, or it would cut what the next frame draws first.
    m_clip.reset();
}

} // namespace doraven
