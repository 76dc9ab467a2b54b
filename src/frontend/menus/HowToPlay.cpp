#include "frontend/menus/HowToPlay.h"

#include "core/Text.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"

namespace doraven {
namespace {

constexpr const char* kPages[] = {Resolution::HOW_TO_PLAY1, Resolution::HOW_TO_PLAY2, Resolution::HOW_TO_PLAY3};
constexpr int kPageCount = std::size(kPages);

} // namespace

void HowToPlay::onEnter()
{
    const Resolution& r = resolution();
    pagePicture = addChild(makeBackground(kPages[0]), {.z = kZMenuBackground});
    pageLabel = addChild(makeLabel("", r.FONT_SIZE_2),
                         {.at = r.at(0.95f, 0.05f), .anchor = anchor::kBottomRight, .z = kZMenuFrame});
    showPage(1);
    addBackButton(*this, backPressed);
    registerWithTouchDispatcher({.kind = TouchRule::standard});
}

void HowToPlay::ccTouchesEnded(const Touch& /*touch*/)
{
    playClick();
    showPage(pageCounter % kPageCount + 1);
}

void HowToPlay::backPressed()
{
    clickThroughTo(menuStates().returnScreen);
}

void HowToPlay::showPage(int page)
{
    pageCounter = page;
    pagePicture->setImage(kPages[page - 1]);
    pageLabel->setText(FormattedString("%i/%i", page, kPageCount));
}

} // namespace doraven
