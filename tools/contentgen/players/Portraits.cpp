/*
 * Poses and dresses the figures of a portrait entry, renders them once and turns the samples into
 * canvases. `sit` does the first half: it merges the entries into one figure, lets `frame` settle
 * scale and outline, and renders several samples per pixel. `develop` splits those samples into
 * layers and copies each onto a canvas of the full picture size. Both public render functions take
 * this path and differ in the kit and the layers they pass.
 */
#include "players/Portraits.h"

#include "players/Reel.h"

#include <algorithm>

namespace contentgen::players {
namespace {

constexpr float kCameraDistance = 6.5f;
constexpr float kCameraHeight = 1.1f;
constexpr float kOutline = 0.0095f;

/// However small the portrait, its outline is this many pixels wide.
constexpr float kThinnestOutline = 0.8f;

/// A frame of one of the field's animations, if the entry names one, under the entry's own pose and channels.
Pose poseOf(const Path& content, const Source& entry)
{
    Pose base;
    if (entry.has("rig")) {
        const auto rig = std::ranges::find(kRigs, entry["rig"].text(), &Rig::name);
        if (rig == kRigs.end())
            entry["rig"].fail("is no rig");
        const Reel reel = Reel::load(content, **rig);
        const auto animation = std::ranges::find(reel.animations, entry["animation"].text(), &Animation::name);
        // Counts the animation's frames from 1, so 1 picks `frames[0]`. What is stored there is
        // the frame number that `reel.pose` looks up.
        const int frame = entry["at"].integer();
        if (animation == reel.animations.end() || frame < 1 || frame > std::ssize(animation->frames))
            entry.fail("names no frame of that rig");
        base = reel.pose(animation->frames[frame - 1]);
    }
    return PartialPose::read(entry, Source::load(content / "players/poses.json")).over(base);
}

struct Sitting {
    Samples samples;
    int samplesPerPixel;
    Kit kit;
};

/// Aims the camera so that the top `crop` of the figure fills the height, and returns the box that holds it.
Box frame(View& view, const Figure& figure, float crop, int height, int samplesPerPixel)
{
    // Both are in samples. At a height of 100 with 4 samples per pixel, `rows` is 400 and `margin`
    // 4, so an uncropped figure spans 392 and leaves a pixel free above and below.
    const auto rows = static_cast<float>(height * samplesPerPixel);
    const auto margin = static_cast<float>(samplesPerPixel);
    // The outline depends on the scale and the scale a little on the outline, so a second pass settles both.
    for (int pass = 0; pass < 2; ++pass) {
        // A width w at the camera's distance covers about w * focal / distance samples, and this
        // solves that for the thinnest outline. The first pass has no real scale yet, so it takes
        // the plain width.
        view.outline = std::max(kOutline, pass == 0 ? 0 : kThinnestOutline * margin * kCameraDistance / view.focal.y);
        const Extent extent = extentOf(figure, view);
        // Multiplying keeps the negative x of a mirrored view. A crop of 0.5 doubles the scale,
        // and the lower half then falls outside the box.
        view.focal *= (rows - 2 * margin) / ((extent.high.y - extent.low.y) * crop);
    }
    const Extent extent = extentOf(figure, view);
    // The extent was measured with the centre still at zero, so this shift puts its low corner
    // exactly one pixel inside the box.
    view.centre = margin - extent.low;
    const int width = static_cast<int>(std::ceil((extent.high.x - extent.low.x) / margin)) + 2;
    return {{}, glm::ivec2(width, height) * samplesPerPixel};
}

Sitting sit(const Path& content, const Source& portrait, int height, const Kit& kit)
{
    Sitting sitting{{}, height > 700 ? 2 : height > 200 ? 3 : 4, kit};
    Figure figure;
    for (const Source& entry : portrait["figures"].items()) {
        const Outfit outfit = Outfit::load(content, entry["outfit"].text(), kit);
        std::ranges::move(dress(poseOf(content, entry), outfit), std::back_inserter(figure));
        // An outfit can bring its own kit. With several figures, the last one's kit is the one
        // that `renderPortrait` develops with.
        sitting.kit = outfit.kit;
    }
    const glm::vec2 angles = portrait["camera"].vec2();
    const glm::mat3 turn = rotation({0, -angles.y, 0}) * rotation({180 - angles.x, 0, 0});
    View view{
        {glm::vec3(0, -kCameraHeight, kCameraDistance), turn}, {portrait.flag("mirrored", false) ? -1 : 1, 1}, {}, 0};
    const Box box = frame(view, figure, portrait.number("crop", 1), height, sitting.samplesPerPixel);
    sitting.samples = render(figure, view, box);
    return sitting;
}

std::vector<Canvas> develop(const Sitting& sitting, const std::vector<Layer>& layers, const Kit& kit)
{
    const glm::ivec2 size = sitting.samples.box.size / sitting.samplesPerPixel;
    std::vector<Canvas> canvases;
    for (const Cutout& cutout : splitIntoLayers(sitting.samples, sitting.samplesPerPixel, layers, kit)) {
        Canvas& canvas = canvases.emplace_back(size.x, size.y);
        const auto [corner, extent] = cutout.box;
        for (int y = 0; y < extent.y; ++y)
            std::copy_n(cutout.pixels.begin() + y * extent.x, extent.x, canvas.row(corner.y + y) + corner.x);
        // Cairo has to be told when pixels were written behind its back, or it may go on using
        // stale contents.
        cairo_surface_mark_dirty(canvas.surface());
    }
    return canvases;
}

} // namespace

Source namedPortrait(const Path& content, const std::string& name)
{
    return Source::load(content / "players/portraits.json").entry(name);
}

Canvas renderPortrait(const Path& content, const Source& portrait, int height, const Kit& kit)
{
    const Sitting sitting = sit(content, portrait, height, kit);
    return std::move(develop(sitting, {{"", Tint::None, {}}}, sitting.kit).front());
}

std::vector<Canvas> renderPortraitLayers(const Path& content, const Source& portrait, int height,
                                         const std::vector<std::vector<Tint>>& layers)
{
    std::vector<Layer> split;
    for (const std::vector<Tint>& tints : layers) {
        // `Part::Nothing` keeps the list from being empty when no part has these tints, because an
        // empty list is how `renderPortrait` asks for the whole figure.
        Layer& layer = split.emplace_back(Layer{"", Tint::None, {Part::Nothing}});
        for (size_t part = 0; part < kPartCount; ++part) {
            if (std::ranges::count(tints, tintOf(static_cast<Part>(part))) > 0)
                layer.parts.push_back(static_cast<Part>(part));
        }
    }
    return develop(sit(content, portrait, height, {}), split, Kit::white());
}

} // namespace contentgen::players
