/*
 * Draws pages for looking over the finished players: a strip for each animation, the field at the
 * moment of bowling, and the portraits. Strips and field are put together from the built sheets,
 * so those must exist before; BuiltSheets loads them once and shares them among the pages. drawRig
 * places and tints the layers of one frame, and both kinds of page use it. Portraits are rendered
 * afresh from the content folder. Design coordinates have y running up and cairo's run down, which
 * is why y is negated when something is placed.
 */
#include "players/Players.h"

#include "ball/Deliveries.h"
#include "common/Camera.h"
#include "common/Files.h"
#include "common/Parallel.h"
#include "grounds/Grounds.h"
#include "players/Portraits.h"
#include "players/Reel.h"

#include <glm/gtc/constants.hpp>
#include <plist/plist.h>

#include <cstdio>
#include <map>

namespace contentgen {
namespace players {
namespace {

constexpr int kPageWidth = 1900;
constexpr int kCaptionHeight = 18;
/// The double-size set, whose sheets the pages are put together from.
constexpr size_t kSet = kPictureSets.size() - 1;
constexpr int kScale = kPictureSets[kSet].scale;

/// A sheet of the double-size set, read back as the game reads it.
class BuiltSheet {
public:
    explicit BuiltSheet(const Path& stem)
        : m_file(Path(stem).concat(".plist")), m_picture(Canvas::loadPng(Path(stem).concat(".png"))),
          m_root(nullptr, plist_free)
    {
        const std::string xml = readFile(m_file);
        plist_t root = nullptr;
        plist_from_xml(xml.data(), static_cast<uint32_t>(xml.size()), &root);
        m_root.reset(root);
    }

    /// Draws a frame in `colour` with the top left of its untrimmed box at the origin.
    void draw(cairo_t* context, const std::string& name, glm::vec3 colour) const
    {
        const plist_t entry = plist_dict_get_item(plist_dict_get_item(m_root.get(), "frames"), name.c_str());
        Box box;
        glm::ivec2 offset;
        // The six numbers are the corner and size of the trimmed frame within the sheet, then its
        // offset within the untrimmed box. "10,20,30,40,3,5" copies 30 by 40 pixels from (10, 20)
        // and paints them at (3, 5).
        if (!entry || std::sscanf(plist_get_string_ptr(entry, nullptr), "%d,%d,%d,%d,%d,%d", &box.corner.x,
                                  &box.corner.y, &box.size.x, &box.size.y, &offset.x, &offset.y) != 6)
            throw ContentError(m_file, "lacks " + name);
        Canvas tinted(box.size.x, box.size.y);
        for (int y = 0; y < box.size.y; ++y) {
            for (int x = 0; x < box.size.x; ++x) {
                const uint32_t pixel = m_picture.row(box.corner.y + y)[box.corner.x + x];
                // Multiplies each channel by the tint and drops the fraction, so 201 at 0.5
                // becomes 100. Alpha is kept as it is.
                const glm::uvec3 bytes(glm::vec3(pixel >> 16 & 255, pixel >> 8 & 255, pixel & 255) * colour);
                tinted.row(y)[x] = (pixel & 0xFF000000) | bytes.r << 16 | bytes.g << 8 | bytes.b;
            }
        }
        // The pixels were written directly, and cairo has to be told before it uses the surface as
        // a source.
        cairo_surface_mark_dirty(tinted.surface());
        cairo_set_source_surface(context, tinted.surface(), offset.x, offset.y);
        cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
        cairo_paint(context);
    }

private:
    Path m_file;
    Canvas m_picture;
    std::unique_ptr<void, decltype(&plist_free)> m_root;
};

/// Each rig's sheet, each loaded once however many rigs share it.
class BuiltSheets {
public:
    explicit BuiltSheets(const Build& build)
    {
        for (const Rig* rig : kRigs) {
            const Path stem = spriteSheetOf(build, *rig, kSet);
            // try_emplace reads the files only for a stem that is new. The pointers stay valid
            // because a std::map does not move its elements when others are added.
            m_ofRig[rig] = &m_loaded.try_emplace(stem, stem).first->second;
        }
    }

    // Looks the rig up by address, so it must be one of kRigs itself and not a copy.
    const BuiltSheet& of(const Rig& rig) const { return *m_ofRig.at(&rig); }

private:
    std::map<Path, BuiltSheet> m_loaded;
    std::map<const Rig*, const BuiltSheet*> m_ofRig;
};

/// The part of the design that each picture of a strip shows, and its pixels to a point.
struct Window {
    glm::vec2 topLeft;
    glm::vec2 size;
    float zoom;
};

// `topLeft` has y running up, so the window reaches down from it. The rig is recognised by its
// address; those without a case of their own are framed around their projected origin.
Window windowOn(const Rig& rig)
{
    if (&rig == &kBatsman)
        return {{168, 186}, {140, 164}, 1.5f};
    if (&rig == &kFielder)
        return {rig.position + glm::vec2(-40, 28), {80, 44}, 2.6f};
    return {camera::project(rig.origin) + glm::vec2(-17, 42), {34, 52}, 3.2f};
}

Canvas page(int height)
{
    Canvas canvas(kPageWidth, height);
    cairo_set_source_rgb(canvas.context(), 0.3, 0.65, 0.24);
    cairo_paint(canvas.context());
    return canvas;
}

void caption(cairo_t* context, glm::vec2 at, const std::string& text)
{
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_set_font_size(context, 13);
    cairo_move_to(context, at.x + 4, at.y + 14);
    cairo_show_text(context, text.c_str());
    cairo_new_path(context);
}

/// The context's units are design points, with y running down from the design's lower edge.
void drawRig(cairo_t* context, const BuiltSheet& sheet, const Rig& rig, int number)
{
    cairo_save(context);
    cairo_translate(context, rig.position.x, -rig.position.y);
    cairo_scale(context, rig.drawnScale.back() / kScale, rig.drawnScale.back() / kScale);
    // The last transform applies first: the untrimmed frame, in sheet pixels, is centred on the
    // origin, then scaled to design points, then moved to the rig's position.
    cairo_translate(context, -rig.frameSize.x * kScale / 2.0, -rig.frameSize.y * kScale / 2.0);
    // Later layers cover earlier ones, so they have to follow the rig's drawing order and not the
    // order of `layers`.
    for (const size_t index : rig.drawingOrder())
        sheet.draw(context, rig.frameName(rig.layers[index], number), Kit().colour(rig.layers[index].tint));
    cairo_restore(context);
}

void drawMark(cairo_t* context, glm::vec3 point)
{
    // The dot is 0.06 m in radius at its distance, but at least 1 point: at 50 points per metre it
    // measures 3, at 10 it would be 0.6 and becomes 1.
    const glm::vec2 seen = camera::project(point);
    cairo_arc(context, seen.x, -seen.y, std::max(1.0f, 0.06f * camera::pointsPerMetre(point.z)), 0,
              glm::two_pi<double>());
    cairo_set_source_rgb(context, 1, 0, 0.8);
    cairo_fill(context);
}

/// Shows each change of picture, numbered by its played frame.
Canvas strip(const BuiltSheet& sheet, const Rig& rig, const Reel& reel, const Animation& animation)
{
    std::vector<int> played;
    for (int i = 0; i < std::ssize(animation.frames); ++i) {
        // Compares the poses and not the frame numbers, as different frames can hold the same
        // pose. Poses A, A, B, B, A give the played frames 1, 3 and 5.
        if (i == 0 || reel.pose(animation.frames[i]) != reel.pose(animation.frames[i - 1]))
            played.push_back(i + 1);
    }
    const Window window = windowOn(rig);
    const glm::ivec2 cell(window.size * window.zoom);
    const int columns = kPageWidth / cell.x;
    // Rounds the rows up. The batsman's cells are 210 wide, so 9 fit across, and 20 pictures need
    // (20 + 8) / 9 = 3 rows.
    Canvas canvas = page((static_cast<int>(played.size()) + columns - 1) / columns * cell.y);
    cairo_t* context = canvas.context();
    for (int i = 0; i < std::ssize(played); ++i) {
        const glm::ivec2 corner = cell * glm::ivec2(i % columns, i / columns);
        cairo_save(context);
        cairo_translate(context, corner.x, corner.y);
        cairo_scale(context, window.zoom, window.zoom);
        // Brings the window's top left to the corner of the cell. For the batsman, the design
        // point (168, 186) is drawn at (168, -186), and adding (-168, 186) makes that the origin.
        cairo_translate(context, -window.topLeft.x, window.topLeft.y);
        drawRig(context, sheet, rig, animation.frames[played[i] - 1]);
        if (animation.meeting && animation.meeting->frame == played[i])
            drawMark(context, animation.meeting->point);
        cairo_restore(context);
        caption(context, corner, (i == 0 ? animation.name + " " : "") + std::to_string(played[i]));
    }
    return canvas;
}

/// The middle of the field as a ball is bowled, with every delivery's line to show what the striker hides of it.
Canvas fieldPage(const Build& build, const BuiltSheets& sheets)
{
    constexpr int kZoom = 3;
    constexpr glm::ivec2 kDesign{480, 320};
    constexpr int kReadyFrame = 23;
    Canvas canvas(kDesign.x * kZoom, kDesign.y * kZoom);
    paintGround(canvas, build, {});
    cairo_t* context = canvas.context();
    // Drops whatever transform painting the ground has left, so the ones below start from plain
    // pixels.
    cairo_identity_matrix(context);
    cairo_scale(context, kZoom, kZoom);
    // Puts the design's lower edge, y = 0, at the bottom of the page: 320 * 3 = 960 pixels down.
    cairo_translate(context, 0, kDesign.y);
    for (const Rig* rig : {&kBowler, &kNonStriker, &kUmpire})
        drawRig(context, sheets.of(*rig), *rig, 1);
    // A copy, so that it can be moved about; its sheet still has to be asked for with kFielder.
    Rig fielder = kFielder;
    for (const float x : {64.0f, 190.0f, 444.0f}) {
        fielder.position.x = x;
        drawRig(context, sheets.of(kFielder), fielder, 1);
    }
    for (const Delivery& delivery : loadDeliveries(build)) {
        for (int frame = 0; frame <= delivery.batFrame; ++frame) {
            const glm::vec2 seen = camera::project(delivery.flight[frame]);
            // Without a current point, cairo_line_to only sets one. cairo_stroke clears the path,
            // so the lines of two deliveries are not joined.
            cairo_line_to(context, seen.x, -seen.y);
        }
        cairo_set_source_rgba(context, 1, 1, 1, 0.35);
        cairo_set_line_width(context, 0.3);
        cairo_stroke(context);
    }
    // Comes after the lines, so that the striker covers them.
    drawRig(context, sheets.of(kBatsman), kBatsman, kReadyFrame);
    return canvas;
}

Canvas portraitPage(const Path& content)
{
    constexpr int kHeight = 330;
    const auto entries = Source::load(content / "players/portraits.json").members();
    // The slots exist before the parallel work, and each index fills its own. The portraits differ
    // in width, so they can be laid out only when all are done.
    std::vector<std::optional<Canvas>> portraits(entries.size());
    parallelFor(entries.size(), [&](size_t i) { portraits[i] = renderPortrait(content, entries[i].second, kHeight); });

    std::vector<glm::ivec2> corners;
    glm::ivec2 next{};
    for (const std::optional<Canvas>& portrait : portraits) {
        if (next.x + portrait->width() > kPageWidth)
            next = {0, next.y + kHeight + kCaptionHeight};
        // The corner is that of the caption, and the picture starts 18 pixels below it. A row
        // therefore takes 330 + 18 = 348 pixels.
        corners.push_back(next);
        next.x += portrait->width() + kCaptionHeight;
    }
    Canvas canvas = page(next.y + kHeight + kCaptionHeight);
    for (size_t i = 0; i < entries.size(); ++i) {
        cairo_set_source_surface(canvas.context(), portraits[i]->surface(), corners[i].x,
                                 corners[i].y + kCaptionHeight);
        cairo_paint(canvas.context());
        caption(canvas.context(), corners[i], entries[i].first);
    }
    return canvas;
}

} // namespace
} // namespace players

void buildPlayerContactSheets(const Build& build)
{
    using namespace players;
    const Path folder = build.work / "sheets";
    const BuiltSheets sheets(build);
    for (const Rig* rig : kRigs) {
        Reel reel = Reel::load(build.content, *rig);
        // A rig without animations gets one made of its first frame, so it too has a strip and a
        // file name.
        if (reel.animations.empty())
            reel.animations.push_back({"still", {reel.frames.begin()->first}, {}});
        // The strips can be drawn at the same time because they only read the sheets and the reel,
        // and each has a canvas of its own.
        parallelFor(reel.animations.size(), [&](size_t i) {
            const Animation& animation = reel.animations[i];
            strip(sheets.of(*rig), *rig, reel, animation)
                .save(folder / ("players-" + rig->name + "-" + animation.name + ".png"));
        });
    }
    fieldPage(build, sheets).save(folder / "players-field.png");
    portraitPage(build.content).save(folder / "players-portraits.png");
}

} // namespace contentgen
