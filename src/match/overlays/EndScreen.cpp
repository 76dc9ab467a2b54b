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

const char* resultImage(ChaseResult result, bool byMercy = false)
{
    switch (result) {
    case ChaseResult::won:
        return byMercy ? "iphone_mercy_win.png" : Resolution::WIN_ASSET;
    case ChaseResult::lost:
        return byMercy ? "iphone_mercy_loss.png" : Resolution::LOST_ASSET;
    case ChaseResult::tied:
        return Resolution::TIE_ASSET;
    default:
        return Resolution::GAME_OVER_ASSET;
    }
}

void showScorecard()
{
    GameState::sharedGameState().currentGamePlay->ShowScorecard();
}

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

/// The share buttons are drawn unscaled, `offset` points from the window's centre.
MenuItemPtr makeShareButton(std::string_view image, Point offset, const Outcome& outcome, SocialNetwork network)
{
    const MenuItemPtr button = makeTintedButton(image, [outcome, network] { share(outcome, network); });
    button->place({.at = resolution().centre() + offset, .scale = 1});
    return button;
}

} // namespace

EndScreen::EndScreen(const Outcome& outcome)
{
    const Resolution& r = resolution();
    if (outcome.mode == kModeWorldCup && outcome.isFinal && outcome.result() == ChaseResult::won)
        addChild(makeBackground(r.WORLDCUP_YOU_WON_SCREEN));
    else
        addResult(resultImage(outcome.result()));

    if (const std::string margin = outcome.margin(); !margin.empty()) {
        const Point below = r.centre() - Point{0, r.WINLOSETEXT_Y_OFFSET};
        addChild(makePicture("result_margin.png"), {.at = below});
        addChild(makeShadowedLabel(margin, r.FONT_SIZE_2), {.at = below});
    }

    if (outcome.isWorthSharing() && DVHelper::sharedHelper().isSocialAvailable())
        addSharing(outcome);
    else
        leadOnShortly();
}

EndScreen::EndScreen(ChaseResult result, bool byMercy)
{
    addResult(resultImage(result, byMercy));
    leadOnShortly();
}

void EndScreen::addResult(std::string_view image)
{
    addChild(makePicture(image), {.at = resolution().MATCH_CONTROLLER_MATCH_END});
}

void EndScreen::addSharing(const Outcome& outcome)
{
    const Resolution& r = resolution();
    const bool isWide = windowSize().width > 480;
    addChild(makeMenu({
        makeShareButton("facebook-button.png", {isWide ? -125.0f : -81.0f, -70}, outcome, SocialNetwork::facebook),
        makeShareButton("twitter-button.png", {isWide ? -180.0f : -136.0f, -92}, outcome, SocialNetwork::twitter),
    }));
    addChild(create<Sprite>("twitter_facebook_character.png"), {.at = r.DV_CHARACTER_POSITION});

    const auto button = create<MenuItemSprite>(r.CONTINUE_BUTTON, r.CONTINUE_BUTTON_PRESSED, showScorecard);
    addChild(makeMenu({button}), {.at = r.CONT_BUTTON_POSITION, .scale = r.ASSETS_SCALE_FACTOR});
}

void EndScreen::leadOnShortly()
{
    performSelectorAfterDelay(showScorecard, kResultSeconds);
}

} // namespace doraven
