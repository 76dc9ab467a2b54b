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

/// The DOD's sides are listed by rank, in places numbered from 1 to `GameState::kDodTeamCount`; a side of another rank
/// would have no place. A later side of a rank that is taken replaces the earlier in that place.
bool hasRankInList(const Team& team)
{
    if (team.rank >= 1 && team.rank <= GameState::kDodTeamCount)
        return true;
    logWarning("the side \"%s\" is refused: it cannot have the rank %d", team.name.c_str(), team.rank);
    return false;
}

/// The first place of the DOD's list that none of the sides takes; 0 when every place is taken.
int emptyRank(const std::vector<TeamPtr>& teams)
{
    for (int rank = 1; rank <= GameState::kDodTeamCount; ++rank) {
        if (std::ranges::none_of(teams, [rank](const TeamPtr& team) { return team->rank == rank; }))
            return rank;
    }
    return 0;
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
    if (!saved.canStandInFor(shipped)) {
        logWarning("%s is passed over: it lacks a side that the game needs", path.c_str());
        return shipped;
    }
    // An empty place of the DOD's list would be a tile without a name, could be drawn into the league, and would have
    // the tournament's save refused at the next start.
    if (const int rank = name == kDodTeamsFile ? emptyRank(saved.teams) : 0) {
        logWarning("%s is passed over: no side has the rank %d", path.c_str(), rank);
        return shipped;
    }
    return saved;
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
        if (team && (name != kDodTeamsFile || hasRankInList(*team)))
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
