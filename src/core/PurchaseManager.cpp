/*
 * Keeps the chosen bat and the count of power overs in the stored settings, and looks up what a
 * bat offers in the catalogue read from "BatData.plist". The text from `batName` is both the
 * stored choice and the catalogue key, which ties the two together. The constructor must load the
 * catalogue before it asks for a power-up, and it calls `getPowerOversCount` only for the top-up
 * that this may make.
 */
#include "core/PurchaseManager.h"

#include "core/FlurryHelper.h"
#include "core/GameState.h"
#include "core/Notifications.h"
#include "core/SettingKeys.h"
#include "core/Text.h"
#include "engine/data/PropertyList.h"
#include "engine/data/Settings.h"

#include <algorithm>
#include <limits>

namespace doraven {
namespace {

constexpr int kPowerOversForTrophy = 2;

int storedPowerOvers()
{
    return settings().getInt(setting::kPowerOversCount);
}

} // namespace

const char* batName(BatType bat)
{
    // Indexed by the value of `BatType`, not by slot. Changing a text here would lose the stored
    // choice and the catalogue entry of that bat.
    constexpr std::array kNames{"Standard", "Pro", "Club", "Elite", "Dominator"};
    return kNames[bat];
}

std::string fullBatName(BatType bat)
{
    // `kBatDominator` gives "DV Elite: Dominator", while `kBatElite` gives plain "DV Elite".
    return std::string(bat == kBatDominator ? "DV Elite: " : "DV ") + batName(bat);
}

BatSlot batSlot(BatType bat)
{
    // `kBatClub` stands at index 1 and so has slot 2. A bat missing from the list would get 6, one
    // past the last slot.
    return static_cast<int>(std::ranges::find(kBatsBySlot, bat) - kBatsBySlot.begin()) + 1;
}

PurchaseManager::PurchaseManager()
{
    loadBatsData();
    selectedBatPowerup = getBatPowerup(batName(getSelectedBatType()));
    getPowerOversCount();
}

void PurchaseManager::loadBatsData()
{
    batsData = loadPropertyList("BatData.plist");
}

BatType PurchaseManager::getSelectedBatType() const
{
    // Each bat is compared by its `batName`; a stored text that matches none falls back to the
    // standard bat.
    const auto bat = std::ranges::find(kBatsBySlot, settings().getString(setting::kSelectedBat), batName);
    return bat == kBatsBySlot.end() ? kBatStandard : *bat;
}

void PurchaseManager::updateBatSelection(BatSlot slot)
{
    if (GameState::sharedGameState().matchRunning)
        batChangedInMatch = true;

    // A slot outside 1 to 5 leaves the stored bat alone, but the power-up stays 0 and the
    // notification is still posted.
    selectedBatPowerup = 0;
    if (slot >= 1 && slot <= std::ssize(kBatsBySlot)) {
        const char* name = batName(kBatsBySlot[slot - 1]);
        settings().setString(setting::kSelectedBat, name);
        selectedBatPowerup = getBatPowerup(name);
    }
    postNotification(notification::kUpdateBatSelection);
}

float PurchaseManager::getBatPowerup(std::string_view name) const
{
    return entryOf(name)["powerup"].toFloat();
}

std::string PurchaseManager::getBatTitle(std::string_view name) const
{
    return entryOf(name)["title"].text();
}

std::string PurchaseManager::getBatDescription(std::string_view name) const
{
    return entryOf(name)["description"].text();
}

std::vector<std::string> PurchaseManager::getBatBowlers(std::string_view name) const
{
    return getArrayFromString(entryOf(name)["bowlers"].text(), ',');
}

int PurchaseManager::getPowerOversCount()
{
    const bool isUnset = settings().getInt(setting::kPowerOversCount, kCountUnset) == kCountUnset;
    if (isUnset || !settings().getBool(setting::kPowerOversAwardedOnUpdate)) {
        // A stored 1 becomes 3, and a stored 7 stays 7.
        settings().setInt(setting::kPowerOversCount, std::max(storedPowerOvers(), kStartingPowerOvers));
        settings().setBool(setting::kPowerOversAwardedOnUpdate, true);
    }
    return storedPowerOvers();
}

void PurchaseManager::addPowerOvers(int count, Shortfall shortfall)
{
    // With -2 stored, a reward of 2 leaves 2 when the shortfall is forgiven and 0 when it is kept.
    // `count` must not be negative, or the subtraction below would overflow.
    const int lowest = shortfall == Shortfall::kept ? std::numeric_limits<int>::min() : 0;
    // Capped, so that the sum stays inside an `int`.
    const int owned = std::clamp(storedPowerOvers(), lowest, std::numeric_limits<int>::max() - count);
    settings().setInt(setting::kPowerOversCount, owned + count);
}

void PurchaseManager::awardPowerOversOnTrophy()
{
    FlurryHelper::sharedHelper().logFlurryEvent("Power Over - Earned");
    addPowerOvers(kPowerOversForTrophy);
}

void PurchaseManager::consumePowerOver()
{
    // 3 becomes 2, while 0 and anything below it end at 0.
    settings().setInt(setting::kPowerOversCount, std::max(storedPowerOvers(), 1) - 1);
    // The armed state is held in the settings and in `GameState`; both are cleared, or the two
    // would disagree.
    settings().setBool(setting::kIsPowerOverOn, false);
    GameState::sharedGameState().isPowerOverOn = false;
    FlurryHelper::sharedHelper().logFlurryEvent("Power Over - Used");
}

} // namespace doraven
