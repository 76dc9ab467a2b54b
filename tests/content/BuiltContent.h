#pragma once

#include "engine/base/Geometry.h"
#include "engine/data/Value.h"
#include "engine/render/Image.h"
#include "layout/profile/Metrics.h"

#include <array>
#include <string>

/// The built resources, read as the game reads them, and the marks that they must agree with.
namespace doraven::test {

inline constexpr std::array<const char*, 2> kPictureSets = {"iphone", "iphonehd"};
inline constexpr std::array kProfiles = {Profile::k480x320, Profile::k800x480, Profile::k854x480, Profile::k1024x600};

std::string pictureSetOf(const Metrics& layout);

bool isBuilt(const std::string& name);
Value builtJson(const std::string& name);
Value builtPropertyList(const std::string& name);
/// A single pixel where the picture is missing or damaged.
Image builtImage(const std::string& name);

const Value& codes();
const Value& gameData();

/// content/players/marks.json: where the players meet the ball.
const Value& marks();

/// The name of a frame of a sprite sheet, such as "Bowler_0101.png".
std::string frameName(const std::string& stem, int number, const std::string& type = "png");
/// The frame that one of the "OtherAnimations" shows on a played frame, counted from 1.
std::string playedFrame(const std::string& animation, int played);

/// Where the field point [x, y, z] is seen in the 480x320 design.
Point seenAt(const Value& fieldPoint);

/// Where the match draws the ball on a frame of a delivery and of a shot, in the 480x320 design.
Point deliveryPoint(const Value& path, size_t frame);
Point shotPoint(const Value& path, size_t frame);

} // namespace doraven::test
