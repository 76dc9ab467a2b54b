/*
 * Gives the IPL and the DOD a manager type each, told apart by what their constructors pass on.
 */
#pragma once

#include "tournaments/TournamentManager.h"

namespace doraven {

struct IPLManager : TournamentManager {
    static IPLManager& sharedIPLManager() { return shared<IPLManager>(); }
    IPLManager();
};

struct DODManager : TournamentManager {
    static DODManager& sharedDODManager() { return shared<DODManager>(); }
    DODManager();
};

} // namespace doraven
