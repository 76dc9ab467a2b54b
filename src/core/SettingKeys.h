/*
 * Fixes the strings that tie the code to values already stored on a device. A constant can be
 * renamed freely, but a changed string still compiles and no longer finds what was kept under the
 * old one. Capitals vary from key to key and are part of the key. A format needs arguments that
 * match its placeholders in order and type.
 */
#pragma once

#include "core/Text.h"

#include <string>

/// Every key of the stored settings. Those with a "%" are formats for `FormattedString`.
namespace doraven::setting {

inline constexpr char kCareerSixes[] = "careerSixes";
inline constexpr char kCareerFours[] = "careerFours";
inline constexpr char kCareerRuns[] = "careerRuns";
inline constexpr char kCareerRR[] = "careerRR";
inline constexpr char kCareerWicketsLost[] = "careerWicketsLost";
inline constexpr char kCareerGames[] = "careerGames";
inline constexpr char kCareerBallsFaced[] = "careerBallsFaced";
inline constexpr char kWorldLevel[] = "worldLevel";
inline constexpr char kCurrentASSTeam[] = "currentASSTeam";
inline constexpr char kYourBest5Overs[] = "yourBest5Overs";
inline constexpr char kYourBest10Overs[] = "yourBest10Overs";
inline constexpr char kYourBest20Overs[] = "yourBest20Overs";
inline constexpr char kIsSound[] = "isSound";
inline constexpr char kTpTeam[] = "tpTeam";
inline constexpr char kWcTeam[] = "wcTeam";
inline constexpr char kIplTeam[] = "iplTeam";
inline constexpr char kXmlDate[] = "xmlDate";
inline constexpr char kRating[] = "rating";
inline constexpr char kPerfectOvers[] = "perfectOvers";
inline constexpr char kHighestScore[] = "highestScore";

/// A list keeps its length under its name, and each entry under the key that `listEntry` makes of the name and the
/// entry's index, such as "WDRating_07".
inline constexpr char kListEntry[] = "%s_%02d";
inline std::string listEntry(const char* list, int index)
{
    // Two digits are the least, not the most: index 100 gives "WDRating_100", so long lists do not
    // run into each other.
    return FormattedString(kListEntry, list, index);
}

inline constexpr char kTenAvgRunRate[] = "tenAvgRunRate";
inline constexpr char kASSRating5[] = "ASSRating5";
inline constexpr char kASSRating10[] = "ASSRating10";
inline constexpr char kASSRating20[] = "ASSRating20";
inline constexpr char kWDRating[] = "WDRating";
inline constexpr char kAchievementData[] = "AchievementData";
/// The bowler records have a key for each field of each record instead.
inline constexpr char kBowlerStats[] = "bowlerStats";
// Takes a number and then a field's name: 3 and "runs" would give "bowlerStatsData_3_runs".
inline constexpr char kBowlerStatsField[] = "bowlerStatsData_%d_%s";

inline constexpr char kResumeLaterFromWorldCup[] = "resumeLaterFromWorldCup";
inline constexpr char kResumeLaterFromIPL[] = "resumeLaterFromIPL";
inline constexpr char kResumeLaterFromDOD[] = "resumeLaterFromDOD";
// The number goes into the middle of the key: 4 gives "iplTeam4Winner", which is distinct from
// `kIplTeam`.
inline constexpr char kIplTeamWinner[] = "iplTeam%iWinner";
inline constexpr char kDodTeamWinner[] = "dodTeam%iWinner";

inline constexpr char kLastTeamUpdateDate[] = "lastTeamUpdateDate";
inline constexpr char kCrossPromoXMLParsedTimestamp[] = "crossPromoXMLParsedTimestamp";
inline constexpr char kMigrationComplete[] = "MigrationComplete";
inline constexpr char kVersionNumber[] = "VersionNumber";
inline constexpr char kFirstRunShown[] = "FirstRunShown";

// Holds the text from `batName`, not a slot, so the tiles can be reordered without changing a
// player's choice.
inline constexpr char kSelectedBat[] = "selectedBat";
// `PurchaseManager` reads it with the default `kCountUnset`, which tells a key that was never
// written from a stored 0.
inline constexpr char kPowerOversCount[] = "powerOversCount";
// Set once the top-up has been made. Without it the next `getPowerOversCount` would raise a count
// below the starting number again.
inline constexpr char kPowerOversAwardedOnUpdate[] = "powerOversAwardedOnUpdate";
// `GameState::isPowerOverOn` holds the same state for the running game, and `consumePowerOver`
// clears both.
inline constexpr char kIsPowerOverOn[] = "isPowerOverOn";
inline constexpr char kPowerOverSplashOnUpdate[] = "powerOverSplashOnUpdate";

inline constexpr char kBonusMatchCount[] = "bonusMatchCount";
// This flag and the two below are the `rewardTakenKey` of the rating, like and follow prompts in
// `PromptRecords.h`; the three counters after them are the `showingsKey` of the same prompts.
inline constexpr char kAlreadyRatedApp[] = "alreadyRatedApp";
inline constexpr char kAlreadyLiked[] = "alreadyLiked";
inline constexpr char kAlreadyFollowed[] = "alreadyFollowed";
inline constexpr char kMatchCountRating[] = "matchCountRating";
inline constexpr char kLikeCounter[] = "likeCounter";
inline constexpr char kFollowCounter[] = "followCounter";
// For those prompts it holds the record's `mark`, from 999 to 1001, so other screens need other
// numbers.
inline constexpr char kLastScreenShown[] = "lastScreenShown";

inline constexpr char kLatestLevel[] = "latestLevel";
inline constexpr char kIsSkillTestSplashShown[] = "isSkillTestSplashShown";
inline constexpr char kIsSkillTestSplashPostShown[] = "isSkillTestSplashPostShown";
inline constexpr char kRewardedOnCompletingSkillTest[] = "rewardedOnCompletingSkillTest";
inline constexpr char kRewardedItem[] = "rewardedItem";

} // namespace doraven::setting
