/*
 * Sends touches to the director and checks which nodes hear of them and in what order. `Listener`
 * notes raw events, while menus, toggles and scroll views are judged by the callbacks they run and
 * the state they end in. Names are collected in the fixture's `events`, so one list gives the
 * order across nodes.
 */
#include "engine/EngineTest.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"

namespace doraven::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Claims each targeted touch by returning true, and writes "began" and "ended" for those but
// "down" and "up" for standard ones, which tells the two kinds of delivery apart.
class Listener : public Node {
public:
    Listener(std::string name, Events& events, const TouchRule& rule) : m_name(std::move(name)), m_events(events)
    {
        registerWithTouchDispatcher(rule);
    }

protected:
    bool ccTouchBegan(const Touch&) override
    {
        m_events.push_back(m_name + " began");
        return true;
    }
    void ccTouchEnded(const Touch&) override { m_events.push_back(m_name + " ended"); }
    void ccTouchCancelled(const Touch&) override { m_events.push_back(m_name + " cancelled"); }
    void ccTouchesBegan(const Touch&) override { m_events.push_back(m_name + " down"); }
    void ccTouchesEnded(const Touch&) override { m_events.push_back(m_name + " up"); }

private:
    std::string m_name;
    Events& m_events;
};

class Input : public EngineTest {
protected:
    static void down(Point point, int id = 0) { director().handleTouch(TouchPhase::began, {id, point}); }
    static void move(Point point) { director().handleTouch(TouchPhase::moved, {0, point}); }
    static void up(Point point, int id = 0) { director().handleTouch(TouchPhase::ended, {id, point}); }
    static void tap(Point point)
    {
        down(point);
        up(point);
    }

    NodePtr listen(std::string name, const TouchRule& rule)
    {
        return stage().addChild(create<Listener>(std::move(name), events, rule));
    }

    MenuItemPtr button(std::string name)
    {
        const auto picture = [] {
            auto node = create<Node>();
            node->setContentSize({40, 20});
            return node;
        };
        return create<MenuItemSprite>(picture(), picture(), note(std::move(name)));
    }
};

TEST_F(Input, TargetedNodesGoFirstByPriorityAndMaySwallow)
{
    // Targeted nodes come first whatever the number: -500 does not put the standard one ahead.
    // `last` swallows by default, so the standard one hears nothing until `last` is disabled.
    listen("standard", {.kind = TouchRule::standard, .priority = -500});
    const NodePtr last = listen("last", {.priority = 1});
    listen("older", {.swallows = false});
    listen("newer", {.swallows = false});
    tap({});
    EXPECT_THAT(takeEvents(),
                ElementsAre("newer began", "older began", "last began", "newer ended", "older ended", "last ended"));

    last->setTouchEnabled(false);
    tap({});
    EXPECT_THAT(takeEvents(), ElementsAre("newer began", "older began", "standard down", "newer ended", "older ended",
                                          "standard up"));
}

TEST_F(Input, AClaimedFingerIsCancelledWhenItCannotEnd)
{
    const std::function<void(Node&)> interruptions[] = {
        [](Node& node) { node.setTouchEnabled(false); },
        [](Node& node) { node.removeFromParent(); },
        [](Node&) { director().pause(); },
        [](Node&) {
            director().replaceScene(create<Scene>());
            run(0);
        },
    };
    for (const auto& interrupt : interruptions) {
        restart();
        const NodePtr node = listen("node", {});
        down({});
        interrupt(*node);
        up({});
        EXPECT_THAT(takeEvents(), ElementsAre("node began", "node cancelled"));
    }
}

TEST_F(Input, AMenuActivatesTheItemThatTheFingerLiftsFrom)
{
    const MenuItemPtr upper = button("upper");
    const MenuItemPtr lower = button("lower");
    const auto menu = stage().addChild(create<Menu>(std::vector{upper, lower}));
    menu->alignItemsVertically();
    // Two items 20 high with 5 between them: (20 + 5) / 2 = 12.5 from the centre. On screen they
    // span 52.5 to 72.5 and 27.5 to 47.5, so y = 50 hits the gap.
    EXPECT_EQ(upper->position(), (Point{0, 12.5f}));
    const Point onUpper{100, 60};
    const Point onLower{100, 40};

    down(onUpper);
    EXPECT_TRUE(upper->isSelected());
    // A second finger is ignored while the first one holds the menu, so `lower` runs once, for the
    // first finger.
    down(onLower, 1);
    up(onLower, 1);
    move(onLower);
    EXPECT_FALSE(upper->isSelected());
    up(onLower);
    EXPECT_THAT(takeEvents(), ElementsAre("lower"));

    down(onUpper);
    move({});
    up({});
    tap({100, 50});
    lower->setEnabled(false);
    tap(onLower);
    down(onUpper);
    menu->setVisible(false);
    up(onUpper);
    tap(onUpper);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Input, AToggleStepsBeforeItsCallback)
{
    std::vector<size_t> seen;
    std::shared_ptr<MenuItemToggle> toggle;
    // The callback refers to the variable rather than copying it, since the variable is still
    // empty when the lambda is made.
    toggle = create<MenuItemToggle>(std::vector{button("off"), button("on")},
                                    [&] { seen.push_back(toggle->selectedIndex()); });
    stage().addChild(create<Menu>())->addChild(toggle);
    tap(kWindow.centre());
    tap(kWindow.centre());
    EXPECT_THAT(seen, ElementsAre(1, 0));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Input, AScrollViewFollowsTheFingerLetsButtonsWorkAndSpringsBack)
{
    const auto view = stage().addChild(create<ScrollView>(kWindow, 300));
    view->container().addChild(create<Menu>(std::vector{button("row")}), {.at = Point{100, 250}});
    // Content 300 high in a view of 100 has its lowest offset at 100 - 300 = -200, which brings
    // the row from 250 to 50.
    view->setContentOffset(view->minContentOffset());
    tap({100, 50});
    EXPECT_THAT(takeEvents(), ElementsAre("row"));

    down({100, 50});
    move({100, 90});
    // The finger rests for a second, so lifting it throws nothing: the content stays at -200 + 40
    // = -160.
    run(1);
    up({100, 90});
    run(1);
    EXPECT_EQ(view->contentOffset(), -160);
    EXPECT_THAT(events, IsEmpty());

    down({10, 10});
    move({10, 90});
    run(0);
    up({10, 90});
    run(3);
    EXPECT_EQ(view->contentOffset(), 0);
}

TEST(ViewOfTheGame, ShowsTheDesignWholeBetweenBars)
{
    View view;
    view.setFrameSize({1280, 720});
    view.setDesignSize({480, 320});
    // Height decides the scale: 720 / 320 = 2.25, so the width is 1080 and the bars are (1280 -
    // 1080) / 2 = 100. Frame y counts downwards, so 180 becomes (720 - 180) / 2.25 = 240.
    EXPECT_EQ(view.viewport(), (Rect{100, 0, 1080, 720}));
    EXPECT_EQ(view.toPoints({100, 720}), (Point{0, 0}));
    EXPECT_EQ(view.toPoints({640, 180}), (Point{240, 240}));
}

} // namespace
} // namespace doraven::test
