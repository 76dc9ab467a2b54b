#pragma once

#include "host/headless/HeadlessActivity.h"

#include <memory>
#include <string>

namespace doraven::bench {

/// The real game on the headless activity at 1024x600, with a fixed seed and a home folder of its own. It is past its
/// splash screen, so all of its data is loaded.
class BenchedGame {
public:
    BenchedGame();
    ~BenchedGame();
    BenchedGame(const BenchedGame&) = delete;
    BenchedGame& operator=(const BenchedGame&) = delete;

    HeadlessActivity& activity() { return *m_activity; }

private:
    std::string m_home;
    std::unique_ptr<HeadlessActivity> m_activity;
};

} // namespace doraven::bench
