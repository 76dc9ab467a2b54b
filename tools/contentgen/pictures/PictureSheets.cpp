/*
 * Makes one page per manifest stem, showing the largest size of each picture with its name
 * underneath. buildPictureSheets groups the pictures first, then writes the pages in parallel. On
 * each page, arrange has to sort and place the cells before svgOf runs, since svgOf reads the
 * corners that arrange sets. The SVG only refers to the picture files, which renderSvg loads from
 * the resources, so buildPictures must have made them before.
 */
#include "common/Parallel.h"
#include "pictures/Manifest.h"
#include "pictures/Pictures.h"
#include "pictures/Svg.h"
#include "pictures/Templates.h"

#include <algorithm>
#include <map>

namespace contentgen {
namespace {

constexpr int kPageWidth = 1900;
constexpr int kGap = 10;
constexpr int kLabelHeight = 14;
constexpr int kNarrowestCell = 110;
/// Screen-sized pictures are shown at half size, or a page would hold little else.
constexpr int kWidestAtFullSize = 800;

struct Cell {
    Path name;
    glm::ivec2 size;
    glm::ivec2 corner{};

    // A narrow picture still takes a cell of 110, which leaves room for its label.
    int width() const { return std::max(size.x, kNarrowestCell); }
};

/// Fills rows from the left, and answers the height of the page.
int arrange(std::vector<Cell>& cells)
{
    // Tallest first, so that neighbours in a row have similar heights; the stable sort keeps
    // pictures of equal height in manifest order.
    std::ranges::stable_sort(cells, std::greater{}, [](const Cell& cell) { return cell.size.y; });
    glm::ivec2 pen(kGap);
    int bottom = kGap;
    for (Cell& cell : cells) {
        // Cells 110 wide start at 10, 130, 250 and so on; the sixteenth would end at 1810 + 110 =
        // 1920, so it opens a new row.
        if (pen.x + cell.width() > kPageWidth)
            pen = {kGap, bottom};
        cell.corner = pen;
        pen.x += cell.width() + kGap;
        bottom = std::max(bottom, pen.y + cell.size.y + kLabelHeight + kGap);
    }
    return bottom;
}

std::string svgOf(const Cell& cell)
{
    const std::string picture = svgElement(
        "image", {{"href", cell.name.string()}, {"width", toText(cell.size.x)}, {"height", toText(cell.size.y)}});
    const std::string label =
        svgElement("text", {{"y", toText(cell.size.y + kLabelHeight - 3)}, {"font-size", "10"}, {"fill", "white"}},
                   svgText(cell.name.stem().string()));
    return svgElement("svg",
                      {{"x", toText(cell.corner.x)}, {"y", toText(cell.corner.y)}, {"width", toText(cell.width())}},
                      picture + label);
}

void writePage(const Path& file, std::vector<Cell> cells, const Path& resources)
{
    const glm::ivec2 size(kPageWidth, arrange(cells));
    std::string svg = svgElement("rect", {{"width", "100%"}, {"height", "100%"}, {"fill", "#405C6B"}});
    for (const Cell& cell : cells)
        svg += svgOf(cell);
    // The same size serves as area and as pixels, so one SVG unit is one pixel.
    renderSvg(svg, size, size, resources).save(file);
}

} // namespace

void buildPictureSheets(const Build& build)
{
    const Templates templates(build.content / kPicturesFolder);
    std::map<std::string, std::vector<Cell>> cellsByManifest;
    for (const Picture& picture : readManifests(build, templates.palette())) {
        const PictureFile& largest = picture.files.back();
        const glm::ivec2 size = largest.pixels / (largest.pixels.x > kWidestAtFullSize ? 2 : 1);
        cellsByManifest[picture.entry.file().stem().string()].push_back({largest.name, size});
    }
    const std::vector pages(cellsByManifest.begin(), cellsByManifest.end());
    parallelFor(pages.size(), [&](size_t index) {
        const auto& [manifest, cells] = pages[index];
        writePage(build.work / "sheets" / ("pictures-" + manifest + ".jpg"), cells, build.resources);
    });
}

} // namespace contentgen
