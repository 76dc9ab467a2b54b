#pragma once

#include "engine/base/Geometry.h"
#include "engine/data/Value.h"
#include "support/Process.h"

namespace doraven::test {

/// A game in a process of its own, played through `doraven-drive`.
class DrivenGame {
public:
    explicit DrivenGame(std::vector<std::string> options = {});
    /// Ends the input, so that the game goes as it would and takes its temporary home with it.
    ~DrivenGame();
    DrivenGame(const DrivenGame&) = delete;
    DrivenGame& operator=(const DrivenGame&) = delete;

    /// The command's answer; nothing, and a failure of the test, when none comes.
    Value ask(const std::string& command);
    /// The test fails unless the command is carried out.
    void tell(const std::string& command);
    void tap(Point point);

    Process& process() { return m_process; }

private:
    Process m_process;
};

} // namespace doraven::test
