/*
 * Checks how power overs are counted and how the chosen bat gets its power. The tests write a
 * count or a bat name into the settings, call the shared PurchaseManager and read the outcome from
 * the settings, the manager or the match state. Reading the count is not a plain read, since it
 * can also hand out the one-time top-up and mark it as given.
 */
#include "core/PurchaseManager.h"

#include "core/GameState.h"
#include "core/Notifications.h"
#include "engine/data/Settings.h"
#include "support/LoadedGame.h"

#include <limits>

namespace doraven {
namespace {

class Purchases : public test::LoadedGame {
protected:
    static PurchaseManager& keeper() { return PurchaseManager::sharedHelper(); }
};

TEST_F(Purchases, TheTopUpIsGivenOnce)
{
    EXPECT_EQ(keeper().getPowerOversCount(), 3);

    // Stored count, whether the top-up was given, and the expected count. The top-up raises 1 to 3
    // but leaves 7 alone; once given, 0 stays 0, while -99 still reads as 3.
    const std::tuple<int, bool, int> cases[] = {{1, false, 3}, {7, false, 7}, {0, true, 0}, {-99, true, 3}};
    for (const auto& [stored, wasGiven, count] : cases) {
        settings().setInt("powerOversCount", stored);
        settings().setBool("powerOversAwardedOnUpdate", wasGiven);
        EXPECT_EQ(keeper().getPowerOversCount(), count) << stored;
        EXPECT_TRUE(settings().getBool("powerOversAwardedOnUpdate"));
    }
}

TEST_F(Purchases, PowerOversAreEarnedAndUsedWithoutGoingBelowZero)
{
    // A trophy adds two and a use takes one. A negative count is treated as 0 first, so -5 becomes
    // 2 after a trophy and 0 after a use.
    const std::tuple<int, int, int> cases[] = {{4, 6, 3}, {1, 3, 0}, {0, 2, 0}, {-5, 2, 0}};
    keeper();
    for (const auto& [before, afterTrophy, afterUse] : cases) {
        settings().setInt("powerOversCount", before);
        keeper().awardPowerOversOnTrophy();
        EXPECT_EQ(keeper().getPowerOversCount(), afterTrophy);

        // The trophy has changed the count, so it is put back before the use is tried.
        settings().setInt("powerOversCount", before);
        settings().setBool("isPowerOverOn", GameState::sharedGameState().isPowerOverOn = true);
        keeper().consumePowerOver();
        EXPECT_EQ(keeper().getPowerOversCount(), afterUse);
        EXPECT_FALSE(settings().getBool("isPowerOverOn") || GameState::sharedGameState().isPowerOverOn);
    }
    // Once per case, so a use is logged even when there was nothing left to take.
    EXPECT_EQ(countCalls({"logFlurryEvent", "Power Over - Earned"}), 4);
    EXPECT_EQ(countCalls({"logFlurryEvent", "Power Over - Used"}), 4);
}

TEST_F(Purchases, AGiftAddsToTheCountAsStored)
{
    constexpr int kMost = std::numeric_limits<int>::max();
    // Unlike a trophy, a gift of five keeps a negative count: -7 becomes -2. Near the top the sum
    // stops at the largest int instead of overflowing.
    const std::tuple<int, int> cases[] = {{4, 9}, {0, 5}, {-7, -2}, {kMost - 2, kMost}};
    keeper();
    for (const auto& [before, after] : cases) {
        settings().setInt("powerOversCount", before);
        keeper().addPowerOvers(5, PurchaseManager::Shortfall::kept);
        EXPECT_EQ(keeper().getPowerOversCount(), after) << before;
    }
}

TEST_F(Purchases, SlotsSelectBatsOfRisingPower)
{
    int posts = 0;
    const auto subscription = NotificationCentre::sharedCentre().subscribe("UpdateBatSelection", [&] { ++posts; });

    // In slot order, which is not the order of the type numbers: Club is in slot 2 with type 2,
    // Pro in slot 3 with type 1.
    const std::pair<const char*, int> bats[] = {
        {"Standard", 0}, {"Club", 2}, {"Pro", 1}, {"Elite", 3}, {"Dominator", 4}};
    float lastPowerup = -1;
    for (int slot = 1; const auto& [name, type] : bats) {
        keeper().updateBatSelection(slot);
        EXPECT_EQ(settings().getString("selectedBat"), name);
        EXPECT_EQ(keeper().getSelectedBatType(), type);
        EXPECT_EQ(batSlot(keeper().getSelectedBatType()), slot++);
        // The exchange hands back the previous power and keeps the new one for the next round.
        // Starting from -1 lets a first power of 0 pass.
        EXPECT_GT(keeper().selectedBatPowerup, std::exchange(lastPowerup, keeper().selectedBatPowerup));
    }
    EXPECT_FALSE(keeper().batChangedInMatch);

    GameState::sharedGameState().matchRunning = true;
    // There is no sixth bat. The name stays as it was and the power drops to 0, yet observers are
    // still told, which makes six posts.
    keeper().updateBatSelection(6);
    EXPECT_EQ(settings().getString("selectedBat"), "Dominator");
    EXPECT_EQ(keeper().selectedBatPowerup, 0);
    EXPECT_TRUE(keeper().batChangedInMatch);
    EXPECT_EQ(posts, 6);
}

TEST_F(Purchases, ABatChosenInAnEarlierRunHasItsPowerFromTheStart)
{
    keeper().updateBatSelection(batSlot(kBatElite));
    const float powerup = keeper().selectedBatPowerup;
    waitFrames();
    restart();
    EXPECT_EQ(keeper().selectedBatPowerup, powerup);

    // A name that belongs to no bat falls back to the standard one.
    settings().setString("selectedBat", "Mongoose");
    EXPECT_EQ(keeper().getSelectedBatType(), kBatStandard);
}

} // namespace
} // namespace doraven
