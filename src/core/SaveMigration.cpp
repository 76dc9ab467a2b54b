/// The conversion of the tournament saves that earlier releases kept as property lists. The old files stay in place.

#include "core/DVHelper.h"
#include "core/Documents.h"
#include "core/Text.h"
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

/// In each list, only the first record named "Deccan" is renamed, the lists and their records tried in this order.
void renameIplTeam(const Value& teams)
{
    renameDeccan(teams["UserTeam"]);
    constexpr std::pair<const char*, int> kLists[] = {
        {"FinalTeams", 2}, {"PreliminaryFinalTeams", 2}, {"SemiFinalTeams", 4}, {"GroupTeams", 9}};
    for (const auto& [list, length] : kLists) {
        for (int team = 1; team <= length; ++team) {
            const Value& name = teams[list][FormattedString("Team%d", team)]["Name"];
            if (name.text() == "Deccan") {
                renameDeccan(name);
                break;
            }
        }
    }
}

/// `stem` is the name of both files without the extension. A damaged save is skipped with a warning.
bool migrate(std::string_view stem, void (*update)(const Value&) = nullptr)
{
    const std::string oldPath = savedPath(stem) + ".plist";
    const std::string newName = std::string(stem) + ".json";
    // A save in the new form has been played on since, even if the mark of the migration was lost.
    if (!files::exists(oldPath) || files::exists(savedPath(newName)))
        return true;

    // A damaged old save is skipped: what could be read of it would be written as the new save.
    const Value document = loadPropertyList(oldPath);
    if (!document.isDictionary()) {
        logWarning("the old save %s is skipped", oldPath.c_str());
        return true;
    }
    if (update)
        update(document);
    return saveDataToJson(document, newName);
}

} // namespace

bool DVHelper_android::loadTeamsData()
{
    const bool worldCupWritten = loadWCTeamsData();
    return loadIplTeamsData() && worldCupWritten;
}

bool DVHelper_android::loadMatchesData()
{
    const bool worldCupWritten = loadWCMatchesData();
    return loadIplMatchesData() && worldCupWritten;
}

bool DVHelper_android::loadWCTeamsData()
{
    return migrate("WorldCupTeamsData2");
}

bool DVHelper_android::loadIplTeamsData()
{
    return migrate("IPLTeamsData2", renameIplTeam);
}

bool DVHelper_android::loadWCMatchesData()
{
    return migrate("WorldCupMatches2");
}

bool DVHelper_android::loadIplMatchesData()
{
    return migrate("IPLMatches2");
}

} // namespace doraven
