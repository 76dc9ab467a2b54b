/*
 * Reads the live game and hands it out as plain values, changing nothing in it. The running scene
 * is walked as a tree: each level multiplies its transform onto its parent's, narrows the clip
 * area and appends what it shows to one shared vector, so the order of the walk is the order of
 * the result. Match data is put together from two singletons, the game state for the delivery and
 * the target and the score keeper for runs and overs.
 */
#include "host/common/Look.h"

#include "core/GameState.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "layout/MenuStates.h"
#include "match/scene/GamePlay.h"
#include "match/scoring/TManager.h"
#include "match/twoplayer/TwoPlayerMatch.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace doraven::look {
namespace {

/// Outlines, shadows and other painted frames have no name.
std::pair<ShownNode::Kind, std::string_view> contentOf(const Node& node)
{
    if (const auto* label = dynamic_cast<const Label*>(&node))
        return {ShownNode::text, label->text()};
    if (const auto* label = dynamic_cast<const BitmapLabel*>(&node))
        return {ShownNode::text, label->text()};
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->frame())
        return {ShownNode::image, sprite->frame()->name};
    // The kind here is merely the zero value, `image`, so callers have to test the name and not
    // the kind.
    return {};
}

void describe(const Node& node, const Transform& toWorld, const Rect& clip, std::vector<ShownNode>& shown)
{
    const auto [kind, name] = contentOf(node);
    // Zero opacity leaves out this node alone; its children are still collected, unlike those of
    // an invisible node.
    if (name.empty() || node.opacity() == 0)
        return;
    const Rect rect = toWorld(node.contentBox());
    const Rect seen = rect.intersection(clip);
    // The view from `contentOf` owns nothing, so the name is copied. The rectangle is reported
    // unclipped, and an overlap without width or height does not count as in view.
    shown.push_back({kind, std::string(name), rect, seen.width > 0 && seen.height > 0});
}

// `clip` is passed by value, so a node's clip area narrows it for the node and its descendants but
// not for its siblings.
void collect(const Node& node, const Transform& parentToWorld, Rect clip, std::vector<ShownNode>& shown)
{
    if (!node.isVisible())
        return;
    const Transform toWorld = parentToWorld * node.toParent();
    if (const std::optional<Rect> area = node.clipArea(toWorld))
        clip = clip.intersection(*area);

    // Needs the children sorted by z-order, as the first loop stops at the first one that is not
    // negative. With children at -1, 0 and 2, the order is -1, the node itself, 0, 2.
    auto child = node.children().begin();
    for (; child != node.children().end() && (*child)->zOrder() < 0; ++child)
        collect(**child, toWorld, clip, shown);
    describe(node, toWorld, clip, shown);
    for (; child != node.children().end(); ++child)
        collect(**child, toWorld, clip, shown);
}

} // namespace

std::string className(const Node& node)
{
    // The demangler allocates its result with malloc, hence `std::free`. On failure it returns
    // null, and the class name comes out empty.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view qualified = name ? name.get() : "";
    // "doraven::GamePlay" has its last colon at index 8, so the name starts at 9. Without a colon
    // `rfind` gives `npos`, and adding 1 wraps it to 0, which keeps the whole string.
    return std::string(qualified.substr(qualified.rfind(':') + 1));
}

std::string_view nameOf(const Node& node)
{
    return contentOf(node).second;
}

int screen()
{
    return menuStates().currentScreen;
}

std::string scene()
{
    const Scene* running = Director::sharedDirector().runningScene();
    if (!running || running->children().empty())
        return "";
    const Node& content = *running->children().front();
    // Scripts know a match between two players by the name of any other.
    if (dynamic_cast<const TwoPlayerMatch*>(&content))
        return "GamePlay";
    return className(content);
}

std::vector<ShownNode> stagedNodes()
{
    std::vector<ShownNode> shown;
    if (const Scene* running = Director::sharedDirector().runningScene())
        collect(*running, {}, running->contentBox(), shown);
    return shown;
}

std::vector<ShownNode> nodes()
{
    std::vector<ShownNode> shown = stagedNodes();
    std::erase_if(shown, [](const ShownNode& node) { return !node.inView; });
    return shown;
}

std::optional<MatchView> match()
{
    const GameState& state = GameState::sharedGameState();
    // The game state holds a match only while this pointer is set, so it is tested before the
    // delivery is read.
    if (!state.currentGamePlay)
        return std::nullopt;
    const Delivery& delivery = state.currentGamePlay->delivery();
    const Innings& score = TManager::sharedTManager();
    return MatchView{.state = static_cast<int>(state.currentGamePlay->state()),
                     .ballInPlay = delivery.phase == Delivery::Phase::flight,
                     .timingClock = delivery.timingClock,
                     .deliveryCode = delivery.deliveryCode,
                     .bestShot = delivery.path ? shotSideName(delivery.path->bestShot) : "",
                     .batHand = handName(state.batHand),
                     .runs = score.runs,
                     .wickets = score.wickets,
                     .overs = score.oversDone,
                     .balls = score.ballsInOver,
                     .target = state.targetScore,
                     .matchOver = state.matchOver};
}

} // namespace doraven::look
