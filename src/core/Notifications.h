/*
 * Names the game's notifications and posts them through the shared centre. The names are plain
 * strings, so a misspelt literal would still compile, while a misspelt constant does not.
 * `postNotification` hands over nothing but the name, so an observer must look up for itself what
 * has changed.
 */
#pragma once

#include "engine/base/NotificationCentre.h"

namespace doraven {

namespace notification {

inline constexpr char kComeToForeground[] = "event_come_to_foreground";

inline constexpr char kDataUpdateComplete[] = "DataUpdateComplete";
inline constexpr char kDataUpdateFail[] = "DataUpdateFail";
inline constexpr char kMoviePlaybackFinished[] = "moviePlaybackFinished";

inline constexpr char kEnableBowlingBanner[] = "enableBowlingBanner";
inline constexpr char kUpdateBatBowlingBanner[] = "UpdateBatBowlingBanner";
inline constexpr char kUpdateBatSelection[] = "UpdateBatSelection";
inline constexpr char kHidePracoSprite[] = "hidePracoSprite";

inline constexpr char kGameplayStartMP[] = "gameplayStartMP";

} // namespace notification

inline void postNotification(std::string_view name)
{
    NotificationCentre::sharedCentre().post(name);
}

} // namespace doraven
