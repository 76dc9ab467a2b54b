/*
 * Lays a text out as a `Paragraph` and shows it as a sprite, whose texture gets a loader that
 * paints that paragraph. A changed text is typeset again with the same style.
 */
#include "engine/text/Label.h"

#include "engine/render/Texture.h"
#include "engine/text/Paragraph.h"

namespace doraven {

Label::Label(std::string_view text, TextStyle style) : m_text(text), m_style(std::move(style))
{
    typeset();
}

Label::Label(std::string_view text, std::string_view font, float size) : Label(text, {std::string(font), size}) {}

void Label::setText(std::string_view text)
{
    if (text == m_text)
        return;
    m_text = text;
    typeset();
}

void Label::typeset()
{
    Paragraph paragraph(m_text, m_style);
    const Size size = paragraph.size();
    // Nothing to show, but the size is kept: an empty text still has the height of a line or of
    // its box.
    if (m_text.empty() || size.width == 0) {
        setFrame(nullptr);
        setContentSize(size);
        return;
    }
    // Drawing costs by the pixel, and most of a text's box may be empty.
    const Rect ink = paragraph.inkBox();
    // The loader owns the paragraph and may outlive this call. Size and ink box had to be read
    // before the move.
    Texture::Loader paint = [paragraph = std::move(paragraph)] { return paragraph.paint(); };
    setFrame(std::make_shared<SpriteFrame>(SpriteFrame{
        .name = {},
        .texture =
            std::make_shared<Texture>(static_cast<int>(size.width), static_cast<int>(size.height), std::move(paint)),
        .source = ink,
        .offset = {ink.x, size.height - ink.top()},
        .size = size,
    }));
}

void Label::draw(DrawList& list, const Transform& toWorld) const
{
    // Unscaled text stays sharp when its pixels lie on the screen's.
    Transform aligned = toWorld;
    // An origin of (10.4, 7.6) becomes (10, 8); under any scale or rotation it stays exact.
    if (aligned.xAxis == Point{1, 0} && aligned.yAxis == Point{0, 1})
        aligned.origin = {std::round(aligned.origin.x), std::round(aligned.origin.y)};
    Sprite::draw(list, aligned);
}

} // namespace doraven
