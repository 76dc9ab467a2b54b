/*
 * Loads built resources and the player marks for the content tests, and turns field points and
 * ball paths into points of the 480x320 design. A load that fails is reported as a test failure,
 * yet a value is still returned so that the calling test goes on.
 */
#include "content/BuiltContent.h"

#include "core/Text.h"
#include "engine/data/Json.h"
#include "engine/data/PropertyList.h"
#include "engine/platform/Files.h"
#include "layout/Resolution.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

namespace doraven::test {
namespace {

Value readJson(const std::string& path)
{
    const ParsedJson parsed = parseJson(files::read(path).value_or(""));
    EXPECT_TRUE(parsed.root) << path << ": " << parsed.errors;
    return parsed.root;
}

} // namespace

std::string pictureSetOf(const Metrics& layout)
{
    // The smallest layout takes "iphone", and the others share "iphonehd".
    return kPictureSets[layout.isSmallest() ? 0 : 1];
}

bool isBuilt(const std::string& name)
{
    return files::exists(resourceFolder() + '/' + name);
}

Value builtJson(const std::string& name)
{
    return readJson(resourceFolder() + '/' + name);
}

Value builtPropertyList(const std::string& name)
{
    Value root = loadPropertyList(resourceFolder() + '/' + name);
    EXPECT_TRUE(root) << name;
    return root;
}

Image builtImage(const std::string& name)
{
    const std::optional<Image> image = decodeImage(files::read(resourceFolder() + '/' + name).value_or(""));
    EXPECT_TRUE(image) << name;
    return image.value_or(Image(1, 1));
}

const Value& codes()
{
    // Loaded on the first call and kept for the whole run, so a failure to load is reported only
    // in the test that asks first.
    static const Value root = builtPropertyList("codes.plist");
    return root;
}

const Value& gameData()
{
    static const Value root = builtPropertyList("GameData.plist");
    return root;
}

const Value& marks()
{
    static const Value root = readJson(sourceFolder() + "/content/players/marks.json");
    return root;
}

std::string frameName(const std::string& stem, int number, const std::string& type)
{
    return FormattedString("%s%04d.%s", stem.c_str(), number, type.c_str());
}

std::string playedFrame(const std::string& animation, int played)
{
    const Value& entry = gameData()["OtherAnimations"][animation];
    // With a startIndex of 5, the third played frame is 5 + 3 - 1 = 7, which frameName pads to
    // "0007".
    return frameName(entry["prefix"].text(), entry["startIndex"].toInt() + played - 1, entry["type"].text());
}

Point seenAt(const Value& fieldPoint)
{
    // Things shrink with depth, which must stay above -5.6. At z = 0.7 a metre takes 315 / 6.3 =
    // 50 points, so [1.5, 3.6, 0.7] is seen at (322.8, 211).
    const float pointsPerMetre = 315 / (fieldPoint[2].toFloat() + 5.6f);
    return Point{272.8f, 211} + Point{fieldPoint[0].toFloat() - 0.5f, fieldPoint[1].toFloat() - 3.6f} * pointsPerMetre;
}

Point deliveryPoint(const Value& path, size_t frame)
{
    static const Resolution design(Metrics(Profile::k480x320, 480));
    // The path's own positions lack the sprite's offset, which shotPoint leaves out.
    return shotPoint(path, frame) + Point{design.BALL_SPRITE_POS_X_OFFSET, design.BALL_SPRITE_POS_Y_OFFSET};
}

Point shotPoint(const Value& path, size_t frame)
{
    return pointFromString(path["Position"][frame].text());
}

} // namespace doraven::test
