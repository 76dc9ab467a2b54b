#include "frontend/menus/Prompts.h"

#include "core/DVHelper.h"
#include "core/GameState.h"
#include "core/PurchaseManager.h"
#include "core/SettingKeys.h"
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
constexpr int kPanelZ = 2;
constexpr float kTextSize = 15;
constexpr char kBatsmanPicture[] = "welcome_batsmen.png";

/// What the stored settings keep of one prompt.
struct Record {
    const char* showings;
    const char* rewardTaken;
    /// Stands for the prompt in `setting::kLastScreenShown`.
    int mark;
};

constexpr Record kRatingRecord{setting::kMatchCountRating, setting::kAlreadyRatedApp, 999};

struct Bonus {
    const char* picture;
    const char* answer;
    Record record;
    void (DVHelper::*openPage)();
};

/// By `kBonusLayerType`.
constexpr Bonus kBonuses[] = {
    {"facebook_like.png", "LIKE", {setting::kLikeCounter, setting::kAlreadyLiked, 1001}, &DVHelper::openFacebookURL},
    {"twitter_follow.png",
     "FOLLOW",
     {setting::kFollowCounter, setting::kAlreadyFollowed, 1000},
     &DVHelper::openTwitterURL},
};

void noteShowing(const Record& record)
{
    settings().setInt(record.showings, settings().getInt(record.showings) + 1);
    settings().setInt(setting::kLastScreenShown, record.mark);
}

void payReward(const Record& record)
{
    settings().setBool(record.rewardTaken, true);
    PurchaseManager::sharedHelper().addPowerOvers(kRewardInPowerOvers);
}

void leavePrompt()
{
    clickThroughTo(menuStates().returnScreen);
}

std::string storePage()
{
    const GameState& state = GameState::sharedGameState();
    if (state.isAmazonStore && !state.isSamsungStore)
        return "amzn://apps/android?asin=" + WebAddresses::sharedAddresses().amazonStoreId;
    return "market://details?id=com.quorrin.doraven";
}

void rateItPressed()
{
    settings().setInt(kRatingRecord.showings, kRatingShowingsOnceRated);
    payReward(kRatingRecord);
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
    panel = addChild(makePicture("menu_back.png"), {.at = windowSize().centre(), .z = kPanelZ});
    addMenuTitle(*this, Resolution::IPhone_DV_Title);
}

void DVRatingLayer::onEnter()
{
    addFrame();
    addChild(makePicture(kBatsmanPicture), {.at = windowSize().at(0.4f, 0.5f), .anchor = anchor::kRight, .z = kPanelZ});
    addPlea();
    addAnswers();
    noteShowing(kRatingRecord);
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
    panel->addChild(makeMenu({answerAt(0.261f, "NOT NOW", leavePrompt), answerAt(0.632f, "RATE IT", rateItPressed)}));
}

void DVBonusLayer::onEnter()
{
    addFrame();
    const Size size = panel->contentSize();
    panel->addChild(makePicture(kBatsmanPicture), {.at = size.at(-0.03f, 0.06f), .anchor = anchor::kBottomLeft});
    panel->addChild(create<Sprite>(kBonuses[bonusType].picture), {.at = size.at(0.63f, 0.55f)});
    addAnswers();
    noteShowing(kBonuses[bonusType].record);
}

void DVBonusLayer::addAnswers()
{
    const Size size = panel->contentSize();
    const MenuItemPtr ok = makeAnswer(kBonuses[bonusType].answer, kTextSize, [this] { okPressed(); });
    ok->place({.at = size.at(0.95f, 0.075f), .anchor = anchor::kBottomRight});
    const MenuItemPtr notNow = makeAnswer("NOT NOW", kTextSize, leavePrompt);
    notNow->place({.at = size.at(0.9f, 0.075f) - Point{ok->contentSize().width, 0}, .anchor = anchor::kBottomRight});
    panel->addChild(makeMenu({ok, notNow}));
}

void DVBonusLayer::okPressed() const
{
    const Bonus& bonus = kBonuses[bonusType];
    payReward(bonus.record);
    std::invoke(bonus.openPage, DVHelper::sharedHelper());
    leavePrompt();
}

} // namespace doraven
