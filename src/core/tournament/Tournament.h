#pragma once

#include "core/tournament/Progression.h"
#include "core/tournament/TournamentRecords.h"
#include "engine/base/Shared.h"
#include "engine/data/Json.h"

#include <string>
#include <vector>

namespace doraven {

class FilePair;

/// The keeper of one tournament: its records, their saved copies, the mark that it is under way, and its trophies.
class Tournament {
public:
    /// For the World Cup's, the IPL's or the DOD's mode.
    static Tournament& forMode(GameMode mode);
    /// Needs the stored progress and the teams loaded.
    static void loadAll();

    explicit Tournament(const TournamentFormat& format) : m_records{.format = &format} {}

    const TournamentFormat& format() const { return *m_records.format; }
    const TournamentRecords& records() const { return m_records; }

    /// In this order, these two read the saved copies, or the defaults where there are none. The second judges the
    /// pair: copies that cannot be played on get an error box, one for each that does not parse, and stay as they are
    /// until the next save sets them aside; the tournament is then not under way.
    void loadTeams();
    void loadMatches();
    bool isUnderWay() const;
    /// Whether the final was played in this run, and the player has not left the tournament since.
    bool hasJustEnded() const { return m_justEnded; }

    /// The teams that the player may choose from, in the order of their tiles.
    std::vector<std::string> teamChoices() const;
    /// The name under which a team's kit is found in `GameState::batColourData`.
    std::string kitName(const std::string& team) const;
    /// Whether the player has ever won with the team at this place among the choices.
    bool hasTrophy(int choice) const;

    /// Begins anew with the player's team. It is not under way until its first saved result, or until it is left.
    /// The DOD's two open places are filled now, and its league saved with them.
    void start(const std::string& userTeam);
    /// Puts the defaults back, and saves.
    void restart();
    /// Keeps the tournament to be resumed later, and saves.
    void leave();

    /// Enters the result of the next fixture without saving.
    void record(const MatchResult& result);
    /// These two enter the result of the player's match, and save.
    void recordChase(const Chase& chase);
    void recordForfeit(const Chase& chase);
    /// Commits both documents together, and marks the tournament as under way. Answers false when the old ones stay.
    bool save();

private:
    FilePair savedFiles() const;
    void loadDefaults();
    void recordUserMatch(const MatchResult& result);
    bool saveRestartData();
    void setRefusedCopiesAside();
    void saveResumeFlag(bool isUnderWay) const;
    /// Stores the trophy, if the player has won the final.
    void saveTrophyDataForWinnerTeam() const;

    TournamentRecords m_records;
    /// Waits here for its matches document.
    ParsedJson m_loadedTeams;
    bool m_justEnded = false;
    /// The paths of the saved copies that were read but could not be used, and that stay in place until a save.
    std::vector<std::string> m_refusedCopies;
};

struct DVWorldCupState : Tournament {
    static DVWorldCupState& sharedWCState() { return shared<DVWorldCupState>(); }
    DVWorldCupState() : Tournament(kWorldCupFormat) {}

    static void loadTeamsData() { sharedWCState().loadTeams(); }
    static void loadTeamsMatchesData() { sharedWCState().loadMatches(); }
    static void callSaveFunction() { sharedWCState().save(); }
    static void restartWorldCup() { sharedWCState().restart(); }
};

struct IPLState : Tournament {
    static IPLState& sharedIPLState() { return shared<IPLState>(); }
    IPLState() : Tournament(kIplFormat) {}

    static void loadIplTeamsData() { sharedIPLState().loadTeams(); }
    static void loadIplTeamsMatchesData() { sharedIPLState().loadMatches(); }
    static void iplDataSaveFunction() { sharedIPLState().save(); }
    static void restartIPL() { sharedIPLState().restart(); }
};

struct DODState : Tournament {
    static DODState& sharedDODState() { return shared<DODState>(); }
    DODState() : Tournament(kDodFormat) {}

    static void loadDODTeamsData() { sharedDODState().loadTeams(); }
    static void loadDODTeamsMatchesData() { sharedDODState().loadMatches(); }
    static void dodDataSaveFunction() { sharedDODState().save(); }
    static void restartDOD() { sharedDODState().restart(); }
};

} // namespace doraven
