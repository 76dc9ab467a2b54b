#include "frontend/menus/PlayMenuLayer.h"

#include "core/DVHelper.h"
#include "core/Documents.h"
#include "core/FlurryHelper.h"
#include "core/GameState.h"
#include "core/Notifications.h"
#include "engine/platform/Activity.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Entropy.h"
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
constexpr int kSpinnerTurns = 100;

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

void reportFailedUpdate(TeamDataUpdate::Outcome outcome)
{
    switch (outcome) {
    case TeamDataUpdate::Outcome::refused:
        showMessageBox("Teams could not be updated: the new team data cannot be used by this version of the game.",
                       kErrorTitle);
        break;
    case TeamDataUpdate::Outcome::unsaved:
        // "Success", as if the new squads were in place, would report a failure as a success; and the connection,
        // which brought the data whole, is not to blame.
        showMessageBox("Teams could not be updated: the new team data could not be saved on this device.", kErrorTitle);
        break;
    default:
        showMessageBox("Teams could not be updated due to connectivity error.", "Connection Error");
    }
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
    m_update.emplace([this] { cancelButtonPressed(); }).updateTeamsData();
    // Also offline, where the refresh fails on its own.
    PromoTiles& promotions = PromoTiles::sharedTiles();
    promotions.promoTimestamp = wallClock();
    promotions.startDownloadingPromoTilesData();
}

void PlayMenuLayer::cancelButtonPressed()
{
    resetUIAfterUpdate();
    playClick();
}

void PlayMenuLayer::dataUpdateComplete()
{
    if (m_update && m_update->outcome() == TeamDataUpdate::Outcome::installed) {
        const std::string& date = GameState::sharedGameState().lastTeamUpdateDate;
        showMessageBox("Teams successfully updated.\nLatest version: " + date, "Success");
    }
    resetUIAfterUpdate();
}

void PlayMenuLayer::dataUpdateFailed()
{
    using Outcome = TeamDataUpdate::Outcome;
    const Outcome outcome = m_update ? m_update->outcome() : Outcome::failed;
    // The more-games list or an icon of another download failed: the update goes on to its own end. Were it
    // cancelled, the new teams that it may have downloaded would never be installed.
    if (outcome == Outcome::running)
        return;
    resetUIAfterUpdate();
    reportFailedUpdate(outcome);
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
        m_spinner = addChild(makeSpinner(kSpinnerTurns), {.at = r.centre() + Point{0, r.scaled(36)}, .z = kZSpinner});
}

} // namespace doraven
