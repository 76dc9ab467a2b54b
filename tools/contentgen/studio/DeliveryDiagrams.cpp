/*
 * Projects each offered delivery's flight, shadow, bounce and the strip onto a flat picture, and
 * returns them as SVG paths and points in JSON. Everything goes through plot, so the parts of a
 * picture line up with each other.
 */
#include "studio/DeliveryDiagrams.h"

#include "ball/Deliveries.h"
#include "pictures/Expression.h"

#include <algorithm>
#include <span>

namespace contentgen {
namespace {

/// A flatter view than the match's, and stretched sideways, so that swing and turn show in a thumbnail.
constexpr float kEyeDistance = 14;
constexpr glm::vec2 kPointsPerMetre{42, 18};
constexpr float kHorizon = -76;

constexpr glm::vec3 kStrip[] = {{-1.3f, 0, -1}, {1.3f, 0, -1}, {1.3f, 0, 21}, {-1.3f, 0, 21}};

// Things shrink and move towards the horizon with distance. A ground point at x 1, z 14 has
// nearness 0.5 and lands at 21, -38; at z 0 there is no shift. Height is negated because SVG's y
// runs downwards. z must stay above -14, where the eye is.
glm::vec2 plot(glm::vec3 point)
{
    const float nearness = kEyeDistance / (point.z + kEyeDistance);
    return glm::vec2(point.x, -point.y) * kPointsPerMetre * nearness + glm::vec2(0, kHorizon * (1 - nearness));
}

/// A `rise` of 0 gives the line's shadow on the ground.
std::string pathThrough(std::span<const glm::vec3> points, float rise = 1)
{
    // One M is enough: SVG takes the further pairs of numbers as lines.
    std::string path = "M";
    for (const glm::vec3& point : points) {
        const glm::vec2 place = plot({point.x, point.y * rise, point.z});
        path += toText(place.x) + ' ' + toText(place.y) + ' ';
    }
    return path;
}

Json::Value diagramOf(const Delivery& delivery)
{
    // Keeps the frame at the stumps itself, hence the 1, or the whole flight if it ends sooner.
    // The ball is drawn at the last point kept, so the flight must not be empty.
    const auto flight =
        std::span(delivery.flight).first(std::min<size_t>(delivery.stumpsFrame + 1, delivery.flight.size()));
    Json::Value row;
    row["code"] = delivery.code;
    row["flight"] = pathThrough(flight);
    row["shadow"] = pathThrough(flight, 0);
    row["strip"] = pathThrough(kStrip);
    row["bounceX"] = plot(delivery.bounce).x;
    row["bounceY"] = plot(delivery.bounce).y;
    row["ballX"] = plot(flight.back()).x;
    row["ballY"] = plot(flight.back()).y;
    return row;
}

} // namespace

Json::Value deliveryDiagrams(const Build& build)
{
    const std::vector<std::string> offered = pickerCodes(build);
    Json::Value rows(Json::arrayValue);
    // Rows follow the order of the loaded deliveries, not that of the picker.
    for (const Delivery& delivery : loadDeliveries(build)) {
        if (std::ranges::count(offered, delivery.code) > 0)
            rows.append(diagramOf(delivery));
    }
    return rows;
}

} // namespace contentgen
