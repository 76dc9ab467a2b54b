#include "core/TeamFile.h"

#include "core/Documents.h"
#include "core/GameState.h"
#include "engine/data/Json.h"
#include "engine/platform/Files.h"

#include <algorithm>

namespace doraven {
namespace {

const std::string& dateOf(const Value& document)
{
    return document[1]["lastUpdated"].text();
}

/// The DOD's sides are listed by rank, so each needs a place of its own in that list.
bool hasFreeRank(const Team& team, const std::vector<TeamPtr>& others)
{
    const bool taken = std::ranges::any_of(others, [&](const TeamPtr& other) { return other->rank == team.rank; });
    if (!taken && team.rank >= 1 && team.rank <= GameState::kDodTeamCount)
        return true;
    logWarning("the side \"%s\" is refused: it cannot have the rank %d", team.name.c_str(), team.rank);
    return false;
}

} // namespace

TeamFile getUpdatedDataFromJson(std::string_view name)
{
    TeamFile shipped = TeamFile::loadShipped(name);
    const std::string path = savedPath(name);
    const Value savedDocument = parseJson(files::read(path).value_or("null")).root;
    if (dateOf(savedDocument) <= shipped.lastUpdated)
        return shipped;

    TeamFile saved = TeamFile::fromDocument(savedDocument, name);
    if (saved.canStandInFor(shipped))
        return saved;
    logWarning("%s is passed over: it lacks a side that the game needs", path.c_str());
    return shipped;
}

TeamFile TeamFile::loadShipped(std::string_view name)
{
    return fromDocument(parseJson(getDataFromJson(name)).root, name);
}

TeamFile TeamFile::fromDocument(const Value& document, std::string_view name)
{
    TeamFile file;
    file.lastUpdated = dateOf(document);
    for (const Value& entry : document[0]["teams"].items()) {
        TeamPtr team = Team::fromDictionary(entry["team"]);
        if (team && (name != kDodTeamsFile || hasFreeRank(*team, file.teams)))
            file.teams.push_back(std::move(team));
    }
    return file;
}

bool TeamFile::canStandInFor(const TeamFile& shipped) const
{
    const auto isHere = [this](const TeamPtr& offered) {
        return std::ranges::any_of(teams, [&](const TeamPtr& team) { return team->name == offered->name; });
    };
    return std::ranges::all_of(shipped.teams, isHere);
}

} // namespace doraven
