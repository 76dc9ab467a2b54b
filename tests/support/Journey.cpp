/*
 * Lets a test play by what is on the screen: it finds nodes by name, taps and swipes, and waits
 * for the outcome. Waits for a scene or a node go through `await`, which accepts a condition only
 * while no change of scene is under way. Taps on names and tiles first wait or swipe until the
 * target is there, and end up in the `tap` that takes a point. A step that cannot be done ends the
 * test at the caller's line.
 */
#include "support/Journey.h"

#include "core/GameState.h"
#include "engine/scene/Director.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "support/Finger.h"

#include <algorithm>

namespace doraven::test {
namespace {

/// Time for a list to come to rest on its new page.
constexpr float kPageTurnSeconds = 0.3f;
/// Of the window's width: enough to turn a page.
constexpr float kFlickShare = 0.25f;
/// A screen may hold its tiles back for this long after it has come on stage.
constexpr float kTileDelaySeconds = 0.6f;
/// In the design: how far from the window's centre a node may lie and still be on the page in the middle.
constexpr float kMiddlePageReach = 110;

bool isSettled()
{
    return !Director::sharedDirector().isChangingScene();
}

bool isNamed(const ShownNode& node, std::string_view name)
{
    // An image also answers to the end of its path: `menu/play.png` is found as `play.png`, but
    // `menu/replay.png` is not, thanks to the slash.
    return node.name == name || (node.kind == ShownNode::image && node.name.ends_with('/' + std::string(name)));
}

std::vector<std::string> namesOf(ShownNode::Kind kind)
{
    std::vector<std::string> names;
    for (ShownNode& node : look::nodes()) {
        if (node.kind == kind)
            names.push_back(std::move(node.name));
    }
    return names;
}

/// From the window's centre to that of the nearest node of this name, in view or not.
std::optional<Point> offsetOf(std::string_view name)
{
    std::optional<Point> nearest;
    for (const ShownNode& node : look::stagedNodes()) {
        const Point offset = node.rect.centre() - windowSize().centre();
        if (isNamed(node, name) && (!nearest || offset.length() < nearest->length()))
            nearest = offset;
    }
    return nearest;
}

std::string describeStage()
{
    std::string description = look::scene() + " shows:";
    for (const ShownNode& node : look::nodes())
        description += " [" + node.name + ']';
    return description;
}

} // namespace

void Journey::start()
{
    switchOn();
    activity().launch();
    settle();
}

void Journey::startAtPlayMenu(Caller caller)
{
    restart();
    const auto isPastSplash = [] { return look::scene() != "DVSplashScreen"; };
    await("the splash screen to go", isPastSplash, kTimeLimit, caller);
    if (look::scene() == "FirstRunSplash")
        tap(windowSize().centre(), caller);
    waitForScene("PlayMenuLayer", kTimeLimit, caller);
}

GameState& Journey::state()
{
    return GameState::sharedGameState();
}

void Journey::await(const std::string& what, const std::function<bool()>& condition, float seconds, Caller caller)
{
    // `isSettled` comes first, so the condition is not asked while one scene gives way to another.
    if (!happensWithin(seconds, [&] { return isSettled() && condition(); }))
        abandonTest("Waited in vain for " + what + ". " + describeStage(), caller);
}

void Journey::waitForScene(std::string_view className, float seconds, Caller caller)
{
    const auto isOnStage = [&] { return look::scene() == className; };
    await(std::string(className), isOnStage, seconds, caller);
}

void Journey::waitFor(std::string_view name, float seconds, Caller caller)
{
    const auto isInView = [&] { return shows(name); };
    await('[' + std::string(name) + ']', isInView, seconds, caller);
}

void Journey::settle(Caller caller)
{
    await("the change of scene to end", isSettled, kTimeLimit, caller);
}

void Journey::openScreen(MenuScreenId screen, Caller caller)
{
    goToScreen(screen);
    settle(caller);
}

void Journey::openModeSelection(Caller caller)
{
    tap(Resolution::IPhone_Play_Button, caller);
    waitForScene("ModeSelectionMenu", kTimeLimit, caller);
}

std::optional<Rect> Journey::find(std::string_view name) const
{
    std::optional<Rect> frontmost;
    for (const ShownNode& node : look::nodes()) {
        // Later nodes overwrite earlier ones, so this counts on `look::nodes` listing those in
        // front last.
        if (isNamed(node, name))
            frontmost = node.rect;
    }
    return frontmost;
}

std::vector<std::string> Journey::texts() const
{
    return namesOf(ShownNode::text);
}

std::vector<std::string> Journey::images() const
{
    return namesOf(ShownNode::image);
}

std::ptrdiff_t Journey::countOnMiddlePage(std::string_view name)
{
    return std::ranges::count_if(look::nodes(), [name](const ShownNode& node) {
        // Needs the exact name, without the leniency of `isNamed`, and looks at x alone, so a
        // node's height on the page does not matter.
        return node.name == name &&
               std::abs(node.rect.centre().x - resolution().centre().x) < resolution().scaled(kMiddlePageReach);
    });
}

void Journey::tap(Point point, Caller caller)
{
    if (const Dialog* open = dialog())
        abandonTest("A dialog is in the way: " + open->title + ": " + open->text, caller);
    activity().tap(point);
}

void Journey::tap(std::string_view name, Caller caller)
{
    waitFor(name, kTimeLimit, caller);
    const Size window = windowSize();
    // Aims at the part within the window: of a node from x 924 to 1124 in a window 1024 wide, 974
    // is tapped, the middle of what is visible, and not the edge at 1024.
    tap(find(name).value().intersection({0, 0, window.width, window.height}).centre(), caller);
}

void Journey::swipe(Point from, Point to, int moves)
{
    test::swipe(activity(), from, to, moves, [this] { waitFrames(); });
}

// Only the sign of `direction` counts. A positive one drags to the left and brings in what lies to
// the right: in a window 1024 wide, from x 512 to 256.
void Journey::turnPage(float direction, float y)
{
    const Point from{windowSize().centre().x, y};
    swipe(from, from - Point{std::copysign(windowSize().width * kFlickShare, direction), 0});
    wait(kPageTurnSeconds);
}

void Journey::swipeTo(std::string_view name, Caller caller)
{
    const auto isOnStage = [&] { return offsetOf(name).has_value(); };
    await("the tile [" + std::string(name) + ']', isOnStage, kTimeLimit, caller);
    wait(kTileDelaySeconds);

    // The page in the middle is the one from which no turn brings the tile nearer.
    const float y = windowSize().centre().y;
    // A tile within a quarter of the width counts as being in the middle. Each further round needs
    // a gain of at least 1, so the loop ends.
    for (float before = offsetOf(name).value().x; std::abs(before) > windowSize().width * kFlickShare;) {
        turnPage(before, y);
        const float after = offsetOf(name).value().x;
        // The turn went too far: a tile at 300 that lands at -400 was on the nearest page already,
        // so the page is turned back. The check below then ends the loop, as 400 is more than 299.
        if (std::abs(after) > std::abs(before) + 1)
            turnPage(after, y);
        if (std::abs(after) > std::abs(before) - 1)
            break;
        before = after;
    }
    if (!shows(name))
        abandonTest("No swipe brings [" + std::string(name) + "] into view. " + describeStage(), caller);
}

void Journey::chooseTile(std::string_view name, Caller caller)
{
    swipeTo(name, caller);
    // Aims at the node nearest the centre, where `tap` by name would take the frontmost.
    tap(windowSize().centre() + offsetOf(name).value(), caller);
}

Image Journey::screenshot(Caller caller)
{
    std::optional<Image> image = activity().screenshot();
    if (!image)
        abandonTest("No OpenGL ES 2 context is available.", caller);
    return std::move(*image);
}

} // namespace doraven::test
