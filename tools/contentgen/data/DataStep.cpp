/*
 * Walks content/data and converts each regular file into the resources folder at the same relative
 * path, then loads the competitions once and hands them to the writers of the team files and of
 * the tournament documents.
 */
#include "data/DataStep.h"

#include "common/Documents.h"
#include "common/Files.h"
#include "common/Source.h"
#include "data/TeamFiles.h"
#include "data/Tournaments.h"

namespace contentgen {
namespace {

// `target` is taken by value because replace_extension() edits it: a target of a.plist.json is
// written as a.plist.
void convert(const Path& source, Path target)
{
    if (source.extension() != ".json")
        writeFile(target, readFile(source));
    else if (source.stem().extension() == ".plist")
        writePlist(target.replace_extension(), Source::load(source).json());
    else
        writeJson(target, Source::load(source).json());
}

} // namespace

void buildData(const Build& build)
{
    const Path folder = build.content / "data";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            convert(entry.path(), build.resources / entry.path().lexically_relative(folder));
    }

    const Competitions competitions = loadCompetitions(build);
    writeTeamFiles(build, competitions);
    writeTournamentDefaults(build, competitions);
}

} // namespace contentgen
