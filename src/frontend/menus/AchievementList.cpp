#include "frontend/menus/AchievementList.h"

#include "core/GameState.h"
#include "core/Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Audio.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"

#include <algorithm>
#include <cmath>

namespace doraven {
namespace {

/// Heights in the design: the first row's, the step down to the next, and the last row's at the end of the list.
constexpr float kFirstRowY = 250;
constexpr float kRowStep = 60;
constexpr float kLastRowY = 42;

constexpr size_t kLongestTitle = 30;
constexpr Colour kDescriptionColour{204, 204, 204};

/// A fling carries the list as far as this many more moves of the finger would have.
constexpr float kMovesOfAFling = 10;
constexpr float kSpeedWithoutMoves = 500;
constexpr float kFlingSeconds = 0.1f;

float largestOffset()
{
    return resolution().scaled(kRowStep * (kAchievementCount - 1) - kFirstRowY + kLastRowY);
}

std::string shortened(const std::string& title)
{
    return title.size() > kLongestTitle ? title.substr(0, kLongestTitle) + "..." : title;
}

} // namespace

void AchievementList::addAssets()
{
    const Resolution& r = resolution();
    auto background = addChild(makePicture(r.ACHIEVEMENT_BACKGROUND), {.at = r.centre()});
    background->setScaleX(r.ASSETS_SCALE_FACTOR_X_TEMP);
    addBackButton(*this, backButtonPressed);

    m_list = addChild(create<Layer>());
    m_list->addChild(makeShadowedLabel("ACHIEVEMENTS", r.FONT_SIZE_2),
                     {.at = r.at(0.5f, 0.98f), .anchor = anchor::kTop});
    const GameState& state = GameState::sharedGameState();
    for (int index = 0; index < kAchievementCount; ++index)
        addRow(index, state.achievementData[index], state.achievementFlags[index]);

    registerWithTouchDispatcher({});
}

void AchievementList::addRow(int index, const Achievement& achievement, bool earned)
{
    const Resolution& r = resolution();
    const float y = kFirstRowY - kRowStep * static_cast<float>(index);
    const auto makeText = [&](const std::string& text, float size, float height) {
        const Size box = Size{260, height} * r.SCALE_FACTOR;
        return create<Label>(text, TextStyle{r.FONT_TTF, r.scaled(size), box, TextAlign::left, VerticalAlign::centre});
    };

    m_list->addChild(makePicture(r.ACHIEVEMENT_TRAY), {.at = r.design(240, y)});
    m_list->addChild(makePicture(earned ? r.EARNED_ASSET : r.DISABLED_ASSET), {.at = r.design(105, y + 1)});
    m_list->addChild(makeText(shortened(achievement.title), 15.5f, 18), {.at = r.design(265, y + 14)});
    m_list
        ->addChild(makeText(achievement.description, 10, 30), {.at = r.design(265, y - 25), .anchor = anchor::kBottom})
        ->setColour(kDescriptionColour);
}

bool AchievementList::ccTouchBegan(const Touch& touch)
{
    if (m_drag)
        return false;
    m_drag = Drag{.startY = touch.location.y, .lastY = touch.location.y};
    return true;
}

void AchievementList::ccTouchMoved(const Touch& touch)
{
    const float offset = m_offset + touch.location.y - m_drag->lastY;
    if (offset < 0 || offset > largestOffset())
        return;
    m_offset = offset;
    m_list->stopAllActions();
    m_list->setPosition({0, m_offset});
    m_drag->lastY = touch.location.y;
    ++m_drag->moveCount;
}

void AchievementList::ccTouchEnded(const Touch& touch)
{
    if (touch.location.y != m_drag->startY)
        fling(*m_drag, touch.location.y);
    playEffect(sound::kWhoosh);
    m_drag.reset();
}

void AchievementList::ccTouchCancelled(const Touch& /*touch*/)
{
    m_drag.reset();
}

void AchievementList::fling(const Drag& drag, float endY)
{
    const float way = endY - drag.startY;
    const float speed = drag.moveCount > 0 ? std::trunc(way) / static_cast<float>(drag.moveCount)
                                           : std::copysign(kSpeedWithoutMoves, way);
    m_offset = std::clamp(m_offset + std::trunc(speed * kMovesOfAFling), 0.0f, largestOffset());
    m_list->stopAllActions();
    m_list->runAction(act::moveTo(kFlingSeconds, {0, m_offset}));
}

void AchievementList::backButtonPressed()
{
    clickThroughTo(kScreenStatistics);
}

} // namespace doraven
