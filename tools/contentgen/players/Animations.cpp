#include "players/Animations.h"

#include "common/Source.h"
#include "players/Marks.h"

namespace contentgen::players {

Json::Value batAnimations(const Path& content)
{
    Json::Value all;
    int number = 101;
    for (const auto& [name, animation] : Source::load(content / "players/batsman.json")["animations"].members()) {
        all[name]["Frames"].append("Batsman_0023.png");
        for (int i = 0; i < animation["keys"].items().back()["at"].integer(); ++i)
            all[name]["Frames"].append("Batsman_0" + std::to_string(number++) + ".png");
    }
    return all;
}

Json::Value otherAnimations(const Path& content)
{
    const Marks marks = Marks::load(content);
    Json::Value all;
    for (const auto& [file, prefix] :
         {std::pair{"bowler.json", "Bowler_"}, {"fielder.json", "fielder_"}, {"umpire.json", "umpire_"}}) {
        int number = 101;
        for (const auto& [name, animation] : Source::load(content / "players" / file)["animations"].members()) {
            const int length = marks.fielding.contains(name) ? marks.fielding.at(name).length
                                                             : animation["keys"].items().back()["at"].integer();
            all[name]["prefix"] = prefix;
            all[name]["type"] = "png";
            all[name]["startIndex"] = animation.integer("endsOn", number + length - 1) - length + 1;
            all[name]["frameCount"] = length;
            number += length;
        }
    }
    return all;
}

} // namespace contentgen::players
