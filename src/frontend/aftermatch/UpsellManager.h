#pragma once

#include "engine/base/Shared.h"
#include "engine/data/Value.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace doraven {

struct MatchSummary;

/// Chooses the card that follows a match, from the `UpsellCounters` that the match has kept.
class UpsellManager {
public:
    static UpsellManager& sharedManager() { return shared<UpsellManager>(); }
    UpsellManager();

    /// The card for the match that has just ended, or null. To be asked once a match, since choosing the trophy's
    /// card awards its power overs.
    NodePtr getCurrentUpsellLayer();

    /// Of the card that was chosen last; empty if there was none.
    const std::string& getUpsellKey() const { return m_chosenKey; }
    /// Nothing for a key without a card.
    const Value& getUpsellDictionaryForKey(std::string_view key) const { return m_cards[key]; }

private:
    /// Chooses the card, and notes its key.
    const Value& getCurrentUpsellDictionary();
    /// The keys of the cards to choose from.
    static std::vector<std::string> setPGUpsellLayer(const MatchSummary& match);

    Value m_cards;
    std::string m_chosenKey;
};

} // namespace doraven
