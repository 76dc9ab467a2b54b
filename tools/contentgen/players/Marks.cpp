/*
 * Reads players/marks.json into a Marks, with strokes, evasions and fielding marks keyed by their
 * names in the file.
 */
#include "players/Marks.h"

#include "common/Source.h"

namespace contentgen::players {

Marks Marks::load(const Path& content)
{
    const Source source = Source::load(content / "players/marks.json");
    Marks marks;
    for (const auto& [name, stroke] : source["strokes"].members())
        marks.strokes[name] = stroke["contact"].vec3();
    for (const auto& [name, evasion] : source["evasions"].members())
        marks.evasions[name] = evasion["contact"].vec3();
    marks.body = source["body"].vec3();
    marks.release = source["release"].vec3();
    // The values fill FieldingMark by position, so their order must follow its declaration:
    // length, closes, hands.
    for (const auto& [name, mark] : source["fielding"].members())
        marks.fielding[name] = {mark["length"].integer(), mark["closes"].integer(), mark["hands"].vec2()};
    return marks;
}

} // namespace contentgen::players
