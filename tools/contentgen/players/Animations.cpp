/*
 * Lists the animations of the players' reels as JSON, by name. The batsman's entries spell out
 * each frame, while the others give only a first frame and a count, so frames 5, 6, 7 become
 * startIndex 5 and frameCount 3.
 */
#include "players/Animations.h"

#include "players/Reel.h"

namespace contentgen::players {

Json::Value batAnimations(const Path& content)
{
    Json::Value all;
    for (const Animation& animation : Reel::load(content, kBatsman).animations) {
        // Frames 4, 5 are thus listed as 4, 4, 5. An animation must have at least one frame.
        Json::Value& frames = all[animation.name]["Frames"];
        // The game skips the first entry.
        frames.append(kBatsman.frameSuffix(animation.frames.front()));
        for (const int number : animation.frames)
            frames.append(kBatsman.frameSuffix(number));
    }
    return all;
}

Json::Value otherAnimations(const Path& content)
{
    Json::Value all;
    for (const Rig* rig : {&kBowler, &kFielder, &kUmpire}) {
        for (const Animation& animation : Reel::load(content, *rig).animations) {
            Json::Value& entry = all[animation.name];
            entry["prefix"] = rig->frameStem;
            entry["type"] = "png";
            entry["startIndex"] = animation.frames.front();
            entry["frameCount"] = static_cast<int>(animation.frames.size());
        }
    }
    return all;
}

} // namespace contentgen::players
