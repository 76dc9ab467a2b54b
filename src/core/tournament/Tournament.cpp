#include "core/tournament/Tournament.h"

#include "core/AchievementHelper.h"
#include "core/Countries.h"
#include "core/Documents.h"
#include "core/GameState.h"
#include "core/Text.h"
#include "core/tournament/FilePair.h"
#include "core/tournament/TournamentDocuments.h"
#include "engine/base/Log.h"
#include "engine/data/Settings.h"
#include "engine/platform/Activity.h"
#include "engine/platform/Entropy.h"
#include "engine/platform/Files.h"

#include <algorithm>
#include <set>
#include <utility>

namespace doraven {
namespace {

std::string defaultName(const char* document)
{
    return std::string(document) + ".json";
}

std::string savedName(const char* document)
{
    return std::string(document) + "2.json";
}

ParsedJson parseDefault(const char* document)
{
    return parseJson(getDataFromJson(defaultName(document)));
}

/// The saved copy at `path` if there is one, else the default.
ParsedJson parseSavedOrDefault(const char* document, const std::string& path)
{
    return parseJson(getDataFromJsonAt(defaultName(document), path));
}

/// A team of the tournament that no team file has, and so no match could be played against.
const TeamRecord* findUnknownTeam(const TournamentRecords& records)
{
    const GameState& state = GameState::sharedGameState();
    const auto& sides = records.format->mode == kModeDOD ? state.dodTeams : state.teams;
    for (const TeamRecord& team : records.stages[kGroupStage].teams) {
        if (!sides.contains(team.name))
            return &team;
    }
    return nullptr;
}

ReadTournament readPlayable(const TournamentFormat& format, const ParsedJson& teams, const ParsedJson& matches)
{
    if (!teams.errors.empty() || !matches.errors.empty())
        return {std::nullopt, teams.errors + matches.errors};

    ReadTournament tournament = readTournament(format, {teams.root, matches.root});
    if (const TeamRecord* stranger = tournament.records ? findUnknownTeam(*tournament.records) : nullptr)
        return {std::nullopt, FormattedString("there is no team \"%.40s\"", stranger->name.c_str())};
    return tournament;
}

/// Draws DOD sides that have no place in the league, the player's for certain, and adds them in the order of rank.
void addTeamsToGroup(StageRecords& league, const std::string& userTeam, int count)
{
    std::vector<std::string> outsiders;
    std::set<int> drawn;
    for (const std::string& name : GameState::sharedGameState().dodTeamNames) {
        if (league.teamNamed(name))
            continue;
        if (name == userTeam)
            drawn.insert(static_cast<int>(outsiders.size()));
        outsiders.push_back(name);
    }
    while (std::ssize(drawn) < count)
        drawn.insert(randomNumberInRange(0, static_cast<int>(outsiders.size()) - 1));

    for (const int outsider : drawn)
        league.teams.push_back({.name = outsiders[outsider], .id = static_cast<int>(league.teams.size()) + 1});
}

} // namespace

Tournament& Tournament::forMode(GameMode mode)
{
    if (mode == kModeIPL)
        return IPLState::sharedIPLState();
    if (mode == kModeDOD)
        return DODState::sharedDODState();
    return DVWorldCupState::sharedWCState();
}

void Tournament::loadAll()
{
    DVWorldCupState::loadTeamsData();
    DVWorldCupState::loadTeamsMatchesData();
    IPLState::loadIplTeamsData();
    IPLState::loadIplTeamsMatchesData();
    DODState::loadDODTeamsData();
    DODState::loadDODTeamsMatchesData();
}

FilePair Tournament::savedFiles() const
{
    return {savedPath(savedName(format().matchesDocument)), savedPath(savedName(format().teamsDocument))};
}

void Tournament::loadTeams()
{
    const FilePair saved = savedFiles();
    saved.settle();
    m_loadedTeams = parseSavedOrDefault(format().teamsDocument, saved.secondPath());
}

void Tournament::loadMatches()
{
    const FilePair saved = savedFiles();
    const ParsedJson teams = std::exchange(m_loadedTeams, {});
    const ParsedJson matches = parseSavedOrDefault(format().matchesDocument, saved.firstPath());
    ReadTournament tournament = readPlayable(format(), teams, matches);
    m_refusedCopies.clear();
    if (!tournament.records) {
        // A document that does not parse has a box of its own, with the reader's report, and is the one refused.
        // Documents that parse but cannot be played on together are refused together.
        const bool bothParse = teams.errors.empty() && matches.errors.empty();
        for (const auto& [document, parsed] :
             {std::pair{format().teamsDocument, &teams}, {format().matchesDocument, &matches}}) {
            if (!parsed->errors.empty())
                showMessageBox(parsed->errors, kErrorTitle);
            if (bothParse || !parsed->errors.empty())
                m_refusedCopies.push_back(savedPath(savedName(document)));
        }
        if (bothParse)
            showMessageBox(FormattedString("The saved %s cannot be used: %s", format().name, tournament.flaw.c_str()),
                           kErrorTitle);
        loadDefaults();
        return;
    }

    m_records = std::move(*tournament.records);
    // Settings that were lost must not take the tournament with them.
    if (m_records.userRecord() && !settings().has(format().resumeKey))
        saveResumeFlag(true);
    // Of the six documents, the DOD's matches alone are written back at every start, from the first on.
    if (format().mode == kModeDOD)
        saveDataToJson(writeTournament(m_records).matches, savedName(format().matchesDocument));
}

void Tournament::loadDefaults()
{
    ReadTournament tournament =
        readPlayable(format(), parseDefault(format().teamsDocument), parseDefault(format().matchesDocument));
    if (!tournament.records)
        logWarning("the default %s cannot be used: %s", format().name, tournament.flaw.c_str());
    m_records = std::move(tournament.records).value_or(TournamentRecords{.format = &format()});
    m_justEnded = false;
}

bool Tournament::isUnderWay() const
{
    return GameState::sharedGameState().*format().resumeLater && m_records.userRecord();
}

std::vector<std::string> Tournament::teamChoices() const
{
    if (format().mode == kModeWorldCup)
        return {kCountries.begin(), kCountries.end()};
    if (format().mode == kModeIPL)
        return {kIplCities.begin(), kIplCities.end()};

    auto names = GameState::sharedGameState().dodTeamNames;
    std::ranges::sort(names);
    return {names.begin(), names.end()};
}

std::string Tournament::kitName(const std::string& team) const
{
    return format().mode == kModeDOD ? team + " - T20" : team;
}

bool Tournament::hasTrophy(int choice) const
{
    return format().trophyKey && settings().getBool(FormattedString(format().trophyKey, choice));
}

void Tournament::start(const std::string& userTeam)
{
    loadDefaults();
    StageRecords& group = m_records.stages[kGroupStage];
    if (group.teams.empty())
        return;
    // The DOD's league is saved at once with its two new teams, though not yet with the player's: his tournament is
    // saved from its first result on.
    if (format().guestCount > 0) {
        addTeamsToGroup(group, userTeam, format().guestCount);
        saveRestartData();
    }
    m_records.userTeam = userTeam;
}

void Tournament::restart()
{
    saveResumeFlag(false);
    loadDefaults();
    saveRestartData();
}

void Tournament::leave()
{
    // Left before its first result, the tournament would come back after a restart without the player's team.
    save();
    m_justEnded = false;
}

void Tournament::record(const MatchResult& result)
{
    recordResult(m_records, result);
    m_justEnded = m_records.isOver();
    // Stored with the final's result, before its documents are committed, and only then: a kill between the last ball
    // and the card would otherwise lose the trophy, and storing it at a later load or board would report "ACH_IPL_ALL"
    // again to a player who has cleared his achievements since.
    if (m_justEnded)
        saveTrophyDataForWinnerTeam();
}

void Tournament::recordChase(const Chase& chase)
{
    if (!m_records.opponent())
        return;
    recordUserMatch(resultOfChase(m_records, chase));
}

void Tournament::recordForfeit(const Chase& chase)
{
    if (!m_records.opponent())
        return;
    logInfo("My Team %s", m_records.userTeam.c_str());
    recordUserMatch(resultOfForfeit(m_records, chase));
    logInfo("Quit From %s", format().name);
}

void Tournament::recordUserMatch(const MatchResult& result)
{
    if (result.winner != FixtureRecord::kTied)
        logInfo(" Winner ID == %d", result.winner);
    record(result);
    save();
}

bool Tournament::save()
{
    // The documents go first, so that a kill in between never leaves older ones marked for resuming.
    const bool saved = saveRestartData();
    saveResumeFlag(true);
    return saved;
}

bool Tournament::saveRestartData()
{
    setRefusedCopiesAside();
    const TournamentDocuments documents = writeTournament(m_records);
    return savedFiles().write(toStyledJson(documents.matches), toStyledJson(documents.teams));
}

void Tournament::setRefusedCopiesAside()
{
    // Written over, they would take the player's tournament with them; so they are kept beside, as the settings and the
    // skill ladder keep theirs.
    for (const std::string& path : std::exchange(m_refusedCopies, {})) {
        if (files::exists(path) && !files::rename(path, path + ".damaged"))
            logWarning("the damaged %s cannot be set aside", path.c_str());
    }
}

void Tournament::saveResumeFlag(bool isUnderWay) const
{
    GameState::sharedGameState().*format().resumeLater = isUnderWay;
    settings().setBool(format().resumeKey, isUnderWay);
    settings().flush();
}

void Tournament::saveTrophyDataForWinnerTeam() const
{
    if (!format().trophyKey || !m_records.userWon())
        return;
    const std::vector<std::string> choices = teamChoices();
    const auto choice = std::ranges::find(choices, m_records.userTeam) - choices.begin();
    settings().setBool(FormattedString(format().trophyKey, static_cast<int>(choice)), true);

    bool hasEveryTrophy = true;
    for (int each = 0; each < std::ssize(choices); ++each)
        hasEveryTrophy &= hasTrophy(each);
    if (hasEveryTrophy && format().mode == kModeIPL)
        AchievementHelper::sharedHelper().reportAchivement(ACH_IPL_ALL);
    settings().flush();
}

} // namespace doraven
