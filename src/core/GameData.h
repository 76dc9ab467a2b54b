#pragma once

#include "core/GameTypes.h"
#include "engine/base/Colour.h"
#include "engine/base/Geometry.h"
#include "engine/base/Log.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the data files hold, in the form in which a match reads it.
namespace doraven {

struct Animation;

template <class T>
using Table = std::map<std::string, T, std::less<>>;

/// A name that the table lacks gives null, and is logged as a warning.
template <class T>
const T* lookUp(const Table<T>& table, std::string_view name)
{
    const auto entry = table.find(name);
    if (entry != table.end())
        return &entry->second;
    logWarning("the game's data has no entry \"%.*s\"", static_cast<int>(name.size()), name.data());
    return nullptr;
}

/// The ball and its shadow in one game frame, in 480x320 design points. A coordinate of exactly 0 means hidden.
struct PathFrame {
    Point position;
    float scale = 0;
    Point shadow;
    float shadowScale = 0;
};

enum class Dismissal : uint8_t { none, bowled, lbw, caught, keeper };

inline constexpr int kFielderCount = 4;

/// A fielder's stop or catch.
struct Fielding {
    /// Always below `kFielderCount`.
    int index = 0;
    std::string animation;
    /// The chasing fielder stands mirrored.
    bool flip = false;
};

/// The flight of a delivery or of a shot.
struct BallPath {
    std::vector<PathFrame> frames;

    /// Of a delivery: the stroke that suits it, and where it bounces.
    ShotSide bestShot = ShotSide::right;
    Point hitPoint;

    /// Of a shot: how it gets the batsman out, if it does.
    Dismissal out = Dismissal::none;
    /// A bowled ball runs along the path onto the stumps, instead of breaking them at once.
    bool delay = false;
    /// `fielder` stops a three or a four.
    bool field = false;
    std::optional<Fielding> fielder;
    /// The index of the fielder who jumps at a six.
    std::optional<int> jumpingFielder;
};

enum class Stroke : uint8_t {
    /// Only the animation plays.
    none,
    /// The batsman plays at the ball, and his timing decides.
    timed,
    /// He leaves the ball and is out LBW.
    leave,
};

struct BattingAction {
    Stroke stroke = Stroke::none;
    /// The batsman's animation, and the stem of the shot's path name.
    std::string batAnimation;
    std::string ballAnimation;
    Dismissal out = Dismissal::none;
};

/// What the batsman can do with one delivery.
struct BattingActions {
    std::optional<BattingAction> left;
    std::optional<BattingAction> right;
    BattingAction noKey;

    /// Null when the delivery has no such stroke.
    const BattingAction* forSide(ShotSide side) const;
};

/// The deliveries of each bowling style, by `BowlerType`.
using BowlingCodes = std::array<std::vector<DeliveryCode>, kBowlerStyleCount>;

struct AcademyBowler {
    std::string name;
    std::string firstname;
    std::string lastname;
    std::string style;
    /// "Black" for a dark-skinned bowler.
    std::string colour;
};

struct Kit {
    Colour skin = kWhite;
    Colour hair = kWhite;
    Colour cap = kWhite;
    Colour pants = kWhite;
    Colour shirt = kWhite;
    Colour sleeve = kWhite;
};

/// The run rates that earn three, two and one stars.
struct StarThresholds {
    float threeStar = 0;
    float twoStar = 0;
    float oneStar = 0;
};

struct Achievement {
    std::string title;
    std::string description;
};

struct RigPart {
    std::string prefix;
    int zOrder = 0;
};

/// The parts of each rig, in the order of the part animations.
struct BodyPartsData {
    std::vector<RigPart> batsman;
    std::vector<RigPart> bowler;
    std::vector<RigPart> fielder;
};

/// One animation for each part of a rig: 19 for the batsman, 11 for the bowler, 10 for a fielder, 1 for the umpire.
using PartAnimations = std::vector<std::shared_ptr<Animation>>;

} // namespace doraven
