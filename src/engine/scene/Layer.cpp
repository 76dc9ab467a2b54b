/*
 * Builds window-sized nodes, which take the design size once, at construction, and do not follow a
 * later change of it.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace doraven {

Layer::Layer()
{
    setContentSize(windowSize());
    setAnchorPoint(anchor::kCentre);
    setIgnoresAnchorForPosition(true);
}

ColourLayer::ColourLayer(Colour colour, uint8_t opacity)
{
    // Calls Node's setters by name, as an override in a subclass cannot be reached during
    // construction.
    Node::setColour(colour);
    Node::setOpacity(opacity);
}

void ColourLayer::draw(DrawList& list, const Transform& toWorld) const
{
    if (opacity() > 0)
        list.fill(toWorld, contentBox(), premultiply(colour(), opacity()));
}

std::shared_ptr<Scene> sceneWith(NodePtr content)
{
    auto scene = create<Scene>();
    scene->addChild(std::move(content));
    return scene;
}

Size windowSize()
{
    return Director::sharedDirector().view().designSize();
}

} // namespace doraven
