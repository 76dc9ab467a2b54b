/*
 * Builds the people on the field and dresses them in a team's kit. Batsman, bowler and fielders
 * are rigs whose parts are tinted by index, the last two through the shared `FieldRig`; the
 * non-striker is a stack of still pictures, and the umpire a single sprite. The rigs and the
 * umpire take their animations from the shared game state.
 */
#include "match/rigs/Figures.h"

#include "core/AnimationHelper.h"
#include "core/GameState.h"

namespace doraven {
namespace {

namespace batsmanPart {
// These are positions in the batsman's part data, so they must follow its order. Parts 9 to 17
// have no name here and are not tinted, hence the explicit 18.
enum : size_t { cap, face, shirt, leftLeg, rightLeg, leftSleeve, rightSleeve, leftArm, rightArm, hair = 18 };
}

namespace fieldPart {
// Positions in the part data of both bowler and fielder, which must therefore keep the same order.
// The boots are never tinted.
enum : size_t { boots, hairOrCap, head, leftHand, rightHand, leftSleeve, rightSleeve, legs, shirt };
}

constexpr Colour kDarkSkin{95, 54, 33};

const GameState& game()
{
    return GameState::sharedGameState();
}

} // namespace

Batsman::Batsman() : Rig(game().bodyPartsData.batsman, "Batsman_", game().batsmanAnimations) {}

void Batsman::colorBatsman(const Kit& kit)
{
    using namespace batsmanPart;
    tint({cap}, kit.cap);
    tint({hair}, kit.hair);
    tint({face, leftArm, rightArm}, kit.skin);
    tint({shirt}, kit.shirt);
    tint({leftSleeve, rightSleeve}, kit.sleeve);
    tint({leftLeg, rightLeg}, kit.pants);
}

FieldRig::FieldRig(const std::vector<RigPart>& data, std::string_view imagePath)
    : Rig(data, imagePath, game().fieldAnimations)
{
}

void FieldRig::wear(const Kit& kit, Colour headwear)
{
    using namespace fieldPart;
    tint({hairOrCap}, headwear);
    tintSkin(kit.skin);
    tint({shirt}, kit.shirt);
    tint({leftSleeve, rightSleeve}, kit.sleeve);
    tint({legs}, kit.pants);
}

void FieldRig::tintSkin(Colour skin)
{
    using namespace fieldPart;
    tint({head, leftHand, rightHand}, skin);
}

Bowler::Bowler() : FieldRig(game().bodyPartsData.bowler, "Bowler_") {}

void Bowler::colorBowler(const Kit& kit)
{
    wear(kit, kit.hair);
}

void Bowler::colorBowlerSkin()
{
    // Only head and hands change. Call it after `colorBowler`, which would put the kit's skin
    // back.
    tintSkin(kDarkSkin);
}

Fielder::Fielder() : FieldRig(game().bodyPartsData.fielder, "fielder_") {}

void Fielder::colorFielder(const Kit& kit)
{
    wear(kit, kit.cap);
}

NonStriker::NonStriker()
{
    // The bat is not kept in a member because no kit recolours it.
    addPicture("Bat-Nonstriker.png");
    m_skin = addPicture("Skin-Nonstriker.png");
    m_pants = addPicture("Pants-Nonstriker.png");
    m_sleeves = addPicture("Sleeves-Nonstricker.png");
    m_shirt = addPicture("Shirt-Nonstriker.png");
    m_cap = addPicture("Cap-Nonstriker.png");
}

void NonStriker::colorNonStriker(const Kit& kit)
{
    m_skin->setColour(kit.skin);
    m_pants->setColour(kit.pants);
    m_sleeves->setColour(kit.sleeve);
    m_shirt->setColour(kit.shirt);
    m_cap->setColour(kit.cap);
}

SpritePtr NonStriker::addPicture(const std::string& frame)
{
    SpritePtr picture = addChild(create<Sprite>());
    picture->setFrameNamed(frame);
    return picture;
}

Umpire::Umpire()
{
    setUmpireSprite();
}

void Umpire::playUmpireAnimation(std::string_view name)
{
    // A name that is unknown or has no animations leaves him standing still. Being one sprite, he
    // plays only the first part's animation, and the callback then restores the still frame.
    const PartAnimations* animation = lookUp(game().fieldAnimations, name);
    if (animation && !animation->empty())
        AnimationHelper::runAnimationOnSpriteWithCallback(*this, animation->front(), [this] { setUmpireSprite(); });
}

void Umpire::setUmpireSprite()
{
    setFrameNamed("umpire_0001.png");
}

} // namespace doraven
