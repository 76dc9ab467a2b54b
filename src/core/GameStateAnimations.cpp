/*
 * Builds the animations of the batsman and of the field from the descriptions that `loadPList` has
 * stored, so that must run first. Each named animation becomes a list with one entry for each part
 * of the rig, and a part is known afterwards only by its place in that list. Deleting clears the
 * built tables but keeps the descriptions, so they can be built again.
 */
#include "core/GameState.h"

#include "core/AnimationHelper.h"

#include <span>

namespace doraven {
namespace {

/// The rigs rely on these orders.
constexpr std::array kBatsmanParts{"cap",        "face",        "shirt",      "leftleg",  "rightleg",
                                   "sleeveleft", "sleeveright", "leftarm",    "rightarm", "bandleft",
                                   "bandright",  "leftpad",     "rightpad",   "bat",      "leftboot",
                                   "rightboot",  "rightgloove", "leftgloove", "hairs"};
constexpr std::array kBowlerParts{"boots-",       "hairs-", "head-",  "lefthand-", "righthand-", "leftsleeve-",
                                  "rightsleeve-", "legs-",  "shirt-", "shadow-",   "ball-"};
// The same as the bowler's from index 2 to 9; index 1 is a cap instead of hair, and there is no
// ball at the end.
constexpr std::array kFielderParts{"boots-",      "cap-",         "head-", "lefthand-", "righthand-",
                                   "leftsleeve-", "rightsleeve-", "legs-", "shirt-",    "shadow-"};

// Keeps the order of `parts` in the result. The loader is passed in because the batsman's parts
// and the field's go through different helpers.
PartAnimations loadParts(const Value& description, std::span<const char* const> parts,
                         AnimationPtr (*load)(const Value&, std::string_view))
{
    PartAnimations animations;
    for (const char* part : parts)
        animations.push_back(load(description, part));
    return animations;
}

PartAnimations loadFieldAnimation(const std::string& name, const Value& description)
{
    // A signal is one whole animation, so its list has a single entry and no parts.
    const bool isUmpiresSignal = name == "Six" || name == "Four" || name == "Out";
    if (isUmpiresSignal)
        return {AnimationHelper::loadAnimationFromDictionary(description)};
    // Both "bowl" and "appealBowler" are the bowler's.
    if (name.find("owl") != std::string::npos)
        return loadParts(description, kBowlerParts, AnimationHelper::loadAnimationFromDictionary5);
    return loadParts(description, kFielderParts, AnimationHelper::loadAnimationFromDictionary5);
}

} // namespace

void GameState::loadAllAnimations()
{
    for (const auto& [name, description] : batAnimations.entries())
        batsmanAnimations[name] = loadParts(description, kBatsmanParts, AnimationHelper::loadAnimationFromDictionary3);
    for (const auto& [name, description] : otherAnimations.entries())
        fieldAnimations[name] = loadFieldAnimation(name, description);
}

void GameState::deleteAllAnimations()
{
    batsmanAnimations.clear();
    fieldAnimations.clear();
}

} // namespace doraven
