/*
 * Takes stock of the running scene for those who want to press or check something. survey() walks
 * the node tree, and note() sorts each visible node into buttons, sights or layers, or leaves it
 * out. A button keeps a weak reference to its node, so its position is worked out afresh at each
 * question.
 */
#include "monkey/Stage.h"

#include "engine/scene/Director.h"
#include "engine/ui/MenuItem.h"
#include "host/common/Look.h"
#include "match/scene/PauseMenu.h"

#include <algorithm>

namespace doraven::test {
namespace {

// Outside the window, so a button that has gone is never in view.
constexpr Point kNowhere{-1, -1};

/// Layers that only hold or arrange other things.
constexpr std::array kScaffolding{"Layer", "ColourLayer", "ClipLayer",  "Menu",  "RadioMenu",
                                  "Scene", "ScrollLayer", "ScrollView", "Field", "DVHUD"};

// A node A with visible children B and C gives "A B C", so a button can be recognised by any part
// of its name.
void appendNames(const Node& node, std::string& names)
{
    if (const std::string_view name = look::nameOf(node); !name.empty())
        names.append(names.empty() ? "" : " ").append(name);
    for (const NodePtr& child : node.children()) {
        if (child->isVisible())
            appendNames(*child, names);
    }
}

/// A tile hears the finger itself, and any other item through its menu.
bool isButton(const Node& node)
{
    const auto* item = dynamic_cast<const MenuItem*>(&node);
    return item && item->isEnabled() && (item->isTouchEnabled() || item->parent()->isTouchEnabled());
}

/// A pause menu with an action is one that has been dismissed.
bool isLayer(const Node& node)
{
    return dynamic_cast<const Layer*>(&node) || (dynamic_cast<const PauseMenu*>(&node) && !node.hasActions());
}

void note(const NodePtr& node, Stage& stage)
{
    // The order decides: an enabled item is a button even if it has a name of its own, and a named
    // node is never taken for a layer.
    if (isButton(*node)) {
        appendNames(*node, stage.buttons.emplace_back(Button{node, {}}).name);
    } else if (const std::string_view content = look::nameOf(*node); !content.empty()) {
        // What lies directly in a menu item belongs to that item, and is no sight even when the
        // item is disabled.
        if (!dynamic_cast<const MenuItem*>(node->parent()))
            stage.sights.push_back({node, std::string(content)});
    } else if (isLayer(*node)) {
        std::string name = look::className(*node);
        if (std::ranges::find(kScaffolding, name) == kScaffolding.end())
            stage.layers.push_back(std::move(name));
    }
}

void surveyChildren(const Node& parent, bool shown, Stage& stage)
{
    for (const NodePtr& child : parent.children()) {
        ++stage.nodeCount;
        if (shown && child->isVisible())
            note(child, stage);
        // Hidden branches are walked too, but only to count their nodes.
        surveyChildren(*child, shown && child->isVisible(), stage);
    }
}

} // namespace

Point Button::centre() const
{
    const std::shared_ptr<const Node> item = node.lock();
    return item && item->isOnStage() ? item->toWorld()(item->contentBox()).centre() : kNowhere;
}

bool Button::isInView() const
{
    return Rect{0, 0, windowSize().width, windowSize().height}.contains(centre());
}

Stage Stage::survey()
{
    Stage stage;
    if (const Scene* scene = Director::sharedDirector().runningScene())
        surveyChildren(*scene, true, stage);
    return stage;
}

} // namespace doraven::test
