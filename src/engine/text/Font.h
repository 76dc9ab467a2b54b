#pragma once

#include "engine/base/Geometry.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace doraven {

struct Image;

/// A font file. Its measures are those at size 1, and scale with the size because glyphs are not hinted.
class Font {
public:
    /// By resource name; loaded once. A font that cannot be loaded gives null, and is logged as a warning.
    static std::shared_ptr<Font> named(const std::string& name);

    explicit Font(std::string bytes);

    float ascent() const;
    float lineHeight() const;
    float width(std::u32string_view line);

    /// Paints a line in white. `pen` is where its baseline starts, in pixels from the image's top left.
    void paint(std::u32string_view line, float size, Point pen, Image& image);

private:
    float advance(char32_t character);

    /// The face reads these bytes for as long as it lives, and needs the library: the order of these three makes the
    /// face go first and the bytes last.
    std::string m_bytes;
    std::shared_ptr<FT_LibraryRec_> m_library;
    std::shared_ptr<FT_FaceRec_> m_face;
    std::unordered_map<char32_t, float> m_advances;
};

} // namespace doraven
