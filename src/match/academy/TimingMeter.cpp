/*
 * Draws the dial and its marker as two children of one node. The dial's visibility follows the on
 * flag directly, while the marker follows it only once `setOn`, `markWindow` or `showMarker` has
 * run.
 */
#include "match/academy/TimingMeter.h"

#include "layout/Resolution.h"
#include "layout/ScreenKit.h"

#include <array>

namespace doraven {
namespace {

/// In layout points from the middle of the dial, whose picture has its zones around these.
constexpr std::array<float, 9> kMarkerOffsets{-64, -50, -32, -14, 0, 14, 32, 50, 61};

} // namespace

TimingMeter::TimingMeter(bool on) : academyMeterOn(on)
{
    setPosition(resolution().ACADMEY_PRACO_MIDDLE);
    m_dial = addChild(create<Sprite>("timing_meter_dial.png"));
    m_dial->setVisible(on);
    pracoSprite = addChild(makePicture(Resolution::HUD_PRAC_BAR));
    pracoSprite->setVisible(false);
}

void TimingMeter::setOn(bool on)
{
    academyMeterOn = on;
    m_dial->setVisible(on);
    showMarker();
}

void TimingMeter::markWindow(int window)
{
    // `window` must be 0 to 8, as the index is not checked. Window 4 is the middle, at offset 0,
    // and window 0 lies furthest left, at -64 before scaling.
    const float offset = kMarkerOffsets[static_cast<size_t>(window)];
    pracoSprite->setPosition({offset * resolution().GAME_MENU_FIT_X_VALUE_TECHNIQUE, 0});
    showMarker();
}

void TimingMeter::showMarker()
{
    pracoSprite->setVisible(isOn());
}

} // namespace doraven
