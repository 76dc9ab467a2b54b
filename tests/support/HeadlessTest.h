#pragma once

#include "host/headless/HeadlessActivity.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

namespace doraven::test {

/// The line of a test that called a helper. clang-tidy 14 cannot parse `std::source_location`.
struct Caller {
    const char* file;
    int line;

    static Caller current(const char* file = __builtin_FILE(), int line = __builtin_LINE()) { return {file, line}; }
};

/// The screens of the four layout profiles.
inline constexpr Size kProfileScreens[] = {{1024, 600}, {854, 480}, {800, 480}, {480, 320}};

/// Fails the test at the caller's line and ends it, from however deep in a helper.
[[noreturn]] void abandonTest(const std::string& reason, Caller caller = Caller::current());

/// What `LoadedGame` and `Journey` share: a headless activity on a fresh home folder, its clock, and the record of
/// what the game did. Every problem (a logged warning) that the test did not expect fails it.
class HeadlessTest : public testing::Test {
public:
    static constexpr float kTimeLimit = 20;

    HeadlessTest();
    ~HeadlessTest() override;

    /// Starts the game as `options` describe it.
    virtual void start() = 0;
    /// Ends the game with nothing saved, and leaves its home folder as it is.
    void kill();
    void restart();

    HeadlessActivity& activity();

    /// Runs the frames of that much game time, and at least one.
    void wait(float seconds);
    void waitFrames(int count = 1) { activity().runFrames(count); }
    /// Runs frames until `condition` holds, and answers whether it came to hold within that much game time.
    [[nodiscard]] bool happensWithin(float seconds, const std::function<bool()>& condition);
    /// The same for what must happen: otherwise the test ends.
    void waitUntil(const std::function<bool()>& condition, float seconds = kTimeLimit,
                   Caller caller = Caller::current());
    /// For what another thread or process brings about: the frames are spaced out, and the limit is in real time.
    void waitInRealTimeUntil(const std::function<bool()>& condition, float seconds = kTimeLimit,
                             Caller caller = Caller::current());

    /// Null when none is open.
    const Dialog* dialog() { return activity().dialog(); }
    /// Ends the test when no dialog is open.
    void answer(Answer answer, Caller caller = Caller::current());

    /// Since the test began or last called `forgetRecord`, across restarts.
    const std::vector<Call>& calls() { return record().calls; }
    const std::vector<std::string>& sounds() { return record().sounds; }
    const std::vector<std::string>& audio() { return record().audio; }
    /// The lines of the log but the warnings.
    const std::vector<std::string>& logLines() { return record().log; }
    /// Those of these beginnings of lines that the log lacks, or has out of this order.
    std::vector<std::string> notLoggedInOrder(const std::vector<std::string>& beginnings);
    /// How many of those calls begin so: `countCalls({"logFlurryEvent", "IPL - retired"})`.
    int countCalls(const Call& beginning);
    /// Forgets the calls, the sounds and the log.
    void forgetRecord();

    /// At least one problem with this in its text must occur during the test, and none such fails it.
    void expectProblem(std::string part) { m_expectedProblems.push_back(std::move(part)); }
    /// The problems so far, which are then the test's own to judge.
    std::vector<std::string> takeProblems();

    const TemporaryFolder home;
    /// Read at each start. Unless a test changes them: 1024x600, the Play store, offline, a fixed seed and date.
    HeadlessOptions options;

protected:
    /// Makes the activity; the game has not started yet.
    void switchOn();

private:
    Record& record();
    void judgeProblems();

    std::unique_ptr<HeadlessActivity> m_activity;
    Record m_record;
    std::vector<std::string> m_expectedProblems;
};

} // namespace doraven::test
