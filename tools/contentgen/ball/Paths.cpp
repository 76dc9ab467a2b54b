#include "ball/Paths.h"

#include "ball/Field.h"
#include "common/Boundary.h"
#include "common/Camera.h"

#include <cstdio>

namespace contentgen {
namespace {

/// The width of the ball's picture and of the shadow's at scale 1.
constexpr float kPictureWidth = 16;

/// What the match adds to the points of a path and multiplies its scales by.
struct Mapping {
    glm::vec2 offset;
    float scale;
};

constexpr Mapping kDeliveryMapping{{15, 18}, 2.5f};
constexpr Mapping kShotMapping{{0, 0}, 1};

/// The ball is drawn larger than life, and the more so the farther away it is, so that it never shrinks to a speck.
float ballWidth(float z)
{
    return 2.6f + 0.15f * camera::pointsPerMetre(z);
}

/// A coordinate of 0 would hide the ball, so one that rounds to it is moved off it.
std::string pointText(glm::vec2 point)
{
    const auto visible = [](float value) { return std::abs(value) < 0.1f ? 0.1f : value; };
    char text[40];
    std::snprintf(text, sizeof text, "{%.1f,%.1f}", visible(point.x), visible(point.y));
    return text;
}

void appendSpot(Json::Value& points, Json::Value& scales, const std::optional<Spot>& spot, const Mapping& mapping)
{
    points.append(spot ? pointText(spot->centre - mapping.offset) : "{0,0}");
    scales.append(spot ? spot->width / kPictureWidth / mapping.scale : 0);
}

/// The first frame that is out of view is still drawn, so that the ball slides off the screen instead of vanishing.
Json::Value pathOf(const Flight& flight, const Mapping& mapping, Json::Value path)
{
    bool gone = false;
    for (const glm::vec3& ball : flight) {
        appendSpot(path["Position"], path["Scale"], gone ? std::nullopt : std::optional(ballSpot(ball)), mapping);
        appendSpot(path["Shadow"], path["ShadowScale"], gone ? std::nullopt : shadowSpot(ball), mapping);
        gone = !field::inView(ball);
    }
    return path;
}

Json::Value hintOf(const Delivery& delivery)
{
    Json::Value hint;
    hint["BestShot"] = delivery.right.kind == Answer::Kind::Scores ? "Right" : "Left";
    hint["HitPoint"] = pointText(camera::project(delivery.bounce) - kDeliveryMapping.offset);
    return hint;
}

Json::Value action(int stroke, const std::string& animation, bool hitsPad, const char* out)
{
    Json::Value entry;
    entry["stroke"] = stroke;
    entry["batAnimation"] = animation;
    entry["ballAnimation"] = hitsPad ? kPadShot : "none";
    entry["out"] = out;
    return entry;
}

Json::Value tapAction(const Answer& answer)
{
    if (answer.kind == Answer::Kind::LegBefore)
        return action(2, answer.animation, true, "LBW");
    return action(answer.kind == Answer::Kind::Scores ? 1 : 0, answer.animation, false, "no");
}

Json::Value noTapAction(Miss miss)
{
    const char* out = miss == Miss::Bowled ? "bowled" : miss == Miss::LegBefore ? "LBW" : "no";
    return action(0, "leave", miss == Miss::HitsPad || miss == Miss::LegBefore, out);
}

} // namespace

Spot ballSpot(glm::vec3 ball)
{
    // A ball on the ground rests on it instead of being sunk to its middle.
    const float width = ballWidth(ball.z);
    const float lowest = camera::project({ball.x, 0, ball.z}).y + width * 0.4f;
    const glm::vec2 centre = camera::project(ball);
    return {{centre.x, std::max(centre.y, lowest)}, width};
}

std::optional<Spot> shadowSpot(glm::vec3 ball)
{
    // The match draws the shadow over everything, so it must not fall on the striker, the stands or the ball.
    const glm::vec3 ground{ball.x, 0, ball.z};
    if (field::behindStriker(ground) || !boundary::contains(ground))
        return std::nullopt;
    const Spot above = ballSpot(ball);
    const glm::vec2 centre = camera::project(ground);
    const float highest = above.centre.y - above.width * 0.65f;
    return Spot{{centre.x, std::min(centre.y, highest)}, above.width * 1.25f / (1 + 0.05f * ball.y)};
}

Json::Value ballAnimations(const std::vector<Delivery>& deliveries, const std::vector<Shot>& shots)
{
    Json::Value paths;
    for (const Delivery& delivery : deliveries)
        paths[delivery.code] = pathOf(delivery.flight, kDeliveryMapping, hintOf(delivery));
    for (const Shot& shot : shots)
        paths[shot.name] = pathOf(shot.flight, kShotMapping, shot.cues);
    return paths;
}

Json::Value battingActions(const std::vector<Delivery>& deliveries)
{
    Json::Value actions;
    for (const Delivery& delivery : deliveries) {
        Json::Value& entry = actions[delivery.code];
        entry["Right"] = tapAction(delivery.right);
        entry["Left"] = tapAction(delivery.left);
        entry["NoKey"] = noTapAction(delivery.miss);
    }
    return actions;
}

} // namespace contentgen
