#pragma once

#include "engine/scene/Sprite.h"

#include <string>
#include <string_view>

namespace doraven {

/// One sprite of a rig. Its frames are named by its prefix, the rig's image path and a four-digit number.
class BodyParts {
public:
    BodyParts(std::string_view imagePath, std::string_view prefix);

    const SpritePtr& getPart() const { return part; }
    SpriteFramePtr frameWithNumber(int number) const;
    void setBodyFrame(SpriteFramePtr frame) const { part->setFrame(std::move(frame)); }
    void setBodyFrameWithNumber(int number) const { setBodyFrame(frameWithNumber(number)); }
    void setPartColor(Colour colour) const { part->setColour(colour); }

private:
    SpritePtr part = create<Sprite>();
    /// What the names of all its frames begin with.
    std::string m_stem;
};

} // namespace doraven
