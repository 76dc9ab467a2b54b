#include "match/scene/GamePlay.h"

#include "core/GameState.h"
#include "core/SettingKeys.h"
#include "engine/data/Settings.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Menu.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "match/rigs/Ball.h"
#include "match/scene/BlurredScreenShot.h"
#include "match/scene/Field.h"
#include "match/scene/Ground.h"
#include "match/scene/MatchLayers.h"
#include "match/scene/TapMarker.h"
#include "match/scoring/DVHUD.h"
#include "match/scoring/TManager.h"

#include <utility>

namespace doraven {
namespace {

/// Layouts from this width on have every frame in their first two sheets.
constexpr float kTwoSheetWidth = 800;

/// The pictures that would otherwise be decoded in the middle of a ball.
void preloadInGameAssets(const Ground& ground)
{
    for (const char* image : {Resolution::STUMPS_BROKEN, Resolution::DUCK_ASSET, ground.ends[1]})
        TextureCache::sharedTextureCache().addImage(image);
}

/// The ground with nobody on it.
SpritePtr makeBlurredGround(const Ground& ground)
{
    Sprite stadium(ground.ends[0]);
    stadium.addChild(create<Sprite>(ground.pitch), {.at = resolution().PITCH_POSITION});
    return create<BlurredScreenShot>(stadium);
}

Kit withSkinOf(const Player& player, Kit kit)
{
    kit.skin = player.skin.value_or(kit.skin);
    return kit;
}

} // namespace

void GamePlay::loadAnimAssets()
{
    const Resolution& r = resolution();
    SpriteFrameCache& frames = SpriteFrameCache::sharedSpriteFrameCache();
    switch (m_loadStep++) {
    case 0:
        return frames.addSpriteFrames(r.BATSMAN_1_DATA, r.BATSMAN_1_ASSET);
    case 1:
        return frames.addSpriteFrames(r.BATSMAN_2_DATA, r.BATSMAN_2_ASSET);
    default:
        if (r.WINDOW_WIDTH < kTwoSheetWidth)
            frames.addSpriteFrames(r.BOWLFIELD_DATA, r.BOWLFIELD_ASSET);
        m_game.loadAllAnimations();
        std::exchange(m_loader, nullptr)->removeFromParent();
        TextureCache::sharedTextureCache().removeTexture(r.LOADER);
        restoreEffectsVolume();
        playBackgroundMusic();
        setupGameplayScene();
    }
}

void GamePlay::setupGameplayScene()
{
    setupStadium();
    addChild(makeTapButtons(), {.z = matchZ::kTapAreas});
    m_tapMarker = addChild(create<TapMarker>(), {.z = matchZ::kTapMarker});
    m_popUps = addChild(create<Node>(), {.z = matchZ::kPopUp});
    setupInGamePauseButton();
    addBlurredBg();
    startGameLoop();

    m_manager.displayHUD();
    addChild(m_manager.hud, {.z = matchZ::kHud});
    setHudVisible(m_state != GamePlayState::matchIntroS);
    changeBatsmanColor();
    setKeypadEnabled(true);
    logInfo("game started");
}

void GamePlay::clearGameplayScene()
{
    stopAllActions();
    removeAllChildren();
    m_delivery = {};
    m_ball.reset();
    m_field.reset();
    m_scoreCard.reset();
    m_game.currentBatsman = nullptr;
    m_game.scoreCardShown = false;
}

void GamePlay::setupStadium()
{
    const Ground ground = groundFor(m_game.gameMode);
    preloadInGameAssets(ground);
    m_stadium = addChild(create<Sprite>(ground.ends[0]), {.at = resolution().centre(), .z = matchZ::kStadium});
    m_field = addChild(create<Field>(ground), {.z = matchZ::kField});
    m_game.currentBatsman = m_field->batsman.get();
    if (!m_blurredBackground)
        m_blurredBackground = makeBlurredGround(ground);
}

void GamePlay::changeStadium()
{
    m_stadium->setImage(groundFor(m_game.gameMode).ends[m_manager.oversDone % 2 == 0 ? 0 : 1]);
}

void GamePlay::setupInGamePauseButton()
{
    const Resolution& r = resolution();
    m_pauseButtonLeft = makeHudPanel(r.HUD_ASSET_LEFT);
    m_pauseButtonLeft->place({.at = r.HUD_LEFT_POSITION, .anchor = anchor::kTopLeft});
    m_pauseButtonRight = makeHudPanel(r.HUD_ASSET_RIGHT);
    m_pauseButtonRight->place({.at = r.HUD_RIGHT_POSITION, .anchor = anchor::kTopRight});
    addChild(makeMenu({m_pauseButtonLeft, m_pauseButtonRight}), {.z = matchZ::kPauseButtons});

    m_powerOverIndicator = makePicture("iPad_PowerOver_indicator.png");
    const Point offset{1.1f * m_pauseButtonRight->boundingBox().width, m_powerOverIndicator->boundingBox().height / 2};
    addChild(m_powerOverIndicator,
             {.at = r.HUD_RIGHT_POSITION - offset, .anchor = anchor::kTopRight, .z = matchZ::kPowerOverIndicator});
    m_powerOverIndicator->setVisible(false);
}

std::shared_ptr<MenuItemSprite> GamePlay::makeHudPanel(std::string_view image)
{
    return makeButton(image, image, [this] { pauseMenu(); });
}

void GamePlay::enablePauseButtons(bool enabled)
{
    m_pauseButtonLeft->setEnabled(enabled);
    m_pauseButtonRight->setEnabled(enabled);
}

void GamePlay::setHudVisible(bool visible)
{
    m_hudVisible = visible;
    if (!m_manager.hud)
        return;
    m_manager.hud->setVisible(visible);
    m_pauseButtonLeft->setVisible(visible);
    m_pauseButtonRight->setVisible(visible);
    if (!visible)
        m_powerOverIndicator->setVisible(false);
}

void GamePlay::powerOverIndicator()
{
    m_game.isPowerOverOn = settings().getBool(setting::kIsPowerOverOn);
    m_powerOverIndicator->setVisible(m_game.isPowerOverOn && m_hudVisible);
}

void GamePlay::addBlurredBg()
{
    if (!m_blurredBackground || m_blurredBackground->parent())
        return;
    addChild(m_blurredBackground, {.at = resolution().centre(), .z = matchZ::kBlurredBackground});
    if (m_field)
        m_field->setBatsmanAndStumpsVisible(false);
}

void GamePlay::removeBlurredBg()
{
    if (m_blurredBackground)
        m_blurredBackground->removeFromParent();
    if (m_field)
        m_field->setBatsmanAndStumpsVisible(true);
}

void GamePlay::setBlurredBgZOrder(int z)
{
    if (m_blurredBackground)
        m_blurredBackground->setZOrder(z);
}

void GamePlay::changeBatsmanBowlingHand()
{
    m_game.batHand = m_game.gameMode == kModeAcademy ? m_manager.batHand : m_manager.striker().batHand;
    m_field->setupBatsmanBowlingHand(m_game.batHand, m_manager.bowler->bowlHand);
}

void GamePlay::changeBatsmanColor()
{
    m_field->batsman->colorBatsman(withSkinOf(m_manager.striker(), m_game.battingKitColours));
    m_field->nonStriker->colorNonStriker(withSkinOf(m_manager.getNonStriker(), m_game.battingKitColours));
}

void GamePlay::changeBowlerColor()
{
    m_field->bowler->colorBowler(withSkinOf(*m_manager.bowler, m_game.bowlingKitColours));
}

void GamePlay::delayScreen()
{
    enablePauseButtons(false);
    Node& cover = *addChild(create<Node>(), {.z = matchZ::kExitScreen});
    addMenuBackground(cover);
    addMenuTitle(cover, Resolution::IPhone_DV_Title);
    addChild(makeSpinner(), {.at = resolution().centre(), .z = matchZ::kActivityIndicator});
}

} // namespace doraven
