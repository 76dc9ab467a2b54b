/*
 * Builds a sample server's file tree in the work folder from a recipe. The fixed files are copied
 * first, then team files taken from the resources are written with a new date and renamed players,
 * and last the pictures are copied in.
 */
#include "server/SampleServer.h"

#include "common/Documents.h"
#include "common/Files.h"
#include "common/Source.h"
#include "data/Squads.h"

namespace contentgen {
namespace {

void sign(Json::Value& teamFile, const Source& signing)
{
    for (Json::Value& entry : teamFile[0]["teams"]) {
        Json::Value& team = entry["team"];
        // The recipe counts from 1 and the array from 0. A batOrder of 0 wraps to the largest
        // unsigned index, which fails isValidIndex like any place past the end.
        const auto place = static_cast<Json::ArrayIndex>(signing["batOrder"].integer() - 1);
        if (team["name"] != signing["side"].text() || !team["players"].isValidIndex(place))
            continue;
        Json::Value& player = team["players"][place]["player"];
        player["firstname"] = signing["firstName"].text();
        player["lastname"] = signing["lastName"].text();
        player["name"] = initialledName(signing["firstName"].text(), signing["lastName"].text());
        return;
    }
    signing.fail("names no player of the team file");
}

} // namespace

void buildSampleServer(const Build& build)
{
    const Path source = build.content / "server";
    const Path target = build.work / "server";
    // Copying onto files that already exist is an error without an overwrite option, so the old
    // tree must go first.
    std::filesystem::remove_all(target);
    std::filesystem::copy(source / "files", target, std::filesystem::copy_options::recursive);

    const Source recipe = Source::load(source / "server.json");
    for (const auto& [path, update] : recipe["teamFiles"].members()) {
        Json::Value teamFile = Source::load(build.resources / update["from"].text()).json();
        teamFile[1]["lastUpdated"] = recipe["lastUpdated"].text();
        for (const Source& signing : update["signings"].items())
            sign(teamFile, signing);
        writeJson(target / path, teamFile);
    }
    for (const auto& [path, resource] : recipe["pictures"].members())
        writeFile(target / path, readFile(build.resources / resource.text()));
}

} // namespace contentgen
