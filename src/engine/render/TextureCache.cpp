/*
 * Keeps one texture for each name asked for. Adding a picture reads only its header; the pixels
 * come when the renderer, which goes through `textures()`, runs the stream.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/base/Shared.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture.h"

namespace doraven {
namespace {

Texture::Stream streamOf(std::string path)
{
    return [path = std::move(path)](const BandSink& sink) {
        // The file is mapped anew for each run, and the mapping lasts until decoding ends.
        if (decodeImageInBands(files::Mapping(path).bytes(), sink))
            return;
        logWarning("damaged picture %s", path.c_str());
        // Being at the top, this transparent pixel replaces any bands already sent.
        sink({Image(1, 1), 0, 1});
    };
}

} // namespace

TextureCache& TextureCache::sharedTextureCache()
{
    return shared<TextureCache>();
}

// Failures are not remembered, so the next call tries the file again. Two names for one file give
// two textures.
std::shared_ptr<Texture> TextureCache::addImage(std::string_view name)
{
    if (const auto known = m_textures.find(name); known != m_textures.end())
        return known->second;

    const std::string path = FileUtils::sharedFileUtils().fullPath(name);
    const std::optional<ImageHeader> header = readImageHeader(files::Mapping(path).bytes());
    if (!header) {
        logWarning("%s picture %s", path.empty() ? "missing" : "damaged", std::string(name).c_str());
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(header->width, header->height, streamOf(path), header->opaque);
    m_textures.emplace(name, texture);
    return texture;
}

void TextureCache::removeTexture(std::string_view name)
{
    m_textures.erase(std::string(name));
}

void TextureCache::removeUnusedTextures()
{
    // A count of 1 means that only the cache holds the texture.
    std::erase_if(m_textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::logContents() const
{
    for (const auto& [name, texture] : m_textures)
        logInfo("texture %s: %d x %d", name.c_str(), texture->width(), texture->height());
}

} // namespace doraven
