/*
 * Builds the two leagues' boards, each with a background, a quit key and a play key whose actions
 * the caller supplies. The IPL's keys are areas of its picture, which the board checks itself on a
 * touch. The DOD's are real buttons in a menu, which can be disabled.
 */
#include "tournaments/league/LeagueBoard.h"

#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "tournaments/TournamentKit.h"

namespace doraven {
namespace {

constexpr char kQuitCaption[] = "QUIT";

/// As fractions of the IPL's board.
constexpr Rect kIplQuitKey{0.0520833f, 0.07421875f, 0.4489583f, 0.11796875f};
// The two areas do not overlap. On a picture 1920 wide, the quit key runs from about 100 to 962
// and the play key from about 985 to 1822.
constexpr Rect kIplPlayKey{0.5130208f, 0.07421875f, 0.4359375f, 0.11796875f};

constexpr float kStripeStep = 2;
constexpr int kZStripesUnderText = 1;
// The layer of the text, `kZText`, has to lie between these two values.
constexpr int kZStripesOverText = 10;

constexpr float kDodCaptionScale = 0.8f;

SpritePtr addWindowWide(Node& board, const char* image)
{
    const Resolution& r = resolution();
    return board.addChild(create<Sprite>(image), {.at = r.centre(), .scale = r.ASSETS_SCALE_FACTOR_X_TEMP});
}

void addCaption(Node& board, const char* caption, float size, const Rect& key)
{
    board.addChild(makeShadowedLabel(caption, size), {.at = key.centre(), .z = LeagueBoard::kZText});
}

} // namespace

IPLBoard::IPLBoard(Keys keys, bool forChampions) : m_keys(std::move(keys))
{
    const Resolution& r = resolution();
    // Measured after scaling and placing, so that the touch areas match the picture as it is
    // drawn.
    const Rect picture = addWindowWide(*this, r.Ipl_Group_Background)->boundingBox();
    addStripes(forChampions ? kZStripesUnderText : kZStripesOverText);

    m_quitArea = partOf(picture, kIplQuitKey);
    m_playArea = partOf(picture, kIplPlayKey);
    addCaption(*this, kQuitCaption, r.PLAY_QUIT_TEXTSIZE, m_quitArea);
    // The caption is read from the member, since the parameter has been moved from.
    addCaption(*this, m_keys.playCaption, r.PLAY_QUIT_TEXTSIZE, m_playArea);
    registerWithTouchDispatcher({.kind = TouchRule::standard});
}

void IPLBoard::addStripes(int z)
{
    const Resolution& r = resolution();
    // With a start of 10.6, the stripes stand at 10, 12, 14 and so on.
    Point place{std::trunc(r.SCOREBOARD_LINE_INITIALPOS_X), r.centre().y};
    for (int stripe = 0; stripe < static_cast<int>(r.SCOREBOARD_TOTAL_LINES); ++stripe, place.x += kStripeStep)
        addChild(create<Sprite>(r.Ipl_Board_Lines), {.at = place, .scale = r.ASSETS_SCALE_FACTOR_X_TEMP, .z = z});
}

void IPLBoard::ccTouchesBegan(const Touch& touch)
{
    // A touch outside both areas does nothing.
    if (m_playArea.contains(touch.location))
        m_keys.play();
    else if (m_quitArea.contains(touch.location))
        m_keys.quit();
}

DODBoard::DODBoard(const Keys& keys)
{
    const Resolution& r = resolution();
    // Hung by the top edge, so `top` is where the picture begins, whatever its height.
    const auto hang = [&](const char* image, float top) {
        return addChild(makePicture(image), {.at = Point{r.centre().x, top}, .anchor = anchor::kTop});
    };
    addWindowWide(*this, r.Dod_Group_Background);
    hang("dod_scoreboard_logo.png", r.WINDOW_HEIGHT * 0.99f);
    m_box = hang("dod_scoreboard_box.png", r.STANDING_LABEL_POSITION_Y + r.scaled(52));
    // The trophy's lower edge, on which both keys stand. In a window 1000 wide, one key ends at
    // 430 and the other starts at 570.
    const float foot = hang("dod_scoreboard_trophy.png", r.centre().y)->boundingBox().y;

    // The menu has to exist before `addKey` puts keys into it.
    m_menu = addChild(makeMenu({}));
    addKey("dod_scoreboard_black_button.png", kQuitCaption,
           {.at = Point{r.WINDOW_WIDTH * 0.43f, foot}, .anchor = anchor::kBottomRight}, keys.quit);
    addKey("dod_scoreboard_red_button.png", keys.playCaption,
           {.at = Point{r.WINDOW_WIDTH * 0.57f, foot}, .anchor = anchor::kBottomLeft}, keys.play);
}

void DODBoard::addKey(const char* image, const char* caption, const Placement& place, MenuItem::Callback callback)
{
    // One image serves both states, so a pressed key looks the same. The caption is a child of the
    // board, not of the key, and is centred on the key's box once that has its place.
    const auto key = m_menu->addChild(makeButton(image, image, std::move(callback)), place);
    addCaption(*this, caption, resolution().PLAY_QUIT_TEXTSIZE * kDodCaptionScale, key->boundingBox());
}

void DODBoard::disableKeys()
{
    for (const MenuItemPtr& key : m_menu->items())
        key->setEnabled(false);
}

} // namespace doraven
