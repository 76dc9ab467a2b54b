#pragma once

#include "core/GameTypes.h"
#include "engine/base/Shared.h"
#include "engine/data/Value.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace doraven {

/// A bat's place in `kBatsBySlot`, counted from 1.
using BatSlot = int;

/// The bats in the order of the bat choice's tiles.
inline constexpr std::array kBatsBySlot{kBatStandard, kBatClub, kBatPro, kBatElite, kBatDominator};

/// The name under which a bat is stored and catalogued, such as "Standard".
const char* batName(BatType bat);
/// As the analytics name it, such as "DV Standard".
std::string fullBatName(BatType bat);
BatSlot batSlot(BatType bat);

/// The keeper of the bats and the power overs.
class PurchaseManager {
public:
    /// What the stored count of power overs is read with, to tell that it was never set.
    static constexpr int kCountUnset = -99;
    static constexpr int kStartingPowerOvers = 3;

    static PurchaseManager& sharedHelper() { return shared<PurchaseManager>(); }
    /// Loads the catalogue, takes up the stored bat and gives the one-time top-up.
    PurchaseManager();

    BatType getSelectedBatType() const;
    /// Selects and stores the bat of a slot, and posts `notification::kUpdateBatSelection`.
    void updateBatSelection(BatSlot slot);

    /// A bat that the catalogue lacks has no power-up, empty texts and no bowlers.
    float getBatPowerup(std::string_view name) const;
    std::string getBatTitle(std::string_view name) const;
    std::string getBatDescription(std::string_view name) const;
    std::vector<std::string> getBatBowlers(std::string_view name) const;

    /// The first call of an installation raises the count to at least `kStartingPowerOvers`.
    int getPowerOversCount();
    /// What a reward does with a count that is below zero.
    enum class Shortfall { forgiven, kept };
    /// A reward. A count that is unset starts from nothing, and so does one below zero, unless its shortfall is kept.
    void addPowerOvers(int count, Shortfall shortfall = Shortfall::forgiven);
    void awardPowerOversOnTrophy();
    /// Takes one off the count and disarms the power over.
    void consumePowerOver();

    /// The chance, out of 100, that the selected bat improves a shot.
    float selectedBatPowerup = 0;
    bool batChangedInMatch = false;

private:
    void loadBatsData();
    const Value& entryOf(std::string_view name) const { return batsData["Bats"][name]; }

    Value batsData;
};

} // namespace doraven
