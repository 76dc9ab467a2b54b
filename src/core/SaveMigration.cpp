#include "core/SaveMigration.h"

#include "core/Documents.h"
#include "engine/base/Log.h"
#include "engine/data/PropertyList.h"
#include "engine/platform/Files.h"

namespace doraven {
namespace {

constexpr std::string_view kIplTeamsSave = "IPLTeamsData2";
constexpr std::string_view kOldSaves[] = {"WorldCupTeamsData2", kIplTeamsSave, "WorldCupMatches2", "IPLMatches2"};

void renameDeccan(const Value& name)
{
    if (name.text() == "Deccan")
        name.setText("Hyderabad");
}

void renameIplTeam(const Value& teams)
{
    renameDeccan(teams["UserTeam"]);
    for (const char* list : {"GroupTeams", "SemiFinalTeams", "PreliminaryFinalTeams", "FinalTeams"}) {
        for (const auto& [key, record] : teams[list].entries())
            renameDeccan(record["Name"]);
    }
}

bool migrate(std::string_view stem)
{
    const std::string oldPath = savedPath(stem) + ".plist";
    const std::string newName = std::string(stem) + ".json";
    // A save in the new form has been played on since, even if the mark of the migration was lost.
    if (!files::exists(oldPath) || files::exists(savedPath(newName)))
        return true;

    const Value document = loadPropertyList(oldPath);
    if (!document.isDictionary()) {
        logWarning("the old save %s is skipped", oldPath.c_str());
        return true;
    }
    if (stem == kIplTeamsSave)
        renameIplTeam(document);
    return saveDataToJson(document, newName);
}

} // namespace

bool migrateTournamentSaves()
{
    bool allWritten = true;
    for (const std::string_view stem : kOldSaves)
        allWritten &= migrate(stem);
    return allWritten;
}

} // namespace doraven
