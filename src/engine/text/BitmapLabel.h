#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace doraven {

struct BitmapFont;

/// One line of text from a bitmap font, anchored at its centre. It may be wider than any texture could be.
class BitmapLabel : public Node {
public:
    BitmapLabel(std::string_view text, std::string_view fontFile);

    const std::string& text() const { return m_text; }
    void setText(std::string_view text);

protected:
    void draw(DrawList& list, const Transform& toWorld) const override;

private:
    std::shared_ptr<const BitmapFont> m_font;
    std::string m_text;
};

} // namespace doraven
