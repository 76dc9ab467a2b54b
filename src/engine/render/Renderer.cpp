/*
 * Turns a draw list into OpenGL ES 2 calls. `render` first makes the pixels of the textures it may
 * need, by decoding them or by painting their own lists into a framebuffer, and only then clears
 * the surface and draws. `draw` walks the batches in order, lets `shareACall` gather those that
 * fit in one call, sets the state for them and hands their quads to `drawQuads`. What belongs to
 * the graphics context hangs on `m_context`, which textures refer to weakly, so replacing it makes
 * all their storage stale at once.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Shared.h"
#include "engine/render/Program.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace doraven {
namespace {

// The indices are 16 bits wide. With four vertices to a quad the highest is 4095 * 4 + 3 = 16383,
// which fits.
constexpr size_t kMostQuadsInACall = 4096;
/// As many as every device has for a fragment shader.
constexpr size_t kTextureUnits = 8;
/// A call on several units samples each of them at every pixel, which pays only where the calls would be many: in a
/// list of more batches than these, and for quads that cover little of the target.
constexpr size_t kBatchesWithoutSharing = 32;
constexpr float kMostCoverOfASharedCall = 1.0f / 16;
constexpr std::array<GLushort, 6> kTrianglesOfAQuad = {0, 1, 2, 2, 1, 3};

// Quad 1 gets 4, 5, 6, 6, 5, 7. The pattern is the same for all quads, so one table serves each
// call from its start.
std::vector<GLushort> quadIndices()
{
    std::vector<GLushort> indices;
    for (size_t quad = 0; quad < kMostQuadsInACall; ++quad)
        for (const GLushort corner : kTrianglesOfAQuad)
            indices.push_back(static_cast<GLushort>(quad * std::tuple_size_v<Quad> + corner));
    return indices;
}

Texture whiteTexture()
{
    return {1, 1, [] {
                Image image(1, 1);
                std::ranges::fill(image.pixels, kOpaque);
                return image;
            }};
}

/// Leaves it bound.
GLuint createTexture()
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // OpenGL ES 2 samples a texture whose sides are not powers of two only with clamped edges and
    // a filter without mipmaps. The defaults are neither.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

// Reserves memory for the bound texture without filling it: the caller has to clear it or upload
// each row.
void setTextureSize(int width, int height)
{
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

// Works on the texture that is bound, so nothing else may be bound between `createTexture` and the
// last band. A band at the top sets the size again and so drops what came before, which lets a
// stream that fails halfway start over with another picture.
void upload(const ImageBand& band)
{
    if (band.top == 0)
        setTextureSize(band.rows.width, band.pictureHeight);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, band.top, band.rows.width, band.rows.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    band.rows.pixels.data());
}

/// In points, with overlaps counted as often as they lie over each other.
float coverOf(std::span<const Quad> quads)
{
    float cover = 0;
    for (const Quad& quad : quads) {
        const Point across = quad[1].position - quad[0].position;
        const Point up = quad[2].position - quad[0].position;
        // The cross product of two sides is the area of the quad, turned or not: sides of 10 and
        // 20 at a right angle give 200.
        cover += std::abs(across.x * up.y - across.y * up.x);
    }
    return cover;
}

void setPixelBox(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& box)
{
    const auto whole = [](float value) { return static_cast<GLint>(std::lround(value)); };
    set(whole(box.x), whole(box.y), whole(box.right()) - whole(box.x), whole(box.top()) - whole(box.y));
}

void setEnabled(GLenum capability, bool enabled)
{
    (enabled ? glEnable : glDisable)(capability);
}

void clearTo(float alpha)
{
    // The scissor of an earlier batch would confine the clearing to its box.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

/// All that lives in one graphics context.
struct Renderer::Context {
    // The null key stands for the usual program. Shaders are told apart by address, so one must
    // not take the place of another while the context lives. Adding to the map leaves references
    // to its programs valid, which `draw` relies on.
    std::map<const Shader*, Program> programs;
    /// By the number of units.
    std::map<size_t, Program> unitPrograms;
    std::vector<GLushort> indices = quadIndices();
    Texture white = whiteTexture();
    /// Textures may go at any time, but are deleted only while the context is known to be current.
    std::vector<GLuint> unusedTextures;
};

struct Texture::Storage {
    Storage(GLuint textureName, const std::shared_ptr<Renderer::Context>& owner) : name(textureName), context(owner) {}
    ~Storage()
    {
        // Once the context is gone its names mean nothing, so there is nothing to delete. This
        // also covers `white`, which is destroyed with the context itself: the lock then fails,
        // and the list is not touched.
        if (const auto owner = context.lock())
            owner->unusedTextures.push_back(name);
    }
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    GLuint name;
    // Weak, since `white` belongs to the context and a strong pointer from its storage would keep
    // both alive for ever.
    std::weak_ptr<Renderer::Context> context;
};

/// The pixels that a list is drawn on, and the points that they stand for.
struct Renderer::Target {
    Rect viewport;
    Size points;
    /// A texture has its top row first, where a surface has its bottom row.
    bool topRowFirst;

    Transform projection() const
    {
        // For a height of 320 on a surface, 0 goes to -1 and 320 to 1. On a texture it is the
        // other way round, so the top of the picture lands in the row that OpenGL stores first.
        const float up = topRowFirst ? -1 : 1;
        return {{2 / points.width, 0}, {0, up * 2 / points.height}, {-1, -up}};
    }

    Rect toPixels(const Rect& area) const
    {
        // With 480 x 320 points on a viewport of 960 x 640 at the origin, the point 10, 20 becomes
        // the pixel 20, 40.
        const Transform fromSquare{{viewport.width / 2, 0}, {0, viewport.height / 2}, viewport.centre()};
        return (fromSquare * projection())(area);
    }
};

Renderer& Renderer::sharedRenderer()
{
    return shared<Renderer>();
}

Renderer::Renderer() : m_context(std::make_shared<Context>()) {}

Renderer::~Renderer() = default;

// No names are deleted, as they went with the old context. Storage that pointed to it has now
// expired, and `prepare` makes it again.
void Renderer::contextLost()
{
    m_context = std::make_shared<Context>();
}

// The order matters: preparing binds textures and framebuffers and itself calls `draw`, which
// needs the storage of each texture in its list. The count of draw calls starts before that and so
// includes those for render textures.
void Renderer::render(const DrawList& list, const View& view)
{
    std::vector<GLuint>& unused = m_context->unusedTextures;
    glDeleteTextures(static_cast<GLsizei>(unused.size()), unused.data());
    unused.clear();

    m_drawCalls = 0;
    for (const auto& [name, texture] : TextureCache::sharedTextureCache().textures())
        prepare(*texture);
    prepareTexturesOf(list);
    clearTo(1);
    draw(list, {view.viewport(), view.designSize(), false});
}

Image Renderer::readPixels(const View& view)
{
    const Rect shown = view.viewport();
    Image image(static_cast<int>(shown.width), static_cast<int>(shown.height));
    glReadPixels(static_cast<GLint>(shown.x), static_cast<GLint>(shown.y), image.width, image.height, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixels.data());

    const auto row = [&](ptrdiff_t y) { return image.pixels.begin() + y * image.width * Image::kBytesPerPixel; };
    // OpenGL hands over the bottom row first. Of five rows, 0 changes places with 4 and 1 with 3,
    // while 2 stays.
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
    return image;
}

void Renderer::prepareTexturesOf(const DrawList& list)
{
    for (const DrawList::Batch& batch : list.batches())
        prepare(textureOf(batch));
}

Texture& Renderer::textureOf(const DrawList::Batch& batch) const
{
    return batch.texture ? *batch.texture : m_context->white;
}

// Does nothing for a texture whose storage belongs to the present context. Otherwise it makes new
// storage, and the pixels go into the texture that `createTexture` has left bound.
void Renderer::prepare(Texture& texture)
{
    if (texture.m_storage && !texture.m_storage->context.expired())
        return;
    if (const auto* list = std::get_if<DrawList>(&texture.m_recipe))
        return paint(texture, *list);
    texture.m_storage = std::make_shared<Texture::Storage>(createTexture(), m_context);
    if (const auto* stream = std::get_if<Texture::Stream>(&texture.m_recipe))
        return (*stream)(upload);
    const Image image = std::get<Texture::Loader>(texture.m_recipe)();
    upload({image, 0, image.height});
}

// The list's own textures come first, because preparing them binds others and may paint in turn.
// At the end, a texture that only one batch holds gives up its storage; if this one must be
// painted again, `prepareTexturesOf` brings it back. A batch without a texture has a count of 0
// and is passed over.
void Renderer::paint(Texture& texture, const DrawList& list)
{
    prepareTexturesOf(list);
    const GLuint name = createTexture();
    setTextureSize(texture.width(), texture.height());
    texture.m_storage = std::make_shared<Texture::Storage>(name, m_context);

    // The framebuffer in use is asked for, not taken to be 0, so that the surface comes back
    // whatever its name is.
    GLint surface = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &surface);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    clearTo(0);
    draw(list, {texture.bounds(), texture.size(), true});
    glBindFramebuffer(GL_FRAMEBUFFER, surface);
    glDeleteFramebuffers(1, &framebuffer);

    // What was only a step towards this texture need not keep its pixels.
    for (const DrawList::Batch& batch : list.batches())
        if (batch.texture.use_count() == 1)
            batch.texture->m_storage.reset();
}

// `batches` may not be empty. The first batch is taken whatever it covers, so the result holds at
// least one and the loop in `draw` moves on.
std::span<const DrawList::Batch> Renderer::shareACall(std::span<const DrawList::Batch> batches,
                                                      std::span<const Quad> quads, float mostCover)
{
    // Batches that differ only in their texture are drawn in their order by one call, with a texture on each unit.
    // This is what keeps a screen of many labels, each with a texture of its own, to a few calls.
    const DrawList::Batch& first = batches.front();
    m_unitTextures.clear();
    size_t count = 0;
    float cover = 0;
    for (const DrawList::Batch& batch : batches) {
        // A batch with a shader of its own is drawn alone, as the program for several units has a
        // fixed fragment shader.
        if (count > 0 && (batch.shader || first.shader || batch.blend != first.blend || batch.clip != first.clip ||
                          batch.opaque != first.opaque))
            break;
        cover += coverOf(quads.first(batch.quadCount));
        quads = quads.subspan(batch.quadCount);
        if (count > 0 && cover >= mostCover)
            break;
        Texture& texture = textureOf(batch);
        // A texture that comes again keeps its unit: batches with A, B and A take two units. A
        // ninth texture ends the call.
        if (std::ranges::find(m_unitTextures, &texture) == m_unitTextures.end()) {
            if (m_unitTextures.size() == kTextureUnits)
                break;
            m_unitTextures.push_back(&texture);
        }
        ++count;
    }
    return batches.first(count);
}

void Renderer::draw(const DrawList& list, const Target& target)
{
    setPixelBox(glViewport, target.viewport);
    const Program* programInUse = nullptr;
    std::span<const Quad> quads = list.quads();
    std::span<const DrawList::Batch> batches = list.batches();
    const bool shares = batches.size() > kBatchesWithoutSharing;

    while (!batches.empty()) {
        // A target of 480 x 320 points lets a shared call cover less than 9600 of them. A limit of
        // 0 stops `shareACall` at the second batch, so each batch gets a call of its own.
        const std::span<const DrawList::Batch> call = shareACall(
            batches, quads, shares ? kMostCoverOfASharedCall * target.points.width * target.points.height : 0);
        batches = batches.subspan(call.size());
        const DrawList::Batch& batch = call.front();
        const bool onUnits = m_unitTextures.size() > 1;
        const Program& program =
            onUnits ? m_context->unitPrograms.try_emplace(m_unitTextures.size(), m_unitTextures.size()).first->second
                    : m_context->programs.try_emplace(batch.shader, batch.shader).first->second;
        // A program that was just made is never the one in use, so it gets its projection here
        // even though its constructor may have made it current.
        if (&program != std::exchange(programInUse, &program))
            program.use(target.projection());
        // Counts down so that unit 0 is left active, the one from which programs with a single
        // texture sample.
        for (size_t unit = m_unitTextures.size(); unit-- > 0;) {
            glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
            glBindTexture(GL_TEXTURE_2D, m_unitTextures[unit]->m_storage->name);
        }
        setEnabled(GL_BLEND, !batch.opaque);
        // Colours are premultiplied, so the source factor for them is one. `addStraight` differs
        // from `add` in the alpha alone, which is multiplied by itself before it is added: 0.5
        // adds 0.25.
        if (batch.blend == Blend::addStraight)
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_SRC_ALPHA, GL_ONE);
        else
            glBlendFunc(GL_ONE, batch.blend == Blend::add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        setEnabled(GL_SCISSOR_TEST, batch.clip.has_value());
        if (batch.clip)
            setPixelBox(glScissor, target.toPixels(*batch.clip));

        size_t quadCount = 0;
        m_units.clear();
        for (const DrawList::Batch& part : call) {
            quadCount += part.quadCount;
            if (!onUnits)
                continue;
            // Each vertex gets the place of its texture in `m_unitTextures`. Two quads on the
            // first texture and one on the second give eight zeros and four ones.
            const auto unit =
                static_cast<float>(std::ranges::find(m_unitTextures, &textureOf(part)) - m_unitTextures.begin());
            m_units.insert(m_units.end(), part.quadCount * std::tuple_size_v<Quad>, unit);
        }
        drawQuads(quads.first(quadCount), onUnits ? m_units.data() : nullptr);
        quads = quads.subspan(quadCount);
    }
}

// Splits what exceeds one call: 10000 quads take calls of 4096, 4096 and 1808. The vertex pointer
// moves on each time, so the indices can start at 0 again, and `units` must move by the same
// number of vertices.
void Renderer::drawQuads(std::span<const Quad> quads, const float* units)
{
    while (!quads.empty()) {
        const size_t count = std::min(quads.size(), kMostQuadsInACall);
        Program::setVertices(quads.front().data());
        if (units)
            Program::setUnits(units);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * kTrianglesOfAQuad.size()), GL_UNSIGNED_SHORT,
                       m_context->indices.data());
        ++m_drawCalls;
        quads = quads.subspan(count);
        if (units)
            units += count * std::tuple_size_v<Quad>;
    }
    if (units)
        Program::setUnits(nullptr);
}

} // namespace doraven
