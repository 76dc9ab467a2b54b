/*
 * Links tints, their names and the members of a Kit through one table, so that white, with, colour
 * and tintNamed agree on the same six colours. tintOf decides which of them a part takes.
 */
#include "players/Kit.h"

#include "common/Source.h"

#include <algorithm>

namespace contentgen::players {
namespace {

struct KitColour {
    Tint tint;
    const char* name;
    glm::vec3 Kit::*member;
};

constexpr KitColour kColours[] = {
    {Tint::Skin, "skin", &Kit::skin},    {Tint::Hair, "hair", &Kit::hair},    {Tint::Cap, "cap", &Kit::cap},
    {Tint::Pants, "pants", &Kit::pants}, {Tint::Shirt, "shirt", &Kit::shirt}, {Tint::Sleeve, "sleeve", &Kit::sleeve},
};

} // namespace

Kit Kit::white()
{
    Kit kit;
    for (const KitColour& entry : kColours)
        kit.*entry.member = glm::vec3(1);
    return kit;
}

Kit Kit::with(const Source& source) const
{
    Kit kit = *this;
    for (const KitColour& entry : kColours) {
        // A colour that the source leaves out keeps its value from this kit, so a source may
        // override just a few.
        if (source.has(entry.name))
            kit.*entry.member = source[entry.name].colour();
    }
    return kit;
}

glm::vec3 Kit::colour(Tint tint) const
{
    for (const KitColour& entry : kColours) {
        if (entry.tint == tint)
            return this->*entry.member;
    }
    // Tint::None has no row in the table and ends up here, where multiplying by white changes
    // nothing.
    return glm::vec3(1);
}

Tint tintOf(Part part)
{
    switch (part) {
    case Part::Cap:
        return Tint::Cap;
    case Part::Hair:
        return Tint::Hair;
    case Part::Face:
    case Part::LeftArm:
    case Part::RightArm:
        return Tint::Skin;
    case Part::Shirt:
        return Tint::Shirt;
    case Part::LeftSleeve:
    case Part::RightSleeve:
        return Tint::Sleeve;
    case Part::LeftLeg:
    case Part::RightLeg:
        return Tint::Pants;
    // The remaining parts, such as pads, gloves, boots and the bat, keep their own colour in any
    // kit.
    default:
        return Tint::None;
    }
}

Tint tintNamed(const Source& name)
{
    if (name.text() == "none")
        return Tint::None;
    const auto colour = std::ranges::find(kColours, name.text(), &KitColour::name);
    // The dereference below relies on fail not returning.
    if (colour == std::end(kColours))
        name.fail("is no colour of a kit");
    return colour->tint;
}

} // namespace contentgen::players
