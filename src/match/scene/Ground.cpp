/*
 * Chooses the pictures of the ground and the crowd's cheer from the match mode; a mode without a
 * case of its own gets the plain stadium.
 */
#include "match/scene/Ground.h"

#include "core/Sounds.h"
#include "layout/Resolution.h"

namespace doraven {

Ground groundFor(GameMode mode)
{
    const Resolution& r = resolution();
    switch (mode) {
    case kModeWorldCup:
        return {{r.WORLDCUP_STADIUM_END_1, r.WORLDCUP_STADIUM_END_2}, r.PITCH, true};
    case kModeIPL:
        return {{r.IPL_STADIUM_END_1, r.IPL_STADIUM_END_2}, r.PITCH, true};
    case kModeDOD:
        return {{r.DOD_STADIUM_END_1, r.DOD_STADIUM_END_2}, r.PITCH, true};
    case kModeAcademy:
        // The same view stands at both ends, so `changeStadium` brings no visible change here.
        return {{r.ACADEMY_STADIUM_END_1, r.ACADEMY_STADIUM_END_1}, r.PITCH_INDOOR, false};
    default:
        return {{r.STADIUM_END_1, r.STADIUM_END_2}, r.PITCH, true};
    }
}

const char* cheerSound(GameMode mode)
{
    return mode == kModeIPL ? sound::kCheerMusic : sound::kCheer;
}

} // namespace doraven
