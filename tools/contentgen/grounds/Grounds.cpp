/*
 * Turns the JSON descriptions of grounds, pitches and props into picture files. buildGrounds reads
 * the manifest and queues one job per picture, then runs them in parallel; each job makes its own
 * canvas, paints it and saves it. paintGround can also be called by itself, and paints a venue's
 * layers first, then the pitch and stumps if asked.
 */
#include "grounds/Grounds.h"

#include "common/Canvas.h"
#include "common/Parallel.h"
#include "grounds/Layers.h"
#include "grounds/Pitch.h"

namespace contentgen {
namespace {

using namespace grounds;
using Jobs = std::vector<std::function<void()>>;

constexpr Point kSightScreenCentre{275, 193};

Source load(const Build& build, const std::string& name)
{
    return Source::load(build.content / "grounds" / (name + ".json"));
}

Canvas canvasOf(glm::vec2 pixels)
{
    return Canvas(static_cast<int>(std::lround(pixels.x)), static_cast<int>(std::lround(pixels.y)));
}

void addGrounds(Jobs& jobs, const Build& build, const Source& profile)
{
    const Path folder = build.resources / profile["folder"].text();
    for (const auto& [venue, files] : profile["grounds"].members()) {
        // Pitch and stumps are left out here, as they are written as pictures of their own.
        GroundShot shot{.ground = venue, .pitch = false, .stumps = false};
        for (const Source& file : files.items()) {
            // The job copies `shot` as it stands now, so the increment below does not alter it.
            // `build` is held by reference and must outlive the jobs.
            jobs.push_back([=, &build] {
                Canvas canvas = canvasOf(profile["size"].vec2());
                paintGround(canvas, build, shot);
                canvas.save(folder / file.text());
            });
            ++shot.end;
        }
    }
}

/// A pitch's picture is centred where the game puts it, and is just large enough to reach the window's lower edge.
void addPitches(Jobs& jobs, const Build& build, const Source& profile)
{
    constexpr float kHalfWidth = 104;
    const float scale = profile["size"].vec2().y / kStageSize.y;
    const Point centre = profile["pitch centre"].vec2();
    for (const auto& member : profile["pitches"].members()) {
        jobs.push_back([=, &build] {
            // The height is twice the centre's height, which puts the lower edge at y 0. At scale
            // 2 and a centre at y 100 the canvas is 416 by 400 pixels.
            Canvas canvas = canvasOf(2 * scale * glm::vec2(kHalfWidth, centre.y));
            Brush brush(canvas, centre, scale);
            paintPitch(brush, load(build, "pitches")[member.first]);
            canvas.save(build.resources / profile["folder"].text() / member.second.text());
        });
    }
}

void drawProp(Brush& brush, const Source& prop, Point centre)
{
    brush.draw(prop.file().parent_path() / prop["drawing"].text(), centre, prop["size"].vec2());
}

void writeProp(const Build& build, const std::string& file, const Source& prop, const PictureSet& set)
{
    const glm::vec2 size = prop["size"].vec2();
    // Stumps are painted at their own place on the stage, so the centre must frame them. A drawing
    // goes at the origin, the default centre.
    const Point centre = prop.has("centre") ? prop["centre"][std::string(set.folder)].vec2() : Point(0);
    Canvas canvas = canvasOf(size * static_cast<float>(set.scale));
    Brush brush(canvas, centre, set.scale);
    if (prop.has("wicket"))
        paintStumps(brush, load(build, "stumps"), prop["wicket"].text());
    else
        drawProp(brush, prop, {0, 0});
    canvas.save(build.resources / set.folder / file);
}

} // namespace

void paintGround(Canvas& canvas, const Build& build, const GroundShot& shot)
{
    const Source venue = load(build, "venues/" + shot.ground);
    const std::vector<Source> ends = venue["ends"].items();
    // Ends count from 1, and the index further down relies on this check.
    if (shot.end < 1 || shot.end > std::ssize(ends))
        venue.fail("has no end " + std::to_string(shot.end));

    // The larger ratio leaves no gap: on 1024x768 the ratios are 2.13 and 2.4, so 2.4 is used and
    // the sides are cropped to about 427 points.
    const float cover = std::max(canvas.width() / kStageSize.x, canvas.height() / kStageSize.y);
    Brush brush(canvas, shot.centre, cover * shot.zoom);
    // The layers shared by both ends go over those of the chosen end.
    paintLayers(brush, venue, ends[shot.end - 1]);
    paintLayers(brush, venue, venue["both ends"]);
    // Read for every picture of the venue, so that a venue that names a missing pitch stops the build.
    const Source pitch = load(build, "pitches")[venue["pitch"].text()];
    const bool sightScreen = venue.flag("sight screen", true);
    if (shot.pitch) {
        paintPitch(brush, pitch);
        if (sightScreen)
            drawProp(brush, load(build, "manifest")["props"]["iphone_field_sightscreen.png"], kSightScreenCentre);
    }
    if (shot.stumps) {
        const Source stumps = load(build, "stumps");
        paintStumps(brush, stumps, "bowler's");
        paintStumps(brush, stumps, "striker's");
    }
}

void buildGrounds(const Build& build)
{
    const Source manifest = load(build, "manifest");
    Jobs jobs;
    for (const Source& profile : manifest["profiles"].items()) {
        addGrounds(jobs, build, profile);
        addPitches(jobs, build, profile);
    }
    for (const auto& prop : manifest["props"].members()) {
        for (const PictureSet& set : kPictureSets)
            jobs.push_back([=, &build] { writeProp(build, prop.first, prop.second, set); });
    }
    // The jobs refer to `build` and this call to the local `jobs`, so all must be done before it
    // returns.
    parallelFor(jobs.size(), [&](size_t index) { jobs[index](); });
}

} // namespace contentgen
