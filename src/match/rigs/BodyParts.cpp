/*
 * Builds the numbered frame names of one rig part, ending for instance in `0023.png`, and fetches
 * those frames from the shared cache.
 */
#include "match/rigs/BodyParts.h"

#include "core/Text.h"

namespace doraven {

BodyParts::BodyParts(std::string_view imagePath, std::string_view prefix)
    : m_stem(std::string(prefix).append(imagePath))
{
}

SpriteFramePtr BodyParts::frameWithNumber(int number) const
{
    return SpriteFrameCache::sharedSpriteFrameCache().spriteFrame(
        FormattedString("%s%04d.png", m_stem.c_str(), number));
}

} // namespace doraven
