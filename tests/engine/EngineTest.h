/*
 * Gives a test a running engine with an empty scene and a folder of its own, and tears it down
 * afterwards. Warnings are collected from the log, and a test that expects some has to take them
 * before it ends. Time passes in fixed steps through `run()`.
 */
#pragma once

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

namespace doraven::test {

using Events = std::vector<std::string>;

/// The engine alone, without the game or an activity: an empty 200x100 scene is on stage.
class EngineTest : public testing::Test {
public:
    static constexpr Size kWindow{200, 100};

    EngineTest()
    {
        // Set before the start so that warnings from starting up are caught as well.
        setLogSink([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::warning)
                warnings.push_back(line);
        });
        start();
    }

    ~EngineTest() override
    {
        shutDownEngine();
        setLogSink(nullptr);
        // A warning that the test did not take fails it here.
        EXPECT_THAT(warnings, testing::IsEmpty());
    }

    void restart()
    {
        shutDownEngine();
        start();
    }

    static Director& director() { return Director::sharedDirector(); }
    static Scene& stage() { return *director().runningScene(); }

    static void run(float seconds, int framesPerSecond = 60)
    {
        const auto rate = static_cast<float>(framesPerSecond);
        // At least one frame runs, so `run(0)` advances by one step: 1/60 second by default.
        for (long frame = std::max(1L, std::lround(seconds * rate)); frame > 0; --frame)
            director().update(1 / rate);
    }

    std::function<void()> note(std::string event)
    {
        return [this, event = std::move(event)] { events.push_back(event); };
    }

    Events takeEvents() { return std::exchange(events, {}); }
    Events takeWarnings() { return std::exchange(warnings, {}); }

    const TemporaryFolder home;
    Events events;
    Events warnings;

private:
    void start()
    {
        FileUtils::sharedFileUtils().setResourceFolder(resourceFolder());
        FileUtils::sharedFileUtils().setWritableFolder(home.path());
        director().view().setFrameSize(kWindow);
        director().replaceScene(create<Scene>());
        // A replaced scene takes the stage in the next frame, so this one puts the new scene
        // behind `stage()`.
        run(0);
    }
};

} // namespace doraven::test
