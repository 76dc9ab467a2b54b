/*
 * Runs the music and effects of a match through the shared audio object. The music starts silent
 * and a named timer raises it; a fade-out lowers it in small steps while the effects follow its
 * level. The volumes live in the audio object alone, so either fade carries on from whatever level
 * it finds, and restoring the effects first cancels a running fade-out.
 */
#include "match/scene/GamePlay.h"

#include "core/GameState.h"
#include "core/Sounds.h"
#include "engine/platform/Audio.h"
#include "match/scene/Ground.h"

namespace doraven {
namespace {

constexpr std::string_view kFadeInTimer = "fadeInBackgroundSound";

} // namespace

void GamePlay::preloadSounds()
{
    using namespace sound;
    Audio::sharedAudio().preloadBackgroundMusic(kAmbience);
    for (const char* effect : {kWhoosh, kAppeal, kBigHit, kCheer, kCheerMusic, kHitPitch, kQuack, kClick, kStumps,
                               kThickEdge, kTextMessage, kFlamingBall, kDominated})
        Audio::sharedAudio().preloadEffect(effect);
}

void GamePlay::playBackgroundMusic()
{
    // Silenced before it starts, so that the fade-in begins from nothing. With the sound switched
    // off no fade-in follows, and the music runs on unheard.
    Audio::sharedAudio().setBackgroundMusicVolume(0);
    Audio::sharedAudio().playBackgroundMusic(sound::kAmbience, true);
    fadeInBackgroundSound();
}

void GamePlay::fadeInBackgroundSound()
{
    // From 0 to 1 takes 67 steps of 0.015, about 3.4 seconds.
    constexpr float kStepSeconds = 0.05f;
    constexpr float kStep = 0.015f;
    if (!m_game.isSound)
        return;
    const auto step = [this](float) {
        Audio& audio = Audio::sharedAudio();
        audio.setBackgroundMusicVolume(audio.backgroundMusicVolume() + kStep);
        if (audio.backgroundMusicVolume() >= 1)
            stopFadingIn();
    };
    timers().schedule(kFadeInTimer, step, kStepSeconds);
}

void GamePlay::stopFadingIn()
{
    timers().unschedule(kFadeInTimer);
}

/// Music that is heard fades slowly, with the effects brought to its level first.
void GamePlay::fadeOutSound()
{
    if (Audio::sharedAudio().backgroundMusicVolume() > 0) {
        // Left running, the fade-in timer would keep raising the volume that the fade-out lowers.
        stopFadingIn();
        m_game.fadeOutBackgroundMusic();
    }
    fastFadeOut();
}

// Takes one step per call, so a full fade needs many calls. With the music at 0.5, the effects are
// set to 0.5 and the music to 0.4995. Once the music is at 0, the call silences the effects.
void GamePlay::fastFadeOut()
{
    constexpr float kStep = 0.0005f;
    Audio& audio = Audio::sharedAudio();
    const float music = audio.backgroundMusicVolume();
    if (music > 0) {
        audio.setEffectsVolume(music);
        audio.setBackgroundMusicVolume(music - kStep);
        return;
    }
    stopFadingIn();
    audio.setEffectsVolume(0);
    logInfo("Sound effect and back ground music has been faded out ");
}

/// A fade that is still under way would take the volume down again, so it is cut short.
void GamePlay::restoreEffectsVolume()
{
    m_game.cancelFadeOut();
    if (m_pauseMenu)
        Audio::sharedAudio().setBackgroundMusicVolume(0);
    Audio::sharedAudio().setEffectsVolume(m_game.isSound ? 1 : 0);
}

void GamePlay::stopMatchSounds()
{
    Audio::sharedAudio().stopBackgroundMusic();
    Audio::sharedAudio().stopEffect(cheerSound(m_game.gameMode));
    // Comes after the stops, so that a cheer that had been faded down does not jump back to full
    // volume.
    restoreEffectsVolume();
}

// Results of 4 and more sound like a big hit, 1 to 3 like an edge, and 0 or less makes no sound.
void GamePlay::playSound() const
{
    if (m_delivery.lastBallRuns >= 4)
        playBigHit();
    else if (m_delivery.lastBallRuns > 0)
        playThickEdge();
}

void GamePlay::playThickEdge()
{
    playEffect(sound::kThickEdge);
}

void GamePlay::playBigHit()
{
    playEffect(sound::kBigHit);
}

void GamePlay::soundDuck()
{
    playEffect(sound::kQuack);
}

void GamePlay::playAppeal()
{
    playEffect(sound::kAppeal);
}

void GamePlay::playCheer()
{
    playEffect(cheerSound(m_game.gameMode));
}

} // namespace doraven
