#pragma once

#include "engine/scene/Layer.h"
#include "match/overlays/Outcome.h"

#include <string_view>

namespace doraven {

/// The result of a match. It leads on to the score card after a moment or, where the result can be shared, when the
/// player is ready.
class EndScreen : public Layer {
public:
    explicit EndScreen(const Outcome& outcome);
    /// A two-player match, as this device's player sees it. The mercy rule ends a chase that has become impossible.
    EndScreen(ChaseResult result, bool byMercy);

private:
    void addResult(std::string_view image);
    void displayASSEndScreen();
    /// For every chase: the result and its margin.
    void displayWDEndScreen(const Outcome& outcome, bool sharing);

    void addDVCharacter();
    void addFBMenu(const Outcome& outcome);
    void addTwitterMenu(const Outcome& outcome);
    void addContinueButton();
    void leadOnShortly();
};

} // namespace doraven
