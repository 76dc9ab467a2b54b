/*
 * Gives the World Cup its own manager type, with one shared way to reach it.
 */
#pragma once

#include "tournaments/TournamentManager.h"

namespace doraven {

struct DVWorldCupManager : TournamentManager {
    static DVWorldCupManager& sharedWCManager() { return shared<DVWorldCupManager>(); }
    DVWorldCupManager();
};

} // namespace doraven
