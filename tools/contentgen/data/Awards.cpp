/*
 * Turns the sources of the star ratings and achievements into JSON trees with other key names.
 * Counts, order and lengths are checked on the way, so a bad entry stops the build at its place in
 * the source.
 */
#include "data/Awards.h"

#include "common/Source.h"

namespace contentgen {
namespace {

constexpr float kSixEveryBall = 36;
constexpr size_t kAchievementCount = 17;
constexpr size_t kLongestTitle = 30;

Json::Value thresholds(const Source& source, size_t count)
{
    Json::Value list;
    for (const Source& item : source.items(count)) {
        const glm::vec3 rates = item.vec3();
        // Each rate must be strictly above the one before: 12, 18, 24 passes, but 12, 12, 24 does
        // not, and neither does a last rate of 36.
        if (rates[0] >= rates[1] || rates[1] >= rates[2] || rates[2] >= kSixEveryBall)
            item.fail("must rise and stay below 36");
        Json::Value& entry = list.append(Json::objectValue);
        entry["OneStar"] = rates[0];
        entry["TwoStar"] = rates[1];
        entry["ThreeStar"] = rates[2];
    }
    return list;
}

} // namespace

Json::Value starRatings(const Build& build)
{
    const Source source = Source::load(build.content / "awards/ratings.json");
    Json::Value ratings;
    ratings["ASSTeamData"] = thresholds(source["innings"], 3);
    ratings["TeamData"] = thresholds(source["levels"], 14);
    return ratings;
}

Json::Value achievements(const Build& build)
{
    Json::Value list;
    for (const Source& item : Source::load(build.content / "awards/achievements.json").items(kAchievementCount)) {
        // The size is in bytes, so a letter outside ASCII counts more than once. A title of 30
        // bytes still passes.
        if (item["title"].text().size() > kLongestTitle)
            item["title"].fail("is too long for the list of achievements");
        Json::Value& entry = list.append(Json::objectValue);
        entry["Title"] = item["title"].text();
        entry["Description"] = item["description"].text();
    }
    return list;
}

} // namespace contentgen
