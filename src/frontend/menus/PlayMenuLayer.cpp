#include "frontend/menus/PlayMenuLayer.h"

#include "core/DVHelper.h"
#include "core/GameState.h"
#include "engine/platform/Audio.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"

namespace doraven {
namespace {

constexpr int kCoachZ = 11;
constexpr int kButtonZ = 15;

void tobinAcademyPressed()
{
    playClick();
    menuStates().returnScreen = kScreenPlayMenu;
    goToScreen(kScreenAMModeSelect);
}

} // namespace

void PlayMenuLayer::onEnter()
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

    auto play = makeButton(r.IPhone_Play_Button, r.IPhone_Play_Button_Pressed, leadTo(kScreenModeSelection));
    play->setPosition(r.at(r.GAME_MENU_PLAY_X_OFFSET, r.GAME_MENU_PLAY_Y_OFFSET));

    auto statistics = makeButton(r.IPhone_Stats_Button, r.IPhone_Stats_Button_Pressed, leadTo(kScreenStatistics));
    statistics->setAnchorPoint(anchor::kBottomLeft);

    auto info = makeButton(r.IPhone_Info_Button, r.IPhone_Info_Button_pressed, leadTo(kScreenInfo));
    info->setPosition(r.at(r.GAME_MENU_INFO_B_X_OFFSET, r.GAME_MENU_INFO_B_Y_OFFSET));

    // The statistics button stands in front of the coach, and the menu that is added last hears a finger first.
    addChild(makeMenu({coach}), {.z = kCoachZ});
    addChild(makeMenu({play, statistics, info}), {.z = kButtonZ});
}

} // namespace doraven
