#include "frontend/menus/PlayMenuLayer.h"

#include "core/DVHelper.h"
#include "core/Documents.h"
#include "core/FlurryHelper.h"
#include "core/GameState.h"
#include "core/Notifications.h"
#include "engine/platform/Activity.h"
#include "engine/platform/Audio.h"
#include "frontend/promotions/PromoTiles.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"

#include <utility>

namespace doraven {
namespace {

constexpr int kZCoach = 11;
constexpr int kZButton = 15;
constexpr int kZSpinner = 250;

void statisticsPressed()
{
    clickThroughTo(kScreenStatistics);
}

void infoPressed()
{
    clickThroughTo(kScreenInfo);
}

void tobinAcademyPressed()
{
    playClick();
    menuStates().returnScreen = kScreenPlayMenu;
    goToScreen(kScreenAMModeSelect);
}

/// Stands opposite the coach.
SpritePtr makeBatsman()
{
    auto batsman = makePicture("PlayMenu/batsman.png");
    batsman->setAnchorPoint(anchor::kBottomRight);
    batsman->setPosition(resolution().at(1, 0));
    return batsman;
}

} // namespace

void PlayMenuLayer::setNextLayer(int /*tag*/)
{
    clickThroughTo(kScreenModeSelection);
}

void PlayMenuLayer::onEnter()
{
    addLayerAssets();
    observe(notification::kDataUpdateComplete, [this] { dataUpdateComplete(); });
    observe(notification::kDataUpdateFail, [this] { dataUpdateFailed(); });
}

void PlayMenuLayer::addLayerAssets()
{
    Audio::sharedAudio().stopBackgroundMusic();
    addMenuBackground(*this);
    addMenuTitle(*this, Resolution::IPhone_DV_Title);
    addMenuSubtitle(*this, "MAKE EVERY BALL COUNT!", 0.495f);
    addChild(makeBatsman(), {.z = kZCoach});
    addButtons();
}

void PlayMenuLayer::keyBackClicked()
{
    GameState::sharedGameState().saveProgress();
    quitAlertDialog("QUIT", "Are you sure you want to quit?", "OK", "Cancel");
}

void PlayMenuLayer::addButtons()
{
    const Resolution& r = resolution();

    auto coach = makeButton("tobin_main.png", "tobin_main_pressed.png", tobinAcademyPressed);
    coach->setAnchorPoint(anchor::kBottomLeft);

    playB = makeButton(r.IPhone_Play_Button, r.IPhone_Play_Button_Pressed, [this] { setNextLayer(kNoTag); });
    playB->setPosition(r.at(r.GAME_MENU_PLAY_X_OFFSET, r.GAME_MENU_PLAY_Y_OFFSET));

    cancelB = makeButton(r.IPhone_Cancel_Button, r.IPhone_Cancel_Button_Pressed, [this] { cancelButtonPressed(); });
    cancelB->setPosition(playB->position());
    cancelB->setVisible(false);

    auto update = makeButton(r.IPhone_Update_Button, r.IPhone_Update_Button_Pressed, [this] { updateTeams(); });
    update->place({.at = r.at(1, 0), .anchor = Point{0.95f, 0}});

    auto statistics = makeButton(r.IPhone_Stats_Button, r.IPhone_Stats_Button_Pressed, statisticsPressed);
    statistics->setAnchorPoint(anchor::kBottomLeft);

    auto info = makeButton(r.IPhone_Info_Button, r.IPhone_Info_Button_pressed, infoPressed);
    info->setPosition(r.at(r.GAME_MENU_INFO_B_X_OFFSET, r.GAME_MENU_INFO_B_Y_OFFSET));

    // The statistics button stands in front of the coach, and the menu that is added last hears a finger first.
    addChild(makeMenu({coach}), {.z = kZCoach});
    addChild(makeMenu({playB, cancelB, statistics, update, info}), {.z = kZButton});
    m_otherButtons = {coach, statistics, update, info};
}

void PlayMenuLayer::updateTeams()
{
    FlurryHelper::sharedHelper().logFlurryEvent("Menu - update teams");
    playClick();
    showUpdateRunning(true);
    PromoTiles::sharedTiles().startDownloadingPromoTilesData();
    m_update.emplace().updateTeamsData();
}

void PlayMenuLayer::cancelButtonPressed()
{
    playClick();
    resetUIAfterUpdate();
}

void PlayMenuLayer::dataUpdateComplete()
{
    if (m_update && m_update->isInstalled()) {
        const std::string& date = GameState::sharedGameState().lastTeamUpdateDate;
        showMessageBox("Teams successfully updated.\nLatest version: " + date, "Success");
    }
    resetUIAfterUpdate();
}

void PlayMenuLayer::dataUpdateFailed()
{
    const bool refused = m_update && m_update->isRefused();
    resetUIAfterUpdate();
    if (refused)
        showMessageBox("Teams could not be updated: the new team data cannot be used by this version of the game.",
                       kErrorTitle);
    else
        showMessageBox("Teams could not be updated due to connectivity error.", "Connection Error");
}

void PlayMenuLayer::resetUIAfterUpdate()
{
    m_update.reset();
    showUpdateRunning(false);
}

void PlayMenuLayer::showUpdateRunning(bool running)
{
    playB->setVisible(!running);
    cancelB->setVisible(running);
    for (const MenuItemPtr& button : m_otherButtons)
        button->setEnabled(!running);

    if (const NodePtr spinner = std::exchange(m_spinner, nullptr))
        spinner->removeFromParent();
    const Resolution& r = resolution();
    if (running)
        m_spinner = addChild(makeSpinner(), {.at = r.centre() + Point{0, r.scaled(36)}, .z = kZSpinner});
}

} // namespace doraven
