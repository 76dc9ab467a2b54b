#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The small vocabulary of the game. The numbers of these enumerations are stored, sent or reported, so they stay.
namespace doraven {

enum GameMode : uint8_t {
    kModeDuvIrezUzud,
    kModeRadorEraroderur,
    kModeWorldCup,
    kModeAcademy,
    kModeTwoPlayer,
    kModeIPL,
    kModeDOD,
};

constexpr bool isTournament(GameMode mode)
{
    return mode == kModeWorldCup || mode == kModeIPL || mode == kModeDOD;
}

/// The role of a device in a two-player match. The server bats first.
enum class gameNetwork : uint8_t { server, client };

enum class Hand : uint8_t { right, left };

/// "right" or "left".
const char* handName(Hand hand);
/// Any text but "left" is the right hand.
Hand handFromName(std::string_view name);

/// Which of a delivery's two strokes is meant, as a right-hander sees them.
enum class ShotSide : uint8_t { none, left, right };

/// "None", "Left" or "Right".
const char* shotSideName(ShotSide side);
ShotSide shotSideFromName(std::string_view name);

enum BowlerType : uint8_t {
    kBowlerFast,
    kBowlerFastInSwing,
    kBowlerFastOutSwing,
    kBowlerMedium,
    kBowlerOffSpin,
    kBowlerLegSpin,
    kBowlerNone,
};
inline constexpr int kBowlerStyleCount = kBowlerNone;

/// The style as the data files write it, such as "fastInSwing"; empty for `kBowlerNone`.
const char* bowlerStyleName(BowlerType type);
/// The style that the text names; none for a text that names no style.
std::optional<BowlerType> bowlerStyleFromName(std::string_view name);

/// Four digits, of which the first is the pace: 3 fast, 2 medium, 1 spin.
using DeliveryCode = std::string;

enum BatType : uint8_t { kBatStandard, kBatPro, kBatClub, kBatElite, kBatDominator };

/// The place of each achievement among the definitions and the earned flags.
enum AchievementIndex : uint8_t {
    ACH_SLOG_SIX,
    ACH_WD_SIX,
    ACH_WC_SIX,
    ACH_WD_MATCH,
    ACH_WC_MATCH,
    ACH_CENTURY,
    ACH_SLOG_CENTURY,
    ACH_PERFECT_OVER,
    ACH_WORLD_DOMINATOR,
    ACH_WORLD_CUP,
    ACH_WORLD_CUP_PERFECT,
    ACH_IPL_SIX,
    ACH_IPL_CENTURY,
    ACH_IPL_MATCH,
    ACH_IPL,
    ACH_IPL_PERFECT,
    ACH_IPL_ALL,
};
inline constexpr int kAchievementCount = ACH_IPL_ALL + 1;

inline constexpr int kBallsPerOver = 6;
inline constexpr int kWicketsPerInnings = 10;

/// Rador Eraroderur has this many levels, and Duv Irez Uzud as many teams.
inline constexpr int kLevelCount = 14;
inline constexpr int kMostStars = 3;

} // namespace doraven
