#pragma once

namespace doraven {

/// Takes the stars of the match just played, so that they are shown only once. When they beat `record`, raises it to
/// them, saves the progress and answers true.
bool raiseToMatchStars(int& record);

} // namespace doraven
