#pragma once

#include "core/BowlerRecord.h"
#include "core/GameData.h"
#include "core/GameTypes.h"
#include "engine/base/Shared.h"
#include "engine/data/Value.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace doraven {

class Batsman;
class GamePlay;
class Team;

inline constexpr const char* kGameVersion = "2.6.4";

/// The one record that all of the game shares. Its members are read and written directly, on the main loop.
/// The tournaments keep their documents apart, in `Tournament`.
class GameState {
public:
    static constexpr int kRecentRunRateCount = 10;
    static constexpr int kOverStatsCount = 30;
    static constexpr int kDodTeamCount = 16;

    /// Stars, 0 to 3, for each level or team.
    using Ratings = std::array<int, kLevelCount>;

    static GameState& sharedGameState() { return shared<GameState>(); }
    void init();

    /// Whether a match is being played with no overlay up, so that going to the background or a key may pause it.
    bool canPauseMatch() const;

    /// Lowers both volumes a little every frame, until they are silent.
    void fadeOutBackgroundMusic();
    /// Leaves the volumes where the fade has brought them.
    void cancelFadeOut();

    void loadDefaultBat();
    /// Reads the stored progress. The first time, it also converts the saves of earlier releases.
    void loadStats();
    /// Stores the career, the recent run rates, the bowler records, the ratings and the achievements, and flushes the
    /// settings.
    void saveProgress() const;
    void saveAchievementData() const;
    void clearAchievements();
    /// Clears the career counters and the recent run rates; best scores, ratings and bowler records stay.
    void resetValues();

    /// Reads codes.plist, GameData.plist and BodyPartsData.plist.
    void loadPList();
    /// Needs the sprite sheets loaded. Every animation gets the present `framePeriod`.
    void loadAllAnimations();
    void deleteAllAnimations();
    void clearOverStats();

    /// Builds the team lists anew from the three team files, or from their saved copies where those are newer.
    void loadAllTeams();

    /// Both folders end in a slash.
    std::string writablePath;
    std::string fileSavingFolder;
    bool isGooglePlayStore = false;
    bool isAmazonStore = false;
    bool isSamsungStore = false;
    /// As "%Y-%m-%d".
    std::string lastTeamUpdateDate;
    /// Set once the start-up data is loaded, so that a half-loaded state never overwrites the stored progress.
    bool saveOnBackground = false;
    bool isSound = true;

    /// What is going on in the running match.
    bool matchRunning = false;
    bool scoreCardShown = false;
    bool bowlingBannerShown = false;
    bool powerOverSplashShown = false;
    bool matchIntroShown = false;
    bool upsellLayerShown = false;
    bool interstitialShowing = false;
    bool matchOver = false;
    bool isPaused = false;
    bool mpMatchFinished = false;
    bool isPowerOverOn = false;

    /// The match to be played, or being played.
    GameMode gameMode = kModeDuvIrezUzud;
    int oversPerInnings = 5;
    /// The runs that the batting side must pass; 0 in modes without a target.
    int targetScore = 0;
    /// Both are null outside a match.
    GamePlay* currentGamePlay = nullptr;
    Batsman* currentBatsman = nullptr;
    /// Seconds for each frame of the rigs' animations.
    float framePeriod = 0;
    /// The frames of the delivery's path at which the timing clock starts, the ball is at the bat, and it has passed.
    int timingStartFrame = 4;
    int timingBatFrame = 26;
    int timingBehindFrame = 29;
    float currentRunRate = 0;
    int inningsNumber = 0;
    Hand batHand = Hand::right;
    Kit battingKitColours;
    Kit bowlingKitColours;
    /// The academy's runs off each ball, -1 for a wicket.
    std::array<int, kOverStatsCount> overStats{};
    /// The Rador Eraroderur level being played, from 0.
    int wdCurrentLevel = 0;
    bool isSkillTest = false;

    /// What the last match leaves for the screens that follow it.
    bool wdLevelWon = false;
    int lastMatchStars = 0;
    bool newASSRating = false;
    bool skillLevelWon = false;
    bool finalJustWon = false;

    /// The exchange between the two devices of a two-player match.
    bool isMultiplayer = false;
    bool isBatting = false;
    bool isBowling = false;
    gameNetwork peerServerClient = gameNetwork::server;
    std::string ownTeamName;
    std::string opponentTeamName;
    float shotTiming = 0;
    ShotSide shotDirection = ShotSide::none;
    int shotVariant = 0;
    DeliveryCode currentBowl;

    /// The stored progress.
    int careerSixes = 0;
    int careerFours = 0;
    int careerRuns = 0;
    float careerRR = 0;
    int careerWicketsLost = 0;
    int careerGames = 0;
    int careerBallsFaced = 0;
    int yourBest5Overs = 0;
    int yourBest10Overs = 0;
    int yourBest20Overs = 0;
    /// Rador Eraroderur levels won, 0 to `kLevelCount` as play counts them. It is only compared, so a stored one is
    /// taken as it stands.
    int worldLevel = 0;
    int rating = 0;
    int currentASSTeam = 0;
    int tpTeam = 0;
    int wcTeam = 0;
    int iplTeam = 0;
    int perfectOvers = 0;
    int highestScore = 0;
    std::string xmlDate;
    /// Of the latest matches, oldest first; at most `kRecentRunRateCount`.
    std::vector<float> tenAvgRunRate;
    /// By `bowlerRecordIndex`.
    std::array<BowlerRecord, kBowlerStyleCount> bowlerStats{};
    Ratings WDRating{};
    Ratings ASSRating5{};
    Ratings ASSRating10{};
    Ratings ASSRating20{};
    std::array<bool, kAchievementCount> achievementFlags{};
    bool resumeLaterFromWorldCup = false;
    bool resumeLaterFromIPL = false;
    bool resumeLaterFromDOD = false;

    /// From the data files. The bowling codes are for a right-handed and for a left-handed striker.
    BowlingCodes bowlingCodes;
    BowlingCodes bowlingCodesLeft;
    std::vector<AcademyBowler> academyBowlers;
    /// The bowling slot, from 0, of each over of a match of more than five.
    std::vector<int> bowlingIndex;
    std::vector<DeliveryCode> multiplayerFastCodes;
    std::vector<DeliveryCode> multiplayerMediumCodes;
    std::vector<DeliveryCode> multiplayerSpinCodes;
    /// By delivery code or shot name.
    Table<BallPath> ballAnimations;
    Table<BattingActions> battingActions;
    /// By team name; a DOD side is "NAME - T20".
    Table<Kit> batColourData;
    /// For each Rador Eraroderur level, and for Duv Irez Uzud's 5, 10 and 20 overs.
    std::array<StarThresholds, kLevelCount> teamData{};
    std::array<StarThresholds, 3> assTeamData{};
    std::array<Achievement, kAchievementCount> achievementData;
    BodyPartsData bodyPartsData;
    /// The descriptions from which the two tables after them are built for each match.
    Value batAnimations;
    Value otherAnimations;
    Table<PartAnimations> batsmanAnimations;
    Table<PartAnimations> fieldAnimations;

    /// From the team files: the countries in the order of their file, and the countries and city teams by name.
    std::vector<std::string> teamNames;
    Table<std::shared_ptr<Team>> teams;
    Table<std::shared_ptr<Team>> dodTeams;
    /// By rank, the best first.
    std::array<std::string, kDodTeamCount> dodTeamNames;

private:
    void setAppVersion();
    void loadTeamsFromJson(std::string_view fileName, bool isDOD);
    void saveProgressArrays() const;
};

} // namespace doraven
