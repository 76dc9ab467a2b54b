#include "pictures/Pictures.h"

#include "common/Files.h"
#include "common/Parallel.h"
#include "pictures/Ledger.h"
#include "pictures/Manifest.h"
#include "pictures/Svg.h"
#include "pictures/Templates.h"

#include <set>
#include <utility>

namespace contentgen {
namespace {

struct Job {
    const Picture* picture;
    const PictureFile* file;
    std::string svg;
};

/// Adds the names of the values that the drawing used to `used`.
Drawing draw(const Picture& picture, Templates& templates, std::set<std::string>& used)
{
    try {
        const NamesLookedUp names;
        Drawing drawing = templates.expand(picture.source, picture.arguments);
        used.insert(names.names().begin(), names.names().end());
        used.insert(picture.usedByEntry.begin(), picture.usedByEntry.end());
        return drawing;
    } catch (const std::invalid_argument& error) {
        picture.entry.fail(error.what());
    } catch (const ContentError& error) {
        picture.entry.fail(error.what());
    }
}

/// Everything that decides how the drawing looks.
std::string inputsOf(const Drawing& drawing, const Picture& picture, const Build& build)
{
    std::string inputs = drawing.svg + toText(picture.size.x) + 'x' + toText(picture.size.y) + ' ';
    for (const Path& image : drawing.images) {
        if (!std::filesystem::is_regular_file(build.work / image))
            picture.entry.fail("there is no image \"" + image.string() + "\"");
        inputs += readFile(build.work / image);
    }
    return inputs;
}

void render(const Job& job, const Build& build)
{
    try {
        renderSvg(job.svg, job.picture->size, job.file->pixels, build.work).save(build.resources / job.file->name);
    } catch (const std::invalid_argument& error) {
        job.picture->entry.fail(error.what());
    }
}

/// A parameter that no member of a family uses is usually misspelt, and the pictures would quietly have the
/// template's default in its place.
void checkUsed(const Picture& picture, const std::set<std::string>& used)
{
    for (const std::string& name : picture.parameters) {
        if (!used.contains(name))
            picture.entry.fail("\"" + name + "\" is used neither by " + picture.source + " nor by the entry");
    }
}

} // namespace

void buildPictures(const Build& build)
{
    Templates templates(build.content / kPicturesFolder);
    const std::vector<Picture> pictures = readManifests(build, templates.palette());
    Ledger ledger(build.work / "pictures.json", build.resources);

    std::vector<Job> jobs;
    std::set<std::string> used;
    for (size_t index = 0; index < pictures.size(); ++index) {
        const Picture& picture = pictures[index];
        const Drawing drawing = draw(picture, templates, used);
        const std::string inputs = inputsOf(drawing, picture, build);
        for (const PictureFile& file : picture.files) {
            if (ledger.needsMaking(file.name, inputs + toText(file.pixels.x) + 'x' + toText(file.pixels.y)))
                jobs.push_back({&picture, &file, drawing.svg});
        }
        // The parameters of an entry are judged by all its pictures together: a family's members and pressed forms.
        const bool isLastOfEntry =
            index + 1 == pictures.size() || pictures[index + 1].entryNumber != picture.entryNumber;
        if (isLastOfEntry)
            checkUsed(picture, std::exchange(used, {}));
    }
    parallelFor(jobs.size(), [&](size_t index) { render(jobs[index], build); });
    ledger.commit();
}

} // namespace contentgen
