#pragma once

#include "engine/scene/Sprite.h"
#include "engine/text/TextStyle.h"

#include <string>
#include <string_view>

namespace doraven {

/// A text in a TrueType font, white until it is given a colour.
class Label : public Sprite {
public:
    Label(std::string_view text, TextStyle style);
    Label(std::string_view text, std::string_view font, float size);

    const std::string& text() const { return m_text; }
    /// Costs nothing when the text stays the same.
    void setText(std::string_view text);

    const TextStyle& style() const { return m_style; }

protected:
    void draw(DrawList& list, const Transform& toWorld) const override;

private:
    void typeset();

    std::string m_text;
    TextStyle m_style;
};

using LabelPtr = std::shared_ptr<Label>;

} // namespace doraven
