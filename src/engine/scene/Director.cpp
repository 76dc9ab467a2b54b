/*
 * Moves time forward for the stage and composes its picture. An update runs the posted calls, the
 * fade, the nodes' actions and timers and then the scheduler, and carries out scene requests after
 * those, so no request replaces a scene beneath a handler that one of these steps is running.
 * Removed nodes wait in a list and are let go once handlers have returned. Composing reads the
 * same scene and fade without changing them.
 */
#include "engine/scene/Director.h"

#include "engine/actions/Scheduler.h"
#include "engine/base/Shared.h"
#include "engine/data/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <utility>

namespace doraven {

Director& Director::sharedDirector()
{
    return shared<Director>();
}

void Director::replaceScene(std::shared_ptr<Scene> scene, float fadeSeconds)
{
    // Only recorded here. A second request before the change overwrites the first, whose scene
    // then never enters.
    m_request = {std::move(scene), fadeSeconds};
}

bool Director::acceptsInput() const
{
    return m_scene && !m_paused && !isChangingScene();
}

void Director::handleTouch(TouchPhase phase, const Touch& touch)
{
    if (acceptsInput())
        m_input.dispatch(*m_scene, phase, touch);
}

void Director::handleKey(Key key)
{
    if (acceptsInput())
        InputDispatcher::dispatch(*m_scene, key);
}

void Director::pause()
{
    m_paused = true;
    // The end of a claimed finger would not be delivered during the pause, so the claims are
    // cancelled now.
    m_input.cancelTouches();
    settings().flushChanges();
}

void Director::update(float seconds)
{
    if (!m_paused) {
        Scheduler& scheduler = Scheduler::sharedScheduler();
        const Tick tick = scheduler.beginTick(std::clamp(seconds, 0.0f, kLongestStep));
        scheduler.runPostedCalls();
        advanceFade(tick.seconds);
        advanceNodes(tick);
        scheduler.advance(tick, [] { return true; });
        // A loop, because a scene that enters or exits may ask for yet another scene.
        while (m_request)
            changeScene();
    }
    releaseRemovedNodes();
    settings().flushChanges();
}

void Director::changeScene()
{
    // Emptied before any handler runs, so that a request made during the change survives for the
    // loop in update.
    Request request = *std::exchange(m_request, std::nullopt);
    m_input.cancelTouches();

    // Of the two scenes of a fade that is cut short, the one that can be seen stays to be replaced.
    if (std::optional<Fade> fade = std::exchange(m_fade, std::nullopt)) {
        // If a fade of 1 second is cut at 0.3, the outgoing scene is still the visible one: it is
        // swapped back and the newer scene retires. At 0.7 the outgoing scene retires as it is.
        if (fade->showsOutgoing())
            std::swap(m_scene, fade->outgoing);
        retire(std::move(fade->outgoing));
    }

    if (m_scene && request.fadeSeconds > 0)
        m_fade = {std::move(m_scene), request.fadeSeconds};
    else
        retire(std::move(m_scene));
    m_scene = std::move(request.scene);
    m_scene->enter();
    // Comes after the new scene has entered, so that images it shares with the old one, or took up
    // on entering, are in use by then.
    TextureCache::sharedTextureCache().removeUnusedTextures();
}

void Director::retire(std::shared_ptr<Scene> scene)
{
    // A scene is a root without a parent, so it is exited directly and not through
    // removeFromParent.
    if (scene)
        scene->exit();
    scene.reset();
    releaseRemovedNodes();
}

void Director::releaseRemovedNodes()
{
    // One at a time, because a destructor may remove more.
    while (!m_removedNodes.empty()) {
        // Moved out and popped before it is let go at the end of the body, since the list may grow
        // during the destructor.
        const NodePtr node = std::move(m_removedNodes.back());
        m_removedNodes.pop_back();
    }
}

void Director::advanceFade(float seconds)
{
    if (!m_fade)
        return;
    m_fade->elapsed += seconds;
    // The tolerance lets the fade end on the expected step although the summed steps carry
    // rounding errors.
    if (m_fade->elapsed + kTimeTolerance < m_fade->duration)
        return;
    retire(std::move(std::exchange(m_fade, std::nullopt)->outgoing));
    TextureCache::sharedTextureCache().removeUnusedTextures();
}

void Director::advanceNodes(Tick tick)
{
    // Nodes are gathered before any handler runs, because handlers may add or remove children. The
    // gathered pointers keep the nodes alive, and both scenes of a fade go on moving.
    if (m_fade)
        collectBusyNodes(m_fade->outgoing);
    if (m_scene)
        collectBusyNodes(m_scene);
    for (const NodePtr& node : m_busyNodes)
        node->advanceActions(tick);
    for (const NodePtr& node : m_busyNodes)
        node->m_timers.advance(tick, [&node] { return node->isRunning(); });
    m_busyNodes.clear();
}

void Director::collectBusyNodes(const NodePtr& node)
{
    if (!node->m_actions.empty() || !node->m_timers.empty())
        m_busyNodes.push_back(node);
    for (const NodePtr& child : node->children())
        collectBusyNodes(child);
}

void Director::compose(DrawList& list) const
{
    if (!m_scene)
        return;
    (m_fade && m_fade->showsOutgoing() ? m_fade->outgoing : m_scene)->visit(list, {});
    if (m_fade) {
        // Rises to 1 at half time and falls again: in a fade of 2 seconds it is 0.5 after 0.5
        // seconds, 1 after 1 and 0.5 after 1.5. The shown scene switches at the black moment.
        const float darkness = 1 - std::abs(2 * m_fade->elapsed / m_fade->duration - 1);
        list.fill({}, m_scene->contentBox(), premultiply(kBlack, static_cast<uint8_t>(darkness * kOpaque)));
    }
}

void Director::draw()
{
    compose(m_frame);
    Renderer::sharedRenderer().render(m_frame, m_view);
    m_frame.clear();
}

void Director::end()
{
    m_input.cancelTouches();
    if (std::optional<Fade> fade = std::exchange(m_fade, std::nullopt))
        retire(std::move(fade->outgoing));
    retire(std::move(m_scene));
    // Last, so that a request made by an exit handler is dropped too.
    m_request.reset();
}

void shutDownEngine()
{
    // The scenes go first, since their exit handlers may still use shared objects.
    Director::sharedDirector().end();
    destroySharedObjects();
}

} // namespace doraven
