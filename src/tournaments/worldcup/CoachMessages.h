#pragma once

#include <string>
#include <string_view>

/// What the coach writes to the player during the World Cup.
namespace doraven {

class Node;
struct TournamentRecords;

/// About the player's next match; empty when he has none.
std::string coachMessageBeforeMatch(const TournamentRecords& records);
/// Once the cup is over.
const char* coachMessageAfterCup(const TournamentRecords& records);

/// Fills the screen with the phone, open at this message.
void addCoachMessage(Node& screen, std::string_view message);

} // namespace doraven
