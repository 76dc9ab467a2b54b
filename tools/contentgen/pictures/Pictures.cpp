#include "pictures/Pictures.h"

#include "common/Files.h"
#include "common/Parallel.h"
#include "pictures/Ledger.h"
#include "pictures/Manifest.h"
#include "pictures/Svg.h"
#include "pictures/Templates.h"

namespace contentgen {
namespace {

struct Job {
    const Picture* picture;
    const PictureFile* file;
    std::string svg;
};

Drawing draw(const Picture& picture, Templates& templates)
{
    try {
        return templates.expand(picture.source, picture.arguments);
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

} // namespace

void buildPictures(const Build& build)
{
    Templates templates(build.content / kPicturesFolder);
    const std::vector<Picture> pictures = readManifests(build, templates.palette());
    Ledger ledger(build.work / "pictures.json", build.resources);

    std::vector<Job> jobs;
    for (const Picture& picture : pictures) {
        const Drawing drawing = draw(picture, templates);
        const std::string inputs = inputsOf(drawing, picture, build);
        for (const PictureFile& file : picture.files) {
            if (ledger.needsMaking(file.name, inputs + toText(file.pixels.x) + 'x' + toText(file.pixels.y)))
                jobs.push_back({&picture, &file, drawing.svg});
        }
    }
    parallelFor(jobs.size(), [&](size_t index) { render(jobs[index], build); });
    ledger.commit();
}

} // namespace contentgen
