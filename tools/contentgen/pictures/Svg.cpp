/*
 * Writes SVG as text and renders it to a canvas with librsvg. Elements are built from the inside
 * out: svgElement escapes attribute values but takes its content as it is, so plain text has to
 * pass through svgText first. renderSvg adds the root element itself and expects only what goes
 * inside it.
 */
#include "pictures/Svg.h"

#include <librsvg/rsvg.h>
#include <tinyxml.h>

namespace contentgen {
namespace {

template <typename Object>
using Owned = std::unique_ptr<Object, decltype(&g_object_unref)>;

} // namespace

std::string svgText(const std::string& text)
{
    std::string escaped;
    TiXmlBase::EncodeString(text, &escaped);
    return escaped;
}

std::string svgElement(const std::string& name, const Variables& attributes, const std::string& content)
{
    std::string svg = '<' + name;
    for (const auto& [key, value] : attributes)
        svg += ' ' + key + "=\"" + svgText(value) + '"';
    return svg + '>' + content + "</" + name + '>';
}

Canvas renderSvg(const std::string& content, glm::vec2 size, glm::ivec2 pixels, const Path& imageFolder)
{
    const Variables root = {{"xmlns", "http://www.w3.org/2000/svg"},
                            {"viewBox", "0 0 " + toText(size.x) + ' ' + toText(size.y)},
                            {"preserveAspectRatio", "none"},
                            {"color-interpolation-filters", "sRGB"}};
    // With "none" each axis scales by itself: an area of 100 by 50 on 300 by 100 pixels is
    // stretched 3 times across and 2 times down.
    const std::string svg = svgElement("svg", root, content);
    // The stream borrows the bytes of `svg`, which must therefore outlive it.
    const Owned<GInputStream> stream(g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr),
                                     g_object_unref);
    // The renderer loads only images below the folder in which it believes the document to be.
    const Owned<GFile> place(g_file_new_for_path((imageFolder / "picture.svg").c_str()), g_object_unref);
    GError* error = nullptr;
    const Owned<RsvgHandle> document(
        rsvg_handle_new_from_stream_sync(stream.get(), place.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error),
        g_object_unref);

    Canvas canvas(pixels.x, pixels.y);
    const RsvgRectangle viewport{0, 0, static_cast<double>(pixels.x), static_cast<double>(pixels.y)};
    if (!document || !rsvg_handle_render_document(document.get(), canvas.context(), &viewport, &error)) {
        // Either call leaves its reason in `error`; the exception copies the message before
        // `owner` frees it.
        const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
        throw std::invalid_argument(error->message);
    }
    return canvas;
}

} // namespace contentgen
