/*
 * Covers the scene graph, time and scene changes by driving the director frame by frame. Nodes are
 * placed on the stage, and their actions, timers, observers and input handlers write into the
 * fixture's `events`, whose order is then compared. `Witness` also notes when it enters, exits and
 * is destroyed, which shows whether a node lives long enough and no longer. Actions started, calls
 * posted and scenes replaced take effect in a later frame, so tests call `run(0)` to let one pass.
 */
#include "engine/EngineTest.h"
#include "engine/actions/Actions.h"
#include "engine/actions/Scheduler.h"
#include "engine/base/NotificationCentre.h"
#include "engine/ui/Menu.h"

#include <thread>

namespace doraven::test {
namespace {

using SceneGraph = EngineTest;
using Time = EngineTest;
using SceneChanges = EngineTest;

void expectNear(Point actual, Point expected)
{
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

/// Tells of its life, and runs `handler` for every touch and key.
class Witness : public Layer {
public:
    Witness(std::string name, Events& events) : m_name(std::move(name)), m_events(events)
    {
        setKeypadEnabled(true);
        setTouchEnabled(true);
    }
    ~Witness() override { tell("gone"); }

    void tell(const std::string& event) { m_events.push_back(m_name + ' ' + event); }

    std::function<void()> handler = [this] { tell("input"); };

protected:
    void onEnter() override { tell("enter"); }
    void onExit() override { tell("exit"); }
    void keyBackClicked() override { handler(); }
    bool ccTouchBegan(const Touch&) override
    {
        handler();
        return true;
    }

private:
    std::string m_name;
    Events& m_events;
};

TEST_F(SceneGraph, ChildrenStandInTheParentsContentBoxAndTurnClockwise)
{
    const auto parent = stage().addChild(create<Node>(), {.at = Point{100, 50}, .anchor = anchor::kCentre});
    parent->setContentSize({40, 20});
    // The parent's lower left corner is (100 - 20, 50 - 10) = (80, 40), so the child stands at
    // (100, 60). Turned clockwise and doubled, its offset (0, 10) from the centre becomes (20, 0),
    // hence (120, 50).
    const auto child = parent->addChild(create<Node>(), {.at = Point{20, 20}});
    expectNear(child->convertToWorldSpace({}), {100, 60});

    parent->setRotation(90);
    parent->setScale(2);
    expectNear(child->convertToWorldSpace({}), {120, 50});
    expectNear(child->convertToNodeSpace({120, 48}), {1, 0});

    // A scale of 0 cannot be inverted; the answer must lie outside the box so that a node shrunk
    // to nothing is not hit.
    parent->setScale(0);
    EXPECT_FALSE(parent->contentBox().contains(parent->convertToNodeSpace({100, 50})));
}

TEST_F(SceneGraph, LayersIgnoreTheirAnchorYetScaleAboutTheirCentre)
{
    const auto layer = stage().addChild(create<Layer>(), {.at = Point{10, -30}, .scale = 0.5f});
    // Scaled about (100, 50): x is 10 + 100 * (1 - 0.5) = 60 and y is -30 + 50 * 0.5 = -5.
    expectNear(layer->convertToWorldSpace({}), {60, -5});

    layer->place({.at = Point{}, .scale = 1});
    layer->setScaleX(-1);
    expectNear(layer->convertToWorldSpace({30, 10}), {170, 10});
    expectNear(create<Menu>()->position(), {100, 50});
}

TEST_F(SceneGraph, DrawsNegativeZBehindTheParentAndEqualZInOrderOfPlacing)
{
    const auto numbered = [](uint8_t number) { return create<ColourLayer>(Colour{number, 0, 0}); };
    const auto parent = stage().addChild(numbered(2));
    const auto moved = parent->addChild(numbered(5), {.z = 9});
    parent->addChild(numbered(3), {.z = 1});
    parent->addChild(numbered(4), {.z = 1});
    parent->addChild(numbered(1), {.z = -1});
    parent->addChild(numbered(99))->setVisible(false);
    // A changed z counts as placing anew: `moved` was added first but is drawn after 3 and 4.
    moved->setZOrder(1);

    DrawList list;
    director().compose(list);
    std::vector<int> order;
    for (const Quad& quad : list.quads())
        order.push_back(quad[0].tint[0]);
    EXPECT_THAT(order, testing::ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(list.batches().size(), 1);
}

TEST_F(SceneGraph, ANodeRemovedInItsOwnHandlerOutlivesTheHandlerAndLeavesNothingBehind)
{
    const std::function<void()> triggers[] = {
        [] { run(0.5f); },
        [] { run(0.25f, 20); },
        [] { director().handleTouch(TouchPhase::began, {}); },
        [] { director().handleKey(Key::back); },
        [] { NotificationCentre::sharedCentre().post("news"); },
    };
    for (const auto& trigger : triggers) {
        // The raw pointer leaves ownership with the stage; a shared one held here would keep the
        // node alive and hide an early destruction.
        Witness* node = stage().addChild(create<Witness>("node", events)).get();
        node->handler = [node] {
            node->removeFromParent();
            node->tell("handled");
        };
        const auto handle = [node] { node->handler(); };
        // The first trigger meets the action before the timer; the second, a quarter of a second long, the timer alone.
        const bool timerFirst = &trigger == &triggers[1];
        node->runAction(act::sequence({act::delay(0.3f), act::call(handle), act::call(note("too late"))}));
        node->timers().scheduleOnce("once", handle, timerFirst ? 0.2f : 0.4f);
        node->observe("news", handle);

        trigger();
        // Running the triggers again shows that no action, timer, observer or touch of the removed
        // node is left.
        for (const auto& again : triggers)
            again();
        EXPECT_THAT(takeEvents(), testing::ElementsAre("node enter", "node exit", "node handled", "node gone"));
    }
}

TEST_F(SceneGraph, ObserversMayComeAndGoDuringAPost)
{
    NotificationCentre& centre = NotificationCentre::sharedCentre();
    NotificationCentre::Subscription second;
    NotificationCentre::Subscription third;
    const auto first = centre.subscribe("news", [&] {
        // The first post drops `second` before its turn and adds `third` too late for it, so
        // nothing is noted. By the next post `second` is null, so `third` is not subscribed again.
        if (std::exchange(second, nullptr))
            third = centre.subscribe("news", note("third"));
    });
    second = centre.subscribe("news", note("second"));

    centre.post("news");
    EXPECT_THAT(events, testing::IsEmpty());
    centre.post("other news");
    centre.post("news");
    EXPECT_THAT(events, testing::ElementsAre("third"));
}

TEST_F(Time, ActionsAndTimersKeepTimeAtAnyFrameRate)
{
    for (const int rate : {30, 60, 120}) {
        SCOPED_TRACE(rate);
        const auto node = stage().addChild(create<Node>());
        int rounds = 0;
        int repeated = 0;
        int afterRepeats = 0;
        int ticks = 0;
        // 0.04 seconds is no whole number of frames at any of the three rates, so what is left
        // over must be carried on to reach 1 / 0.04 = 25 rounds.
        node->runAction(act::forever(act::sequence({act::delay(0.04f), act::call([&] { ++rounds; })})));
        node->runAction(
            act::sequence({act::repeat(act::sequence({act::delay(0.2f), act::call([&] { ++repeated; })}), 3),
                           act::call([&] { ++afterRepeats; })}));
        node->timers().schedule(
            "tick", [&](float) { ++ticks; }, 0.05f);
        node->runAction(
            act::sequence({act::moveTo(0.11f, {10, 0}), act::moveTo(0.22f, {30, 0}),
                           act::together({act::fadeOut(0.17f), act::scaleTo(0.07f, 3)}), act::moveTo(1, {30, 100})}));
        run(1, rate);

        EXPECT_EQ(rounds, 25);
        EXPECT_EQ(repeated, 3);
        EXPECT_EQ(afterRepeats, 1);
        EXPECT_EQ(ticks, 20);
        EXPECT_EQ(node->opacity(), 0);
        EXPECT_EQ(node->scale(), 3);
        // The moves end at 0.33 seconds and the pair at 0.5, since the longer of its two takes
        // 0.17. Half of the last move is then done, so y is 50.
        expectNear(node->position(), {30, 50});
        node->removeFromParent();
    }
}

TEST_F(Time, RunsOnlyOnStageAndUnpausedWhileChildrenOfAPausedNodeGoOn)
{
    const auto parent = create<Node>();
    const auto child = parent->addChild(create<Node>());
    parent->performSelectorAfterDelay(note("parent action"), 0.5f);
    parent->timers().scheduleOnce("once", note("parent timer"), 0.5f);
    child->performSelectorAfterDelay(note("child"), 0.5f);
    run(1);
    EXPECT_THAT(events, testing::IsEmpty());

    stage().addChild(parent)->pause();
    run(1);
    EXPECT_THAT(takeEvents(), testing::ElementsAre("child"));

    parent->resume();
    // 27 frames leave both just short of 0.5 seconds and the next 3 complete it; the action goes
    // before the timer.
    run(0.45f);
    EXPECT_THAT(events, testing::IsEmpty());
    run(0.05f);
    EXPECT_THAT(events, testing::ElementsAre("parent action", "parent timer"));
    EXPECT_FALSE(parent->hasActions());
}

TEST_F(Time, WhatIsStartedInAFrameBeginsInTheNextOnEveryNodeAlike)
{
    const NodePtr nodes[] = {stage().addChild(create<Node>()), stage().addChild(create<Node>()),
                             stage().addChild(create<Node>())};
    const auto startAll = [&] {
        for (const NodePtr& node : nodes)
            node->runAction(act::moveTo(1, {60, 0}));
    };
    nodes[2]->runAction(act::delay(1));
    // The middle node starts the moves partway through a frame, on nodes before, at and after
    // itself. One frame starts them and 10 move them: 60 * 10 / 60 = 10.
    nodes[1]->runAction(act::call(startAll));
    run(11.0f / 60);
    for (const NodePtr& node : nodes)
        expectNear(node->position(), {10, 0});
}

TEST_F(Time, SchedulingARunningTimerOnlyRenewsItsInterval)
{
    Timers& timers = Scheduler::sharedScheduler();
    timers.scheduleOnce("once", note("first"), 1);
    run(0.5f);
    timers.scheduleOnce("once", note("second"), 0.6f);
    run(0.1f);
    // Half a second had passed when the interval became 0.6, so 0.1 more is enough. The first
    // callback stays and the second is dropped.
    EXPECT_THAT(events, testing::ElementsAre("first"));
    EXPECT_FALSE(timers.isScheduled("once"));
}

TEST_F(Time, AStallIsClampedAndAPausedDirectorStandsStill)
{
    float passed = 0;
    stage().timers().schedule("clock", [&](float seconds) { passed += seconds; });
    director().update(30);
    director().pause();
    run(1);
    EXPECT_EQ(passed, Director::kLongestStep);
}

TEST_F(Time, OtherThreadsHandCallsToTheMainLoopEvenPastItsEnd)
{
    const Scheduler::Poster post = Scheduler::sharedScheduler().poster();
    // Joined at once, so the post has surely been made, yet the call waits for the next frame.
    std::jthread([&] { post(note("posted")); }).join();
    EXPECT_THAT(events, testing::IsEmpty());
    run(0);
    restart();
    // `post` comes from the engine before the restart; it may still be called, but what it is
    // given is not run.
    post(note("too late"));
    run(0);
    EXPECT_THAT(events, testing::ElementsAre("posted"));
}

TEST_F(SceneChanges, AtOnceTheOldSceneIsGoneBeforeTheNewEntersAndNeverInsideAHandler)
{
    stage().addChild(create<Witness>("old", events));
    takeEvents();
    director().replaceScene(sceneWith(create<Witness>("overtaken", events)));
    director().replaceScene(sceneWith(create<Witness>("new", events)));
    EXPECT_THAT(takeEvents(), testing::ElementsAre("overtaken gone"));
    run(0);
    EXPECT_THAT(takeEvents(), testing::ElementsAre("old exit", "old gone", "new enter"));
}

TEST_F(SceneChanges, AFadeTakesNoInputAndEverySceneThatEnteredExits)
{
    stage().addChild(create<Witness>("a", events));
    director().replaceScene(sceneWith(create<Witness>("b", events)), 0.5f);
    run(0.1f);
    director().handleKey(Key::back);
    director().handleTouch(TouchPhase::began, {});
    // Replacing amid the fade takes `b` off before `c` enters, while `a` stays until the fade to
    // `c` ends.
    director().replaceScene(sceneWith(create<Witness>("c", events)), 0.5f);
    run(0.5f);
    EXPECT_TRUE(director().isChangingScene());
    run(0);
    director().handleKey(Key::back);
    EXPECT_THAT(takeEvents(), testing::ElementsAre("a enter", "b enter", "b exit", "b gone", "c enter", "a exit",
                                                   "a gone", "c input"));
}

} // namespace
} // namespace doraven::test
