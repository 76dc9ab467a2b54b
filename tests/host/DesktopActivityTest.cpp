/*
 * Runs the desktop activity on an offscreen SDL window: events go in through SDL's queue, and the
 * results are read from a layer that logs touches, from the game's shared state, from the log and
 * from a file of raw sound. SetUp prepares SDL and the log before it builds the activity, launches
 * it and puts an empty layer on stage. A test then shows its own scene or has a match bowled, and
 * moves on by whole frames. Director, GameState and the renderer are shared by the whole process,
 * so each test stages what it needs.
 */
#include "host/desktop/DesktopActivity.h"

#include "core/ActivityMethods.h"
#include "core/GameState.h"
#include "engine/base/Log.h"
#include "engine/platform/Entropy.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "host/common/Look.h"
#include "host/desktop/Window.h"
#include "layout/ScrollLayer.h"
#include "match/scene/GamePlay.h"
#include "match/scene/MatchSetup.h"
#include "match/twoplayer/MultiplayerHelper.h"
#include "support/Folders.h"
#include "support/FreePort.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <thread>

namespace doraven::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The desktop activity in this process, frame by frame, on a window that nobody sees and with events of the test's
/// making. Its sound goes into a file.
class DesktopActivityTest : public testing::Test {
protected:
    void SetUp() override
    {
        // These hints outrank the environment. Like the name of the sound file, they must be in
        // place before the window opens and the activity starts its sound, because SDL reads them
        // when it starts a driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
        SDL_setenv("SDL_DISKAUDIOFILE", soundFile.c_str(), 1);
        SDL_setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        // The disk driver announces itself at length.
        SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
        // Warnings get a list of their own, which the sound tests compare as a whole, and lines of
        // other levels go to log. The sink holds this fixture, so the destructor has to take it
        // away.
        setLogSink([this](LogLevel level, const std::string& line) {
            (level == LogLevel::warning ? warnings : log).push_back(line);
        });
        seedRandomNumbers(1);

        // The 480x320 layout, between bars that are 30 pixels wide.
        const Device device{.screen = {540, 320}, .home = home.path(), .resources = resourceFolder(), .contentUrl = ""};
        // A window that fails to open ends SetUp here. Google Test then skips the test's body,
        // activity stays empty and its reset in the destructor does nothing.
        ASSERT_EQ(window.open(device.screen, ""), std::nullopt);
        activity.emplace(device, LinkRoute{place, place}, window);
        activity->launch();
        show(create<Layer>());
    }

    ~DesktopActivityTest() override
    {
        // The activity goes first, while the sink can still take its last lines and the window it
        // was given still exists.
        activity.reset();
        seedRandomNumbers(std::nullopt);
        setLogSink(nullptr);
    }

    void frame() { activity->runFrame(LocalActivity::kFrameSeconds); }

    void show(const NodePtr& node)
    {
        Director::sharedDirector().replaceScene(sceneWith(node));
        frame();
    }

    // Queues all the events before it runs a single frame, so they arrive together. Events that
    // belong to different frames need a call each, as in the slow drags.
    void send(std::vector<SDL_Event> events)
    {
        for (SDL_Event& event : events)
            SDL_PushEvent(&event);
        frame();
    }

    void press(SDL_Keycode key)
    {
        SDL_Event event{.type = SDL_KEYDOWN};
        event.key.keysym.sym = key;
        send({event});
    }

    void tellWindow(SDL_WindowEventID what)
    {
        SDL_Event event{.type = SDL_WINDOWEVENT};
        event.window.event = what;
        send({event});
    }

    /// Runs a match, undrawn, until its first ball has left the bowler's hand.
    void bowl()
    {
        GameState& state = GameState::sharedGameState();
        state.loadPList();
        state.loadStats();
        state.loadAllTeams();
        ASSERT_TRUE(startMatch({kModeDuvIrezUzud, "India", "Kenya", 5}));
        for (int frames = 0; !look::match() || !look::match()->ballInPlay; ++frames) {
            // The limit turns a match that never gets to a ball into a failure instead of an
            // endless loop. An ASSERT leaves only this method, so callers wrap the call in
            // ASSERT_NO_FATAL_FAILURE.
            ASSERT_LT(frames, 2000);
            Director::sharedDirector().update(LocalActivity::kFrameSeconds);
            if (state.currentGamePlay) {
                state.currentGamePlay->removeMatchIntro();
                state.currentGamePlay->removeBowlingCard();
            }
        }
    }

    // A file that is missing or empty counts as silent, as does one that holds nothing but zero
    // bytes.
    bool isSilent() const { return files::read(soundFile).value_or("").find_first_not_of('\0') == std::string::npos; }
    /// Whether the mixer writes some sound into the file before long.
    bool isHeard() const
    {
        // Looks up to 1000 times, 20 milliseconds apart, and so gives up after about 20 seconds.
        // SDL fills the file from a thread of its own, so no frame has to run meanwhile.
        for (int attempt = 0; attempt < 1000 && isSilent(); ++attempt)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return !isSilent();
    }

    // Stands before soundFile, which is built from it: members are initialised in the order of
    // their declaration.
    const TemporaryFolder home;
    const std::string soundFile = home / "sound.raw";
    // The route gets this place twice, and the test of the linked match connects its own socket to
    // it.
    const std::vector<Endpoint> place = Endpoint::resolve(freeLoopbackPort());
    std::vector<std::string> log;
    std::vector<std::string> warnings;
    Window window;
    // Optional, because it can be built only once SetUp has set the hints and opened the window.
    std::optional<DesktopActivity> activity;
};

// Keeps a line for each touch event it receives, made of the phase and the layout position in
// whole points, such as "began 0 300".
struct TouchLog : Layer {
    TouchLog() { registerWithTouchDispatcher({}); }
    bool ccTouchBegan(const Touch& touch) override { return note("began", touch); }
    void ccTouchMoved(const Touch& touch) override { note("moved", touch); }
    void ccTouchEnded(const Touch& touch) override { note("ended", touch); }
    void ccTouchCancelled(const Touch& touch) override { note("cancelled", touch); }

    // The result is true so that ccTouchBegan claims the touch; the other phases drop it. Rounding
    // keeps small errors of the conversion from window to layout out of the comparison.
    bool note(const std::string& phase, const Touch& touch)
    {
        lines.push_back(phase + ' ' + std::to_string(std::lround(touch.location.x)) + ' ' +
                        std::to_string(std::lround(touch.location.y)));
        return true;
    }

    std::vector<std::string> lines;
};

// Positions are window pixels from the top left. A motion carries the left button as held, which
// makes it a drag, and ignores the button argument.
SDL_Event mouse(SDL_EventType type, int x, int y, Uint8 button = SDL_BUTTON_LEFT)
{
    SDL_Event event{};
    if (type == SDL_MOUSEMOTION)
        event.motion = {type, 0, 0, 0, SDL_BUTTON_LMASK, x, y, 0, 0};
    else
        event.button = {type, 0, 0, 0, button, type == SDL_MOUSEBUTTONDOWN, 1, 0, x, y};
    return event;
}

// SDL gives a finger's position as fractions of the window, so 0.5 and 0.75 mean pixel 270, 240 in
// a window of 540x320.
SDL_Event finger(SDL_EventType type, SDL_FingerID id, float x, float y)
{
    return {.tfinger = {type, 0, 0, id, x, y, 0, 0, 1, 0}};
}

TEST_F(DesktopActivityTest, MouseAndFingersArriveInLayoutPointsWithOneMoveAFrame)
{
    auto touches = create<TouchLog>();
    show(touches);
    // The right button leaves no line. Layout x is window x less the bar of 30, and y counts from
    // the bottom, so 30, 20 becomes 0, 300. Both motions fall into one frame and only the later is
    // passed on, as 130 - 30 = 100.
    send({mouse(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_RIGHT), mouse(SDL_MOUSEBUTTONDOWN, 30, 20),
          mouse(SDL_MOUSEMOTION, 40, 20), mouse(SDL_MOUSEMOTION, 130, 20)});
    // The finger lands at 270 - 30 = 240 and 320 - 240 = 80 while the mouse is still down, so two
    // touches are followed side by side.
    send({finger(SDL_FINGERDOWN, 0, 0.5f, 0.75f), mouse(SDL_MOUSEBUTTONUP, 130, 20)});
    showMessageBox("In the way", "Error");
    // The box cancels the finger's touch, so lifting the finger gives no "ended", and the new
    // mouse press does not reach the layer.
    send({finger(SDL_FINGERUP, 0, 0.5f, 0.75f), mouse(SDL_MOUSEBUTTONDOWN, 30, 20)});
    EXPECT_THAT(touches->lines,
                ElementsAre("began 0 300", "moved 100 300", "began 240 80", "ended 100 300", "cancelled 240 80"));
}

TEST_F(DesktopActivityTest, ASlowMouseDragTurnsAPageAndAnUprightOneIsFollowedClosely)
{
    // Moves one pixel a frame, so no single step looks like a swipe. The factors right and down
    // are -1, 0 or 1 and set the direction.
    const auto dragSlowly = [this](int x, int y, int right, int down, int pixels) {
        send({mouse(SDL_MOUSEBUTTONDOWN, x, y)});
        for (int pixel = 1; pixel <= pixels; ++pixel)
            send({mouse(SDL_MOUSEMOTION, x + right * pixel, y + down * pixel)});
        send({mouse(SDL_MOUSEBUTTONUP, x + right * pixels, y + down * pixels)});
    };
    const std::vector<NodePtr> pages{create<Layer>(), create<Layer>(), create<Layer>()};
    const auto list = create<ScrollLayer>(pages, 0, 1);
    show(list);
    dragSlowly(300, 160, -1, 0, 70);
    EXPECT_EQ(list->getCurrentPage(), 2);
    dragSlowly(480, 160, -1, 0, 400);
    EXPECT_EQ(list->getCurrentPage(), 3);

    const auto touches = create<TouchLog>();
    show(touches);
    dragSlowly(300, 100, 0, 1, 100);
    // A press, 100 moves and a release could give 102 lines, so more than 90 means that the moves
    // were hardly thinned out.
    EXPECT_GT(touches->lines.size(), 90);
}

TEST_F(DesktopActivityTest, AFrameIsDrawnOnlyWhenItHasChangedOrTheWindowWasUncovered)
{
    auto layer = create<ColourLayer>(kWhite);
    show(layer);
    const auto isDrawn = [&](const std::function<void()>& step) {
        // Rendering an empty list first brings the count of draw calls to zero, so those found
        // afterwards come from the step.
        Renderer::sharedRenderer().render({}, Director::sharedDirector().view());
        step();
        return Renderer::sharedRenderer().drawCalls() > 0;
    };
    EXPECT_FALSE(isDrawn([&] { frame(); }));
    EXPECT_TRUE(isDrawn([&] { tellWindow(SDL_WINDOWEVENT_EXPOSED); }));
    // This change stays undrawn while the window is minimized, although it would otherwise call
    // for a new picture.
    layer->setOpacity(100);
    EXPECT_FALSE(isDrawn([&] { tellWindow(SDL_WINDOWEVENT_MINIMIZED); }));
    EXPECT_TRUE(Director::sharedDirector().isPaused());
    EXPECT_TRUE(isDrawn([&] { tellWindow(SDL_WINDOWEVENT_RESTORED); }));
    EXPECT_FALSE(Director::sharedDirector().isPaused());
}

TEST_F(DesktopActivityTest, TheArrowKeysAreTheThumbsOnlyWhileABallIsBowled)
{
    auto touches = create<TouchLog>();
    show(touches);
    press(SDLK_LEFT);
    EXPECT_THAT(touches->lines, testing::IsEmpty());

    const GameState& state = GameState::sharedGameState();
    for (const auto& [key, side] : {std::pair{SDLK_LEFT, ShotSide::left}, {SDLK_RIGHT, ShotSide::right}}) {
        // Each key gets a new match, so that the tap found below is its own.
        show(create<Layer>());
        ASSERT_NO_FATAL_FAILURE(bowl());
        ASSERT_EQ(state.batHand, Hand::right);
        press(key);
        EXPECT_TRUE(state.currentGamePlay->delivery().tapped);
        EXPECT_EQ(state.shotDirection, side);
    }
}

TEST_F(DesktopActivityTest, LosingTheFocusPausesAMatchUnlessASecondPlayerIsLinked)
{
    ASSERT_NO_FATAL_FAILURE(bowl());
    MultiplayerHelper::sharedHelper().connectToDevice();
    // The socket stays open to the end of the test. Five frames let the game take the connection,
    // and the log line proves the link before the focus is lost.
    const Socket peer = Socket::connectTo(place.front());
    for (int frames = 0; frames < 5; ++frames)
        frame();
    ASSERT_THAT(log, Contains(HasSubstr("PEER TYPE IS = server")));
    tellWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(GameState::sharedGameState().isPaused);

    // Once the link is given up, the same event has to pause the match.
    MultiplayerHelper::sharedHelper().disconnectAndTryAgain();
    tellWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(GameState::sharedGameState().isPaused);
}

TEST_F(DesktopActivityTest, OnlyWebLinksLeaveTheGame)
{
    for (const char* link : {"market://details?id=x", "file:///etc/passwd", "--help", "/bin/sh"}) {
        callActivity(method::kOpenWebURL, {link});
        EXPECT_EQ(log.back(), std::string("Not a web link, so left unopened: ") + link);
    }
}

TEST_F(DesktopActivityTest, SoundsAreHeardAndADamagedOneIsReportedOnce)
{
    AudioDevice& device = activity->audioDevice();
    // The damaged file has to come first: once a real sound is in the output, isSilent can no
    // longer hold.
    ASSERT_TRUE(files::write(home / "damaged.ogg", "no sound"));
    device.playEffect(home / "damaged.ogg");
    device.playEffect(home / "damaged.ogg");
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("damaged.ogg")));
    EXPECT_TRUE(isSilent());

    device.playEffect(resourceFolder() + "/Sounds/big_hit.ogg");
    EXPECT_TRUE(isHeard());
}

TEST_F(DesktopActivityTest, MusicLoadedAheadIsPlayedAndADamagedPieceIsReportedOnce)
{
    AudioDevice& device = activity->audioDevice();
    ASSERT_TRUE(files::write(home / "damaged.ogg", "no sound"));
    // Loading and playing both meet the damaged piece, yet together they may leave only one
    // warning.
    device.preloadMusic(home / "damaged.ogg");
    device.playMusic(home / "damaged.ogg", false);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("damaged.ogg")));
    EXPECT_TRUE(isSilent());

    const std::string music = resourceFolder() + "/Sounds/amibentfinallowvo.ogg";
    device.preloadMusic(music);
    device.playMusic(music, true);
    EXPECT_TRUE(isHeard());
}

} // namespace
} // namespace doraven::test
