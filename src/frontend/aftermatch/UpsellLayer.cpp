/*
 * Shows one card over the match and holds the match's continuation until the card is closed. The
 * card's type decides its form: a promotion has two buttons, while any other card closes at a tap.
 * Both ways of closing end in removeLayer, which lets the current GamePlay go on. While the layer
 * is up, the game state's upsellLayerShown is true.
 */
#include "frontend/aftermatch/UpsellLayer.h"

#include "core/DVHelper.h"
#include "core/FlurryHelper.h"
#include "core/GameState.h"
#include "core/WebAddresses.h"
#include "layout/CaptionedButton.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "match/scene/GamePlay.h"

#include <utility>

namespace doraven {
namespace {

constexpr int kTouchPriority = -10;

/// Places on the base picture, as fractions of its size.
constexpr float kPictureY = 0.35f;
constexpr float kSpeechY = 0.8f;
constexpr float kSpeechWidth = 0.44f;

} // namespace

UpsellLayer::UpsellLayer(std::string key, Value card) : m_key(std::move(key)), m_card(std::move(card)) {}

bool UpsellLayer::isPromotion() const
{
    return m_card["type"].text() == "promo";
}

std::string UpsellLayer::getLink() const
{
    // A link with a colon counts as a complete address and is used as it stands. One without is a
    // name, which gameUrl turns into an address.
    const std::string& link = m_card["link"].text();
    return link.find(':') == std::string::npos ? WebAddresses::sharedAddresses().gameUrl(link) : link;
}

void UpsellLayer::onEnter()
{
    const Resolution& r = resolution();
    GameState::sharedGameState().upsellLayerShown = true;
    registerWithTouchDispatcher({.priority = kTouchPriority});
    logShown();

    const SpritePtr base = addChild(makePicture("Upsell/upsell_tobin_base.png"), {.at = windowSize().centre()});
    const Size size = base->contentSize();
    const SpritePtr picture =
        base->addChild(create<Sprite>("Upsell/" + m_card["image"].text()), {.at = size.at(0.5f, kPictureY)});
    const LabelPtr speech = makeLabel(m_card["text"].text(), r.FONT_SIZE_2 * 0.7f, {size.width * kSpeechWidth, 0});
    base->addChild(speech, {.at = size.at(0.5f, kSpeechY)})->setColour(kBlack);

    // Promotions stop here: the mirrored base and the tap caption belong only to cards without
    // buttons.
    if (isPromotion())
        return addButtons();
    base->setFlippedX(true);
    const float belowPicture = picture->position().y - 0.55f * picture->contentSize().height;
    addChild(makeShadowedLabel("TAP TO CONTINUE", r.FONT_SIZE_2), {.at = Point{windowSize().width / 2, belowPicture}});
}

void UpsellLayer::onExit()
{
    GameState::sharedGameState().upsellLayerShown = false;
}

void UpsellLayer::logShown() const
{
    FlurryHelper& flurry = FlurryHelper::sharedHelper();
    // A card that is neither a promotion nor a tip is shown without being logged.
    if (isPromotion())
        flurry.logFlurryEventWithParameter("Cross Promo - Shown", "id", m_key);
    else if (m_card["type"].text() == "tip")
        flurry.logFlurryEventWithParameter("Tip - Shown", "id", m_key);
}

void UpsellLayer::addButtons()
{
    const Resolution& r = resolution();
    const MenuItemPtr play = makeCaptionedButton(kRedButton, "PLAY", r.FONT_SIZE_2, [this] { buttonCallback(); });
    const MenuItemPtr notNow = makeCaptionedButton(
        kBlackButton, "NOT NOW", r.FONT_SIZE_1 * 1.4f, [this] { cancelCallback(); }, CaptionLook::plain);
    play->place({.at = windowSize().at(0.93f, 0.26f), .anchor = anchor::kRight, .scale = r.ASSETS_SCALE_FACTOR});
    // The distance uses the height of PLAY as scaled, so PLAY must be placed first. The step goes
    // upwards and leaves a gap of 3% of the window's height.
    const Point step{0, play->boundingBox().height + 0.03f * windowSize().height};
    notNow->place({.at = play->position() + step, .anchor = anchor::kRight, .scale = r.ASSETS_SCALE_FACTOR});
    addChild(makeMenu({play, notNow}));
}

void UpsellLayer::ccTouchEnded(const Touch& /*touch*/)
{
    // A tap beside the buttons leaves a promotion open; NOT NOW is what closes it.
    if (!isPromotion())
        removeLayer();
}

// Opening the link does not close the card, so the match still waits when the player comes back.
void UpsellLayer::buttonCallback() const
{
    playClick();
    DVHelper::sharedHelper().openURL(getLink());
}

void UpsellLayer::cancelCallback()
{
    playClick();
    removeLayer();
}

void UpsellLayer::removeLayer()
{
    // Needs a current GamePlay, as the pointer is used without a test. upsellLayerShown is still
    // true during this call, since onExit clears it. The removal comes last because it may end
    // this layer's life, after which no member may be touched.
    GameState::sharedGameState().currentGamePlay->continueFromUpsell();
    removeFromParent();
}

} // namespace doraven
