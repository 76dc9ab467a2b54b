/*
 * Builds the match scene step by step, changes it during play and takes it down. The animation
 * sheets load one step per call, and the last step goes straight on to assemble the scene: stadium
 * and field first, then the batsmen, the tap areas, the buttons and the HUD. The order matters,
 * because later steps use the nodes that earlier ones keep in members. The remaining methods
 * switch parts of the finished scene, such as the HUD, the blurred picture and the players'
 * colours, from the shared game state and the match manager.
 */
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

/// The pictures that would otherwise be decoded in the middle of a ball, in place of those of the way in.
void preloadInGameAssets(const Ground& ground)
{
    const Resolution& r = resolution();
    TextureCache& textures = TextureCache::sharedTextureCache();
    // Only the second end is listed, since `setupStadium` makes a sprite of the first one straight
    // afterwards.
    for (const char* image : {Resolution::STUMPS_BROKEN, Resolution::DUCK_ASSET, ground.ends[1]})
        textures.addImage(image);
    for (const char* image : {Resolution::LOADER, r.Iphone_Menu_Background})
        textures.removeTexture(image);
    textures.logContents();
}

/// The ground with nobody on it.
SpritePtr makeBlurredGround(const Ground& ground)
{
    Sprite stadium(ground.ends[0]);
    stadium.addChild(create<Sprite>(ground.pitch), {.at = resolution().PITCH_POSITION});
    return create<BlurredScreenShot>(stadium);
}

// Works on its own copy of the kit, so the side's colours in the game state stay unchanged. A
// player without a skin of his own keeps the kit's.
Kit withSkinOf(const Player& player, Kit kit)
{
    kit.skin = player.skin.value_or(kit.skin);
    return kit;
}

} // namespace

// Does one step per call, chosen by `loadStep`, which rises each time: 0 adds the first sheet, 1
// the second, and 2 finishes the job. The caller has to stop after that, because the last step
// takes the loader away and uses up `m_loader`.
void GamePlay::loadAnimAssets()
{
    const Resolution& r = resolution();
    SpriteFrameCache& frames = SpriteFrameCache::sharedSpriteFrameCache();
    logInfo("load anim assets called");
    switch (loadStep++) {
    case 0:
        logInfo("start sheet 1 loading");
        return frames.addSpriteFrames(r.BATSMAN_1_DATA, r.BATSMAN_1_ASSET);
    case 1:
        logInfo("sheet 1 loaded");
        return frames.addSpriteFrames(r.BATSMAN_2_DATA, r.BATSMAN_2_ASSET);
    default:
        logInfo("sheet 2 loaded");
        // A window 799 wide adds the third sheet here; one of 800 does without it.
        if (r.WINDOW_WIDTH < kTwoSheetWidth)
            frames.addSpriteFrames(r.BOWLFIELD_DATA, r.BOWLFIELD_ASSET);
        logInfo("sheet 3 loaded");
        m_game.loadAllAnimations();
        // Clears the member before the node is removed, so `m_loader` is not left holding a loader
        // that has gone.
        std::exchange(m_loader, nullptr)->removeFromParent();
        // Cancels a fade-out that is still running before the music starts; otherwise it would
        // work against the fade-in.
        restoreEffectsVolume();
        playBackgroundMusic();
        setupGameplayScene();
    }
}

// Needs the sheets and animations to be loaded. `setupStadium` must come first because it makes
// `fieldLayer`, and `setTapButton` must run before the marker is reset.
void GamePlay::setupGameplayScene()
{
    logInfo("setupGameplayScene called");
    setupStadium();
    fieldLayer->setupBatsman();
    // A plain pointer that does not keep the batsman alive, so `clearGameplayScene` sets it to
    // null when it lets go of the field.
    m_game.currentBatsman = fieldLayer->batsman.get();
    logInfo("setupBatsman called");
    setTapButton();
    fieldLayer->setupBatsmanShadow();
    logInfo("setupBatsmanShadow called");
    fieldLayer->setupTheOthers();
    m_runsPictures = addChild(create<Node>(), {.z = kZPopUp});
    m_popUps = addChild(create<Node>(), {.z = kZPopUp});
    setupInGamePauseButton();
    // The marker starts as a tap's reset leaves it, in the picture of the hints if there are to be any.
    tapMarker->resetTapButtonImage(showsHint());
    addBlurredBg();
    startGameLoop();

    manager.displayHUD();
    addChild(manager.hud, {.z = kZHud});
    // Must follow both the pause buttons and the HUD: without a HUD the call returns early, and
    // with one it uses the buttons and the indicator. During the match introduction everything
    // starts hidden.
    setHudVisible(gameState != GamePlayState::matchIntroS);
    changeBatsmanColor();
    setKeypadEnabled(true);
    logInfo("game started");
}

// Removing the children does not release those that members still hold, so the field, ball and
// score card are reset as well. The blurred picture is kept, now without a parent, for the next
// `setupStadium` to use again.
void GamePlay::clearGameplayScene()
{
    stopAllActions();
    removeAllChildren();
    m_delivery = {};
    ball.reset();
    fieldLayer.reset();
    scoreCard.reset();
    m_game.currentBatsman = nullptr;
    m_game.scoreCardShown = false;
}

void GamePlay::setupStadium()
{
    const Ground ground = groundFor(m_game.gameMode);
    preloadInGameAssets(ground);
    stadium = addChild(create<Sprite>(ground.ends[0]), {.at = resolution().centre(), .z = kZStadium});
    fieldLayer = addChild(create<Field>(ground), {.z = kZField});
    logInfo("HUD displayed");
    // Taken only when none is held, so building the scene again does not draw the ground a second
    // time.
    if (!blurredBackground)
        blurredBackground = makeBlurredGround(ground);
}

void GamePlay::setTapButton()
{
    addChild(makeTapButtons(), {.z = m_game.gameMode == kModeAcademy ? kZAcademyTapAreas : kZTapAreas});
    tapMarker = addChild(create<TapMarker>(), {.z = kZTapMarker});
    logInfo("setTapButton called");
}

void GamePlay::changeStadium()
{
    // The view changes with each over: `ends[0]` after 0 overs, `ends[1]` after 1, and `ends[0]`
    // again after 2.
    stadium->setImage(groundFor(m_game.gameMode).ends[manager.oversDone % 2 == 0 ? 0 : 1]);
}

void GamePlay::setupInGamePauseButton()
{
    const Resolution& r = resolution();
    pauseButtonLeft = makeHudPanel(r.HUD_ASSET_LEFT);
    pauseButtonLeft->place({.at = r.HUD_LEFT_POSITION, .anchor = anchor::kTopLeft});
    // The left panel takes no taps at first. `enablePauseButtons(true)` turns it on together with
    // the right one.
    pauseButtonLeft->setEnabled(false);
    pauseButtonRight = makeHudPanel(r.HUD_ASSET_RIGHT);
    pauseButtonRight->place({.at = r.HUD_RIGHT_POSITION, .anchor = anchor::kTopRight});
    addChild(makeMenu({pauseButtonLeft, pauseButtonRight}), {.z = kZPauseButtons});

    m_powerOverIndicator = makePicture("iPad_PowerOver_indicator.png");
    // With a panel 100 wide and an indicator 40 high the offset is (110, 20). Both are anchored at
    // their top right corner, so the indicator ends a tenth of the panel's width to the left of
    // the panel.
    const Point offset{1.1f * pauseButtonRight->boundingBox().width, m_powerOverIndicator->boundingBox().height / 2};
    addChild(m_powerOverIndicator,
             {.at = r.HUD_RIGHT_POSITION - offset, .anchor = anchor::kTopRight, .z = kZPowerOverIndicator});
    m_powerOverIndicator->setVisible(false);
}

// One image serves for both states, so a pressed panel looks no different. The callback holds
// `this`, so the panel must not be tapped after the scene has gone.
std::shared_ptr<MenuItemSprite> GamePlay::makeHudPanel(std::string_view image)
{
    return makeButton(image, image, [this] { pauseMenu(); });
}

void GamePlay::enablePauseButtons(bool enabled)
{
    pauseButtonLeft->setEnabled(enabled);
    pauseButtonRight->setEnabled(enabled);
}

// Records the wish even when there is no HUD yet, because `powerOverIndicator` reads it. Hiding
// takes the indicator along, but showing does not bring it back; that needs another call of
// `powerOverIndicator`.
void GamePlay::setHudVisible(bool visible)
{
    m_hudVisible = visible;
    if (!manager.hud)
        return;
    manager.hud->setVisible(visible);
    pauseButtonLeft->setVisible(visible);
    pauseButtonRight->setVisible(visible);
    if (!visible)
        m_powerOverIndicator->setVisible(false);
}

void GamePlay::powerOverIndicator()
{
    // Reads the setting afresh, so the game state follows it whenever the indicator is updated,
    // even while the HUD is hidden.
    m_game.isPowerOverOn = settings().getBool(setting::kIsPowerOverOn);
    m_powerOverIndicator->setVisible(m_game.isPowerOverOn && m_hudVisible);
}

void GamePlay::addBlurredBg()
{
    logInfo("addBlurredBg called");
    // A picture that already has a parent must not be added twice. The batsman and the stumps are
    // then left as they are.
    if (!blurredBackground || blurredBackground->parent())
        return;
    addChild(blurredBackground, {.at = resolution().centre(), .z = kZBlurredBackground});
    if (fieldLayer)
        fieldLayer->hideBatsmanAndStumps();
}

// The member still holds the picture afterwards, so `addBlurredBg` can put it back. The batsman
// and the stumps are shown even if no picture was up.
void GamePlay::removeBlurredBg()
{
    logInfo("removeBlurredBg() called");
    if (isBlurredBgShown())
        blurredBackground->removeFromParent();
    if (fieldLayer)
        fieldLayer->showBatsmanAndStumps();
}

bool GamePlay::isBlurredBgShown() const
{
    return blurredBackground && blurredBackground->parent();
}

void GamePlay::setBlurredBgZOrder(int z)
{
    if (blurredBackground)
        blurredBackground->setZOrder(z);
}

// Stores the hand in the game state, where the touch handling uses it to turn the tapped side into
// a shot direction. It has to be called again when the striker changes, or taps would be read for
// the wrong hand.
void GamePlay::changeBatsmanBowlingHand()
{
    m_game.batHand = m_game.gameMode == kModeAcademy ? manager.batHand : manager.striker().batHand;
    fieldLayer->setupBatsmanBowlingHand(m_game.batHand, manager.bowler->bowlHand);
}

// Both batsmen wear the batting side's kit, each with his own skin, so this depends on who is
// striker at the moment of the call.
void GamePlay::changeBatsmanColor()
{
    fieldLayer->batsman->colorBatsman(withSkinOf(manager.striker(), m_game.battingKitColours));
    fieldLayer->nonStriker->colorNonStriker(withSkinOf(manager.getNonStriker(), m_game.battingKitColours));
}

void GamePlay::changeBowlerColor()
{
    fieldLayer->bowler->colorBowler(withSkinOf(*manager.bowler, m_game.bowlingKitColours));
}

// The spinner is added to the scene and not to the cover. Its layer, 2500 against 786, keeps it
// visible on top.
void GamePlay::delayScreen()
{
    enablePauseButtons(false);
    Node& cover = *addChild(create<Node>(), {.z = kZExitScreen});
    addMenuBackground(cover);
    addMenuTitle(cover, Resolution::IPhone_DV_Title);
    showActivityIndicator();
}

void GamePlay::showActivityIndicator()
{
    addChild(makeSpinner(), {.at = resolution().centre(), .z = kZActivityIndicator});
}

} // namespace doraven
