#include "frontend/menus/DVInfoScreen.h"

#include "core/DVHelper.h"
#include "core/FlurryHelper.h"
#include "core/GameState.h"
#include "core/WebAddresses.h"
#include "frontend/startup/Upgrade.h"
#include "layout/ModifiedMenuItemLabel.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "layout/Stroke.h"

namespace doraven {
namespace {

void openPage(const std::string& url, const char* event)
{
    playClick();
    DVHelper::sharedHelper().openURL(url);
    FlurryHelper::sharedHelper().logFlurryEvent(event);
}

void feedbackPressed()
{
    openPage(WebAddresses::sharedAddresses().supportPage, "Menu - info - feedback clicked");
}

void facebookPressed()
{
    openPage(WebAddresses::sharedAddresses().facebookPage, "Menu - info - Facebook clicked");
}

void twitterPressed()
{
    openPage(WebAddresses::sharedAddresses().twitterPage, "Menu - info - Twitter clicked");
}

void quorrinPressed()
{
    openPage(WebAddresses::sharedAddresses().gamesPage, "Menu - info - Quorrin clicked");
}

/// The buttons answer with a click of their own, and a link clicks again as it opens its page.
MenuItem::Callback clickThen(void (*handler)())
{
    return [handler] {
        playClick();
        handler();
    };
}

MenuItemPtr makeTextButton(std::string_view text, float height, MenuItem::Callback callback)
{
    auto label = makeLabel(text, resolution().FONT_SIZE_2);
    addStrokePlusDropshadow(*label);
    auto button = create<ModifiedMenuItemLabel>(label, std::move(callback));
    button->setColorSelected(kPressedTint);
    button->place({.at = windowSize().at(0.5f, height), .scale = resolution().ASSETS_SCALE_FACTOR});
    return button;
}

MenuItemPtr makeIconButton(std::string_view image, float x, MenuItem::Callback callback)
{
    auto button = makeTintedButton(image, std::move(callback));
    button->setPosition(windowSize().at(x, 0.15f));
    return button;
}

} // namespace

void DVInfoScreen::addAssets()
{
    addChild(makeBackground(Resolution::INFO_BACKGROUND_DARKSCREEN), {.z = kZMenuBackground});
    addMenuTitle(*this, Resolution::IPhone_DV_Title);
    addButtons();
    addVersions();
    addBackButton(*this, backButtonPressed);
}

void DVInfoScreen::backButtonPressed()
{
    clickThroughTo(kScreenPlayMenu);
}

void DVInfoScreen::addButtons()
{
    const std::vector<MenuItemPtr> buttons{
        makeTextButton("CREDITS", 0.6f, leadTo(kScreenCredits)),
        makeTextButton("DISCLAIMER", 0.5f, leadTo(kScreenDisclaimer)),
        makeTextButton("FEEDBACK", 0.4f, clickThen(feedbackPressed)),
        makeIconButton(Resolution::FACEBOOK_ICON, 0.31f, clickThen(facebookPressed)),
        makeIconButton(Resolution::TWITTER_ICON, 0.51f, clickThen(twitterPressed)),
        makeIconButton(Resolution::QUORRIN_ICON, 0.71f, clickThen(quorrinPressed)),
    };
    addChild(makeMenu(buttons), {.z = kZMenuFrame});
}

void DVInfoScreen::addVersions()
{
    const Resolution& r = resolution();
    const float size = r.FONT_SIZE_2 * 0.65f;
    addChild(makeShadowedLabel("Teams last updated: " + GameState::sharedGameState().lastTeamUpdateDate, size),
             {.at = r.GAME_MENU_VER_LABEL, .z = kZMenuFrame});
    addChild(makeShadowedLabel(versionText(), size), {.at = windowSize().at(0.9f, 0.1f), .z = kZMenuFrame});
}

} // namespace doraven
