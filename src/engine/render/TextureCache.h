#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace doraven {

class Texture;

/// The picture files in use. The director drops the unused ones after each change of scene.
class TextureCache {
public:
    using Textures = std::map<std::string, std::shared_ptr<Texture>, std::less<>>;

    static TextureCache& sharedTextureCache();

    /// By resource name or full path. A file that is missing or no picture gives null, and is logged as a warning.
    /// The picture is decoded with the next frame that is drawn, so adding one early preloads it.
    std::shared_ptr<Texture> addImage(std::string_view name);

    void removeTexture(std::string_view name);
    void removeUnusedTextures();
    void logContents() const;

    const Textures& textures() const { return m_textures; }

private:
    Textures m_textures;
};

} // namespace doraven
