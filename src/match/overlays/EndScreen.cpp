/*
 * Shows the result of a finished match and then leads to the score card in one of two ways. A
 * result that can be shared gets Facebook and Twitter buttons and a continue button, and waits for
 * the player; any other moves on by a timer after two seconds. Both ways end in `showScorecard`,
 * which looks up the current match at that moment, so the match must still exist then. The
 * constructors build the whole screen.
 */
#include "match/overlays/EndScreen.h"

#include "core/DVHelper.h"
#include "core/GameState.h"
#include "engine/platform/Activity.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "match/scene/GamePlay.h"

namespace doraven {
namespace {

constexpr float kResultSeconds = 2;

/// In a window of this width the Twitter button stands level with the margin and leaves it this much room, so that
/// a margin wider than that would run under the button.
constexpr float kNarrowWidth = 480;
constexpr float kRoomBesideButton = 122;

// `byMercy` chooses between two pictures for a win and for a loss. A tie has one picture, so the
// flag makes no difference there.
const char* resultImage(ChaseResult result, bool byMercy = false)
{
    switch (result) {
    case ChaseResult::won:
        return byMercy ? "iphone_mercy_win.png" : Resolution::WIN_ASSET;
    case ChaseResult::lost:
        return byMercy ? "iphone_mercy_loss.png" : Resolution::LOST_ASSET;
    default:
        return Resolution::TIE_ASSET;
    }
}

void showScorecard()
{
    GameState::sharedGameState().currentGamePlay->ShowScorecard();
}

// The connection is tested at each tap, so a tap that ended in the message box can simply be
// repeated once the device is online.
void share(const Outcome& outcome, SocialNetwork network)
{
    playClick();
    DVHelper& device = DVHelper::sharedHelper();
    const bool toFacebook = network == SocialNetwork::facebook;
    if (!device.isInternetConnected())
        showMessageBox(toFacebook ? "Cannot connect to Facebook" : "Cannot connect to Twitter", "Connection Error");
    else if (toFacebook)
        device.postToFB(shareText(outcome, network));
    else
        device.postToTwitter(shareText(outcome, network));
}

/// The share buttons are drawn unscaled. Their places are in points from the window's centre.
Point facebookPlace()
{
    // A window of exactly 480 still counts as narrow and gets -81.
    return {windowSize().width > kNarrowWidth ? -125.0f : -81.0f, -70};
}

Point twitterPlace()
{
    // Keeps a fixed step from the Facebook button, so the two move together: (-180, -92) in a wide
    // window and (-136, -92) in a narrow one.
    return facebookPlace() - Point{55, 22};
}

MenuItemPtr makeShareButton(std::string_view image, Point offset, const Outcome& outcome, SocialNetwork network)
{
    // The outcome is captured by value, since the tap comes long after the constructor's reference
    // may have ended.
    MenuItemPtr button = makeButton(image, image, [outcome, network] { share(outcome, network); });
    button->place({.at = resolution().centre() + offset, .scale = 1});
    return button;
}

} // namespace

EndScreen::EndScreen(const Outcome& outcome)
{
    // Worked out before the result is drawn, because the margin's size depends on whether the
    // Twitter button will stand beside it.
    const bool sharing = outcome.isWorthSharing() && DVHelper::sharedHelper().isSocialAvailable();
    if (outcome.mode == kModeDuvIrezUzud)
        displayASSEndScreen();
    else
        displayWDEndScreen(outcome, sharing);
    // Without the share buttons there is no continue button either, so the timer is the way on to
    // the score card.
    if (!sharing) {
        leadOnShortly();
        return;
    }
    addFBMenu(outcome);
    addTwitterMenu(outcome);
    addDVCharacter();
    addContinueButton();
}

// This form has no `Outcome`, so it shows neither a margin nor share buttons and moves on by the
// timer.
EndScreen::EndScreen(ChaseResult result, bool byMercy)
{
    addResult(resultImage(result, byMercy));
    leadOnShortly();
}

void EndScreen::addResult(std::string_view image)
{
    addChild(makePicture(image), {.at = resolution().MATCH_CONTROLLER_MATCH_END});
}

void EndScreen::displayASSEndScreen()
{
    logInfo("game over");
    addResult(Resolution::GAME_OVER_ASSET);
}

void EndScreen::displayWDEndScreen(const Outcome& outcome, bool sharing)
{
    const Resolution& r = resolution();
    // The full-screen picture needs all three conditions. A World Cup final that is lost or tied
    // gets the same picture as any other match.
    if (outcome.mode == kModeWorldCup && outcome.isFinal && outcome.result() == ChaseResult::won)
        addChild(makeBackground(r.WORLDCUP_YOU_WON_SCREEN));
    else
        addResult(resultImage(outcome.result()));

    const std::string margin = outcome.margin();
    // With sharing in a window 480 wide, the margin is fitted into 122 points. In a window 568
    // wide, or without the buttons, it keeps the full font size.
    const bool besideButton = sharing && windowSize().width <= kNarrowWidth;
    const float fontSize = besideButton ? fontSizeToFit(margin, r.FONT_SIZE_2, kRoomBesideButton) : r.FONT_SIZE_2;
    addChild(makeShadowedLabel(margin, fontSize), {.at = r.centre() - Point{0, r.WINLOSETEXT_Y_OFFSET}});
}

void EndScreen::addDVCharacter()
{
    addChild(create<Sprite>("twitter_facebook_character.png"), {.at = resolution().DV_CHARACTER_POSITION});
}

void EndScreen::addFBMenu(const Outcome& outcome)
{
    addChild(makeMenu({makeShareButton("facebook-button.png", facebookPlace(), outcome, SocialNetwork::facebook)}));
}

void EndScreen::addTwitterMenu(const Outcome& outcome)
{
    addChild(makeMenu({makeShareButton("twitter-button.png", twitterPlace(), outcome, SocialNetwork::twitter)}));
}

void EndScreen::addContinueButton()
{
    const Resolution& r = resolution();
    const auto button = create<MenuItemSprite>(r.CONTINUE_BUTTON, r.CONTINUE_BUTTON_PRESSED, showScorecard);
    addChild(makeMenu({button}), {.at = r.CONT_BUTTON_POSITION, .scale = r.ASSETS_SCALE_FACTOR});
}

void EndScreen::leadOnShortly()
{
    performSelectorAfterDelay(showScorecard, kResultSeconds);
}

} // namespace doraven
