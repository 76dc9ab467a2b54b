/*
 * Builds the bowler's card when the layer is entered, then trades places with the overlays that
 * its buttons open. `openOverlay` hides the card and the match's HUD and keeps the overlay in
 * `m_overlay`. The `kEnableBowlingBanner` notification leads to `enableParentTouches`, which
 * removes that overlay and shows both again. The continue item leaves the removal of the card to
 * the match. The current match and the manager's bowler are used unchecked, so both must be set
 * before the layer is entered.
 */
#include "match/overlays/BowlingBanner.h"

#include "core/Documents.h"
#include "core/FlurryHelper.h"
#include "core/GameState.h"
#include "core/Notifications.h"
#include "core/PurchaseManager.h"
#include "core/Text.h"
#include "layout/CaptionedButton.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "match/overlays/DVBatPurchaseLayer.h"
#include "match/overlays/DVPowerOverToggleLayer.h"
#include "match/scene/GamePlay.h"
#include "match/scene/MatchLayers.h"
#include "match/scoring/TManager.h"

#include <utility>

namespace doraven {
namespace {

/// The grid on which the card's contents are placed, and some widths on it. They go at their fractions of the card as
/// it is drawn, not at these points: a card of 933 by 1033 points would be taller than every window, and the name or
/// "TAP TO CONTINUE" would fall off the screen.
constexpr Size kGrid{933, 1033};
/// A longer name is shrunk to fit, or it would run over the card's edge.
constexpr float kNameRoom = 360;
constexpr float kIntroWidth = 235;

constexpr size_t kLongestName = 25;
constexpr int kTouchPriority = -100;

/// By `BowlerType`.
constexpr std::array<const char*, kBowlerStyleCount> kStyleCaptions{"'Fast'",   "'Fast In Swing'", "'Fast Out Swing'",
                                                                    "'Medium'", "'Off Spin'",      "'Leg Spin'"};

GamePlay& match()
{
    return *GameState::sharedGameState().currentGamePlay;
}

// The style's name is the key into the document. An empty document, or a style without an entry,
// gives a single space, so the card is still built, with a blank introduction.
std::string getBowlerIntroForType(BowlerType style)
{
    const std::string document = getDataFromJson("BowlerIntros.json");
    const Value intros = document.empty() ? Value() : parseDocument(document);
    const Value& intro = intros[bowlerStyleName(style)];
    return intro ? intro.text() : " ";
}

LabelPtr makeBlackLabel(std::string_view text)
{
    LabelPtr label = makeLabel(text, resolution().FONT_SIZE_2 * 0.8f);
    label->setColour(kBlack);
    return label;
}

} // namespace

std::string BowlingBanner::nameOf(const Player& bowler)
{
    // A first name of a single space stands for no first name, and the last name is then used
    // alone, without a gap in front of it.
    const std::string name = bowler.firstname == " " ? bowler.lastname : bowler.firstname + " " + bowler.lastname;
    // The size counts bytes, not letters, so a letter outside ASCII can count more than once. A
    // name of exactly 25 is still shown in full, and from 26 on the player's `name` takes its
    // place.
    return name.size() > kLongestName ? bowler.name : name;
}

void BowlingBanner::onEnter()
{
    // The card has to come first: `onCard` measures its content size, and the labels, pictures and
    // menu all become its children.
    card = addChild(makePicture("BowlerIntro/bowler_intro.png"), {.at = resolution().BOWLING_BANNER_SPRITE});
    showBowlerData(*TManager::sharedTManager().bowler);
    addLayerAssets();

    registerWithTouchDispatcher({.priority = kTouchPriority});
    observe(notification::kEnableBowlingBanner, [this] { enableParentTouches(); });
    observe(notification::kUpdateBatBowlingBanner, [this] { updateSelectedBat(); });
}

void BowlingBanner::addLayerAssets()
{
    const int powerOvers = PurchaseManager::sharedHelper().getPowerOversCount();
    // The picture and its caption start empty. `updateSelectedBat` fills them here and again at
    // each `kUpdateBatBowlingBanner`, so both uses share one way of working out the bat.
    batPicture = card->addChild(create<Sprite>(), {.at = onCard(265, 594), .anchor = anchor::kBottomLeft});
    batCaptionLabel = card->addChild(makeBlackLabel(""), {.at = onCard(50, 880), .anchor = anchor::kLeft});
    updateSelectedBat();
    card->addChild(makeBlackLabel(FormattedString("You have %d Power Overs", powerOvers)), {.at = onCard(242.5f, 460)});
    card->addChild(makeLabel("TAP TO CONTINUE", resolution().FONT_SIZE_2), {.at = onCard(kGrid.width / 2, 84)});
    addButtons(powerOvers);
}

void BowlingBanner::removeBowlingCard() const
{
    match().removeBowlingCard();
}

Point BowlingBanner::onCard(float x, float y) const
{
    // Turns grid units into a share of the card's real size. For "TAP TO CONTINUE", at 466.5 by
    // 84, that is 0.5 of the width and 84 / 1033, about 0.08, of the height.
    return card->contentSize().at(x / kGrid.width, y / kGrid.height);
}

void BowlingBanner::showBowlerData(const Player& bowler)
{
    const float fontSize = resolution().FONT_SIZE_2;
    const std::string name = nameOf(bowler);
    const BowlerType style = Team::setBowlerType(bowler.bowlStyle);
    // `onCard(kNameRoom, 0).x` is used as a width here, not as a place: 360 of 933 grid units is
    // about 0.39 of the card's width.
    card->addChild(makeShadowedLabel(name, fontSizeToFit(name, fontSize, onCard(kNameRoom, 0).x)),
                   {.at = onCard(690, 900)});
    card->addChild(makeShadowedLabel(kStyleCaptions[style], fontSize * 0.9f), {.at = onCard(690, 840)});
    card->addChild(makeShadowedLabel(getBowlerIntroForType(style), fontSize * 0.7f, {onCard(kIntroWidth, 0).x, 0},
                                     TextAlign::left),
                   {.at = onCard(630, 710), .anchor = anchor::kTopLeft});
}

// The count changes only the caption of the lower button. With or without power overs left, it
// opens the same dialog.
void BowlingBanner::addButtons(int powerOvers)
{
    const Resolution& r = resolution();
    const auto makeButtonAt = [&r](Point at, std::string_view caption, MenuItem::Callback callback) {
        MenuItemPtr button = makeCaptionedButton(kBlackButton, caption, r.FONT_SIZE_2, std::move(callback));
        button->place({.at = at, .anchor = anchor::kBottomLeft, .scale = r.ASSETS_SCALE_FACTOR});
        return button;
    };

    // Play goes on at a tap in a window's size on the card's scale, from its lower-left corner; a tap beyond is lost.
    auto continueItem = create<MenuItem>([this] { removeBowlingCard(); });
    continueItem->setContentSize(contentSize());
    continueItem->place({.at = Point{}, .anchor = anchor::kBottomLeft});

    card->addChild(makeMenu({
        makeButtonAt(onCard(60, 618), "CHANGE", [this] { batsPressed(); }),
        makeButtonAt(onCard(242.5f, 216), powerOvers > 0 ? "USE ONE" : "GET SOME", [this] { powerOversPressed(); }),
        continueItem,
    }));
}

void BowlingBanner::updateSelectedBat()
{
    const PurchaseManager& purchases = PurchaseManager::sharedHelper();
    const BatType bat = purchases.getSelectedBatType();
    // Slots count from 1 but these pictures from 0, so the bat in slot 3 shows
    // `bat_2_bowler_intro.png`.
    batPicture->setImage(FormattedString("BowlerIntro/bat_%d_bowler_intro.png", batSlot(bat) - 1));
    batCaptionLabel->setText("Bat: " + purchases.getBatTitle(batName(bat)));
}

void BowlingBanner::batsPressed()
{
    FlurryHelper::sharedHelper().logFlurryEvent("Bowler Intro - Change Bat tapped");
    openOverlay(create<DVBatPurchaseLayer>());
}

void BowlingBanner::powerOversPressed()
{
    FlurryHelper::sharedHelper().logFlurryEvent("Bowler Intro - Power Overs tapped");
    openOverlay(create<DVPowerOverToggleLayer>());
}

void BowlingBanner::openOverlay(NodePtr overlay)
{
    // One overlay at a time: a second would overwrite `m_overlay`, and the first would stay in the
    // match with nothing here left to remove it.
    if (m_overlay)
        return;
    playClick();
    // Hiding the card also makes `ccTouchBegan` answer false, so the card no longer claims the
    // touches meant for the overlay.
    setVisible(false);
    match().hideHud();
    // The overlay becomes a child of the match and not of this layer, which has just been hidden
    // and would hide its children too.
    m_overlay = match().addChild(std::move(overlay), {.z = kZBannerOverlay});
}

void BowlingBanner::enableParentTouches()
{
    // The notification can arrive while no overlay is open, and there is then nothing to remove or
    // to show again.
    if (!m_overlay)
        return;
    // The field is emptied before the overlay is removed, so a repeated notification stops at the
    // check above and `openOverlay` can open the next one.
    std::exchange(m_overlay, nullptr)->removeFromParent();
    match().showHud();
    setVisible(true);
}

} // namespace doraven
