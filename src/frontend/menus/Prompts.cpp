#include "frontend/menus/Prompts.h"

#include "core/DVHelper.h"
#include "core/DeviceInfo.h"
#include "core/GameState.h"
#include "core/PromptRecords.h"
#include "core/PurchaseManager.h"
#include "core/WebAddresses.h"
#include "engine/data/Settings.h"
#include "engine/platform/Audio.h"
#include "layout/CaptionedButton.h"
#include "layout/MenuStates.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"

namespace doraven {
namespace {

constexpr int kRewardInPowerOvers = 5;
constexpr int kRatingShowingsOnceRated = 3;
constexpr int kZPanel = 2;
constexpr float kTextSize = 15;
constexpr char kBatsmanPicture[] = "welcome_batsmen.png";

struct Bonus {
    const char* picture;
    const char* answer;
    PromptRecord record;
    void (DVHelper::*openPage)();
};

/// By `kBonusLayerType`.
constexpr Bonus kBonuses[] = {
    {"facebook_like.png", "LIKE", kLikePrompt, &DVHelper::openFacebookURL},
    {"twitter_follow.png", "FOLLOW", kFollowPrompt, &DVHelper::openTwitterURL},
};

void noteShowing(const PromptRecord& record)
{
    settings().setInt(record.showingsKey, settings().getInt(record.showingsKey) + 1);
    settings().setInt(setting::kLastScreenShown, record.mark);
}

void payReward(const PromptRecord& record)
{
    settings().setBool(record.rewardTakenKey, true);
    PurchaseManager::sharedHelper().addPowerOvers(kRewardInPowerOvers, PurchaseManager::Shortfall::kept);
}

void leavePrompt()
{
    clickThroughTo(menuStates().returnScreen);
}

void notNowPressed()
{
    leavePrompt();
}

std::string storePage()
{
    if (GameState::sharedGameState().isAmazonStore)
        return "amzn://apps/android?asin=" + WebAddresses::sharedAddresses().amazonStoreId;
    return kPlayStorePage;
}

void rateItPressed()
{
    settings().setInt(kRatingPrompt.showingsKey, kRatingShowingsOnceRated);
    payReward(kRatingPrompt);
    DVHelper::sharedHelper().openURL(storePage());
    leavePrompt();
}

/// `textSize` is for a window 480 points wide.
float sizeOnThisWindow(float textSize)
{
    return windowSize().width * textSize / 480;
}

MenuItemPtr makeAnswer(std::string_view text, float textSize, MenuItem::Callback callback)
{
    return makeCaptionedButton(kLargeBlackButton, text, sizeOnThisWindow(textSize), std::move(callback));
}

} // namespace

void PromptLayer::addFrame()
{
    Audio::sharedAudio().stopBackgroundMusic();
    addMenuBackground(*this);
    panel = addChild(makePicture("menu_back.png"), {.at = windowSize().centre(), .z = kZPanel});
    addMenuTitle(*this, Resolution::IPhone_DV_Title);
}

void DVRatingLayer::addLayerAssets()
{
    addFrame();
    addChild(makePicture(kBatsmanPicture), {.at = windowSize().at(0.4f, 0.5f), .anchor = anchor::kRight, .z = kZPanel});
    addPlea();
    addAnswers();
    noteShowing(kRatingPrompt);
}

void DVRatingLayer::addPlea()
{
    const Size size = panel->contentSize();
    const auto addText = [&](std::string_view text, float height) {
        panel->addChild(makeLabel(text, sizeOnThisWindow(kTextSize), {}, TextAlign::left),
                        {.at = size.at(0.422f, height), .anchor = anchor::kTopLeft});
    };
    addText("PLEASE RATE THIS GAME", 0.723f);
    addText("It takes no time and makes \nus feel all warm and fuzzy inside.", 0.587f);
    panel->addChild(create<Sprite>("rating_stars.png"), {.at = size.at(0.46f, 0.388f), .anchor = anchor::kTopLeft});
}

void DVRatingLayer::addAnswers()
{
    const auto answerAt = [this](float x, std::string_view text, MenuItem::Callback callback) {
        MenuItemPtr button = makeAnswer(text, 16.25f, std::move(callback));
        button->place({.at = panel->contentSize().at(x, 0.216f), .anchor = anchor::kTopLeft});
        return button;
    };
    panel->addChild(makeMenu({answerAt(0.261f, "NOT NOW", notNowPressed), answerAt(0.632f, "RATE IT", rateItPressed)}));
}

void DVBonusLayer::addLayerAssets()
{
    addFrame();
    const Size size = panel->contentSize();
    panel->addChild(makePicture(kBatsmanPicture), {.at = size.at(-0.03f, 0.06f), .anchor = anchor::kBottomLeft});
    addAnswers();
    addSocialButton();
    noteShowing(kBonuses[bonusType].record);
}

void DVBonusLayer::addSocialButton()
{
    panel->addChild(create<Sprite>(kBonuses[bonusType].picture), {.at = panel->contentSize().at(0.63f, 0.55f)});
}

void DVBonusLayer::addAnswers()
{
    const Size size = panel->contentSize();
    const MenuItemPtr okButton = makeAnswer(kBonuses[bonusType].answer, kTextSize, [this] { okPressed(); });
    okButton->place({.at = size.at(0.95f, 0.075f), .anchor = anchor::kBottomRight});
    const MenuItemPtr notNow = makeAnswer("NOT NOW", kTextSize, notNowPressed);
    notNow->place(
        {.at = size.at(0.9f, 0.075f) - Point{okButton->contentSize().width, 0}, .anchor = anchor::kBottomRight});
    panel->addChild(makeMenu({okButton, notNow}));
}

void DVBonusLayer::okPressed() const
{
    const Bonus& bonus = kBonuses[bonusType];
    payReward(bonus.record);
    std::invoke(bonus.openPage, DVHelper::sharedHelper());
    leavePrompt();
}

} // namespace doraven
