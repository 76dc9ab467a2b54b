#pragma once

#include "engine/input/InputDispatcher.h"
#include "engine/render/DrawList.h"
#include "engine/render/View.h"
#include "engine/scene/Layer.h"

#include <memory>
#include <optional>
#include <vector>

namespace doraven {

/// Runs the scenes. Each frame the host delivers its input, calls `update`, and then `draw` if it wants a picture.
class Director {
public:
    /// A longer step is cut to this, so that nothing jumps after a stall.
    static constexpr float kLongestStep = 1.0f / 20;

    static Director& sharedDirector();

    View& view() { return m_view; }

    /// Takes effect between frames. At once, the old scene exits and is destroyed before the new one enters. With a
    /// fade through black the new one enters first, the old one exits at the end, and no input is delivered meanwhile.
    /// A later request wins over one that is not done yet.
    void replaceScene(std::shared_ptr<Scene> scene, float fadeSeconds = 0);
    /// The newest scene on stage; null before the first.
    Scene* runningScene() const { return m_scene.get(); }
    /// From the request until the new scene is alone on stage.
    bool isChangingScene() const { return m_request || m_fade; }

    void handleTouch(TouchPhase phase, const Touch& touch);
    void handleKey(Key key);
    InputDispatcher& input() { return m_input; }

    void update(float seconds);

    /// Appends the frame's picture to `list`.
    void compose(DrawList& list) const;
    /// Draws the frame on the current graphics context.
    void draw();

    /// While paused, time stands still and no input is delivered.
    void pause();
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    /// Takes every scene off the stage.
    void end();

    /// Holds a node that has left the stage until the frame's handlers have all returned, for one of them may be
    /// its own.
    void keepUntilFrameEnd(NodePtr node) { m_removedNodes.push_back(std::move(node)); }

private:
    struct Request {
        std::shared_ptr<Scene> scene;
        float fadeSeconds;
    };
    struct Fade {
        std::shared_ptr<Scene> outgoing;
        float duration;
        float elapsed = 0;

        bool showsOutgoing() const { return elapsed < duration / 2; }
    };

    bool acceptsInput() const;
    void changeScene();
    void retire(std::shared_ptr<Scene> scene);
    void releaseRemovedNodes();
    void advanceFade(float seconds);
    void advanceNodes(Tick tick);
    void collectBusyNodes(const NodePtr& node);

    View m_view;
    InputDispatcher m_input;
    std::shared_ptr<Scene> m_scene;
    std::optional<Request> m_request;
    std::optional<Fade> m_fade;
    std::vector<NodePtr> m_busyNodes;
    std::vector<NodePtr> m_removedNodes;
    DrawList m_frame;
    bool m_paused = false;
};

/// Ends the run without saving anything: the scenes exit and every shared object goes. A new run may follow.
void shutDownEngine();

} // namespace doraven
