/*
 * Lays computed flights over a picture of the ground and saves them as sheets of captioned cells.
 * Deliveries are grouped by pace with one cell each, while shots are grouped by stroke with one
 * cell for each result. Both build their cells as SVG text with the same tracing and caption
 * helpers, and nothing is rendered until a whole page has been put together.
 */
#include "ball/BallStep.h"
#include "ball/Field.h"
#include "ball/Paths.h"
#include "common/Camera.h"
#include "pictures/Svg.h"

#include <map>

namespace contentgen {
namespace {

/// A part of the screen, in design points from its top left as SVG counts them.
struct View {
    glm::vec2 corner, size;
};

constexpr float kDesignHeight = 320;
constexpr View kWholeScreen{{-33, 0}, {546, kDesignHeight}};
constexpr View kPitch{{205, 95}, {105, 225}};

/// Frames before the bat at which a tap hits a six.
constexpr int kPerfectTap = 10;

// Flatness is the height over the width, so a value above 1 gives an upright shape: a spot 3 wide
// at flatness 14 stands 42 points high.
std::string ellipse(const Spot& spot, float flatness, const std::string& fill, const std::string& outline = "none")
{
    // Spots measure y upwards from the bottom and SVG measures it downwards from the top, so a
    // centre at 182 is written as 138.
    return svgElement("ellipse", {{"cx", toText(spot.centre.x)},
                                  {"cy", toText(kDesignHeight - spot.centre.y)},
                                  {"rx", toText(spot.width / 2)},
                                  {"ry", toText(spot.width / 2 * flatness)},
                                  {"fill", fill},
                                  {"stroke", outline},
                                  {"stroke-width", "0.3"}});
}

/// The day ground, with the stumps and the fielders marked on it.
std::string ground()
{
    std::string svg = svgElement("image", {{"href", "iphonehd/tablet_field_stadium_end1.jpg"},
                                           {"x", toText(kWholeScreen.corner.x)},
                                           {"width", toText(kWholeScreen.size.x)},
                                           {"height", toText(kDesignHeight)}});
    for (const field::Fielder& fielder : field::kFielders)
        svg += ellipse({fielder.position, 8 * fielder.scale}, 3, "#0D1B44");
    for (const float x : {-0.12f, 0.0f, 0.12f})
        svg += ellipse({camera::project({x, 0.37f, 0}), 3}, 14, "#D9BF85", "black");
    return svg;
}

std::string trace(const Flight& flight, const std::string& colour)
{
    // Shadows and balls are collected apart so that the shadow of one frame cannot cover the ball
    // of a neighbouring frame.
    std::string shadows, balls;
    for (const glm::vec3& ball : flight) {
        if (const std::optional<Spot> shadow = shadowSpot(ball))
            shadows += ellipse(*shadow, 0.5f, "#00000028");
        balls += ellipse(ballSpot(ball), 1, colour, "black");
    }
    return shadows + balls;
}

std::string caption(const View& view, const std::string& text)
{
    const Variables style = {{"x", toText(view.corner.x + 3)},
                             {"y", toText(view.corner.y + 10)},
                             {"font-family", "sans-serif"},
                             {"font-size", "8"},
                             {"fill", "white"},
                             {"stroke", "black"},
                             {"stroke-width", "2"},
                             {"paint-order", "stroke"}};
    return svgElement("text", style, svgText(text));
}

/// The ball is gold on the frame of a perfect tap and red at the bat.
std::string deliveryCell(const Delivery& delivery)
{
    const bool right = delivery.right.kind == Answer::Kind::Scores;
    const bool left = delivery.left.kind == Answer::Kind::Scores;
    // Later traces cover earlier ones, so the gold and red balls hide the white ones at the same
    // spots. A fast ball is at the bat on frame 23, which puts its gold one on frame 13.
    return trace(delivery.flight, "white") + trace({delivery.flight[delivery.batFrame - kPerfectTap]}, "#FFC233") +
           trace({delivery.flight[delivery.batFrame]}, "#D7322B") +
           caption(kPitch, (left ? "< " : "") + delivery.code + " " + delivery.name + (right ? " >" : ""));
}

std::string colourOf(int runs)
{
    // Results outside the table turn red: the wicket, which is -1, and the shot off the pad, which
    // is 0.
    static const std::map<int, std::string> colours = {{2, "#F7F7F2"}, {3, "#7FD4FF"}, {4, "#3060FF"}, {6, "#FFC233"}};
    return colours.contains(runs) ? colours.at(runs) : "#D7322B";
}

void writePage(const Build& build, const std::string& name, const std::vector<std::string>& cells, const View& view,
               int columns)
{
    constexpr float kPageWidth = 1900;
    const std::string box =
        toText(view.corner.x) + " " + toText(view.corner.y) + " " + toText(view.size.x) + " " + toText(view.size.y);
    const int count = static_cast<int>(cells.size());
    std::string svg;
    for (int cell = 0; cell < count; ++cell) {
        // With 10 columns of the pitch view, cell 13 goes to column 3 of row 1, at 315, 225.
        const glm::vec2 corner = view.size * glm::vec2(cell % columns, cell / columns);
        svg += svgElement("svg",
                          {{"x", toText(corner.x)},
                           {"y", toText(corner.y)},
                           {"width", toText(view.size.x)},
                           {"height", toText(view.size.y)},
                           {"viewBox", box}},
                          ground() + cells[cell]);
    }
    // The row count is rounded up, so 23 cells in 10 columns take 3 rows. One factor scales both
    // sides: 1050 by 675 points become 1900 by about 1221 pixels.
    const glm::vec2 size = view.size * glm::vec2(columns, (count + columns - 1) / columns);
    renderSvg(svg, size, size * (kPageWidth / size.x), build.resources).save(build.work / "sheets" / (name + ".jpg"));
}

} // namespace

void buildBallSheets(const Build& build)
{
    // The keys view the literals of the pace table, so they stay valid after the loaded deliveries
    // are gone.
    std::map<std::string_view, std::vector<std::string>> cellsByPace;
    for (const Delivery& delivery : loadDeliveries(build))
        cellsByPace[delivery.pace].push_back(deliveryCell(delivery));
    for (const auto& [pace, cells] : cellsByPace)
        writePage(build, "deliveries-" + std::string(pace), cells, kPitch, 10);

    // The variants of one result are joined into one cell. The inner map sorts by runs, so the
    // wickets come first, captioned -1.
    std::map<std::string, std::map<int, std::string>> tracesByStroke;
    for (const Shot& shot : loadShots(build))
        tracesByStroke[shot.stroke][shot.runs] += trace(shot.flight, colourOf(shot.runs));
    for (const auto& [stroke, traces] : tracesByStroke) {
        std::vector<std::string> cells;
        for (const auto& [runs, svg] : traces)
            cells.push_back(svg + caption(kWholeScreen, stroke + " " + std::to_string(runs)));
        writePage(build, "shots-" + stroke, cells, kWholeScreen, 3);
    }
}

} // namespace contentgen
