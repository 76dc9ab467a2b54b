#include "core/SaveMigration.h"

#include "core/Documents.h"
#include "engine/base/Log.h"
#include "engine/data/PropertyList.h"
#include "engine/platform/Files.h"

namespace doraven {
namespace {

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
    if (stem == kOldIplTeams)
        renameIplTeam(document);
    return saveDataToJson(document, newName);
}

} // namespace

bool migrateTournamentSaves(std::initializer_list<std::string_view> stems)
{
    bool allWritten = true;
    for (const std::string_view stem : stems)
        allWritten &= migrate(stem);
    return allWritten;
}

} // namespace doraven
