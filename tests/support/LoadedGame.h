#pragma once

#include "engine/scene/Layer.h"
#include "support/HeadlessTest.h"

namespace doraven::test {

/// For tests of one piece: the game is launched and its data files, progress and teams are loaded, but the stage is
/// empty. It has started when the test begins; `restart` starts it again, for instance after a change of `options`.
class LoadedGame : public HeadlessTest {
public:
    void start() override;

    /// Puts the node alone on stage, and returns it.
    template <std::derived_from<Node> T>
    std::shared_ptr<T> show(std::shared_ptr<T> node)
    {
        showScene(sceneWith(node));
        return node;
    }

protected:
    void SetUp() override { start(); }

private:
    void showScene(std::shared_ptr<Scene> scene);
};

} // namespace doraven::test
