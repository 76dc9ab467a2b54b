/*
 * Builds one row for a promoted game and acts on its taps. Whether the game is installed is asked
 * once, in the constructor, and decides between an open button with the news text and store
 * buttons with the description. Buttons go in first, because the room left for the text is
 * measured from their top edge, and the icon joins the same menu last. Each tap is reported with
 * the game's name and then passed to DVHelper, which plays the trailer, opens the store page or
 * starts the game.
 */
#include "frontend/promotions/MoreGamesCell.h"

#include "core/DVHelper.h"
#include "core/FlurryHelper.h"
#include "engine/platform/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Paragraph.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"

#include <algorithm>
#include <functional>

namespace doraven {
namespace {

constexpr const char* kNeutralIcon = "moreGames/neutral_icon.png";
constexpr Size kPanelGrid{823, 203};
// The name stands on the point (kTextLeft, kTextTop) and the text hangs below it, both in units of
// kPanelGrid.
constexpr float kTextLeft = 200;
constexpr float kTextTop = 150;
// Share of the panel's width. On a panel 823 wide the text runs from 200 to 200 + 617.25 = 817.25,
// just inside the right edge.
constexpr float kTextWidth = 0.75f;
constexpr float kIconWidth = 0.21f;

/// The whole text, or its longest start that still fits once "..." ends it, cut after a word where one fits.
std::string cutToFit(const std::string& text, const std::function<bool(const std::string&)>& fits)
{
    if (fits(text))
        return text;
    std::vector<size_t> letterEnds;
    // Gathers the places where a cut splits no UTF-8 character. Continuation bytes have 10 as
    // their top bits, so the mask leaves 0x80 for them and they are passed over.
    for (size_t at = 1; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            letterEnds.push_back(at);
    }
    const auto cutAt = [&](size_t end) { return text.substr(0, end) + "..."; };
    // The binary search needs `fits` to hold for the shorter cuts whenever it holds for a longer
    // one. It spares laying out the text once per letter.
    const auto tooLong = std::ranges::partition_point(letterEnds, [&](size_t end) { return fits(cutAt(end)); });
    if (tooLong == letterEnds.begin())
        return "...";
    size_t end = *(tooLong - 1);
    // Goes back to the last space at or before the cut, then past a run of spaces. With "Tower
    // Defense" and end 8, the space is at 5 and the result is "Tower...". A space exactly at the
    // end keeps the whole word before it, and a text without one is cut inside the word.
    if (const size_t space = text.rfind(' ', end); space != std::string::npos)
        end = text.find_last_not_of(' ', space) + 1;
    return cutAt(end);
}

/// The top of the buttons that the menu holds so far.
float topOf(const Node& menu)
{
    float top = 0;
    for (const NodePtr& button : menu.children())
        top = std::max(top, button->boundingBox().top());
    return top;
}

std::string iconOf(const MoreGamesEntry& game)
{
    // A saved file that the texture cache cannot load also gives way to the neutral icon.
    const std::string saved = PromoManager::getSavedImageName(game);
    return files::exists(saved) && TextureCache::sharedTextureCache().addImage(saved) ? saved : kNeutralIcon;
}

} // namespace

MoreGamesCell::MoreGamesCell(MoreGamesEntry game) : Sprite(kPanelImage), m_game(std::move(game))
{
    const auto menu = addChild(makeMenu({}));
    if (m_game.isInstalled()) {
        addOpenButton(*menu);
        // The top is taken before addIcon puts the icon into this menu; afterwards the icon would
        // be measured as a button and could take room from the text.
        addTexts(m_game.whatsNew, topOf(*menu));
        addIcon(*menu, [this] { openPressed(); });
    } else {
        addStoreButtons(*menu);
        addTexts(m_game.description, topOf(*menu));
        addIcon(*menu, [this] { iconPressed(); });
    }
}

Point MoreGamesCell::onPanel(float x, float y) const
{
    // The grid point becomes a share of the real size: (200, 150) lies at 0.243 of the width and
    // 0.739 of the height, whatever the picture's resolution.
    return contentSize().at(x / kPanelGrid.width, y / kPanelGrid.height);
}

void MoreGamesCell::addTexts(const std::string& text, float buttonsTop)
{
    const Resolution& r = resolution();
    const Point corner = onPanel(kTextLeft, kTextTop);
    const TextStyle nameStyle{Resolution::FONT_TTF, r.scaled(15)};
    const TextStyle textStyle{
        Resolution::FONT_TTF, r.scaled(10), {contentSize().width * kTextWidth, 0}, TextAlign::left};

    // The server's texts may be longer than the row has room for: the name would run past the edge of the panel, and
    // the text into the buttons below it and out of the panel. Only then is either cut short.
    const std::string name = cutToFit(m_game.name, [&](const std::string& cut) {
        return Paragraph(cut, nameStyle).size().width <= textStyle.box.width;
    });
    const std::string shown = cutToFit(
        text, [&](const std::string& cut) { return Paragraph(cut, textStyle).size().height <= corner.y - buttonsTop; });
    addChild(makeLabel(name, nameStyle.size), {.at = corner, .anchor = anchor::kBottomLeft});
    addChild(makeLabel(shown, textStyle.size, textStyle.box, textStyle.align),
             {.at = corner, .anchor = anchor::kTopLeft});
}

void MoreGamesCell::addIcon(Node& menu, const MenuItem::Callback& callback)
{
    const std::string image = iconOf(m_game);
    const auto icon = create<MenuItemSprite>(image, image, callback);
    // At least 1, so that an icon without width does not cause a division by zero. On a panel 823
    // wide, an icon of 256 gets the scale 172.83 / 256, about 0.675.
    const float width = std::max(icon->contentSize().width, 1.0f);
    menu.addChild(icon, {.at = contentSize().at(0.12f, 0.5f), .scale = contentSize().width * kIconWidth / width});
}

void MoreGamesCell::addStoreButtons(Node& menu)
{
    const auto add = [&](const char* image, Point corner, MenuItem::Callback callback) {
        menu.addChild(create<MenuItemSprite>(image, image, std::move(callback)),
                      {.at = corner, .anchor = anchor::kBottomLeft, .scale = 1});
    };
    add("moreGames/BTN_Screenshots.png", onPanel(kTextLeft, 25), [this] { screenshotsPressed(); });
    add("moreGames/BTN_Trailer.png", onPanel(419, 25), [this] { trailerPressed(); });
    add("moreGames/Google_Badge.png", onPanel(587.5f, 14), [this] { storePressed(); });
}

void MoreGamesCell::addOpenButton(Node& menu)
{
    menu.addChild(create<MenuItemLabel>(makeLabel("OPEN", resolution().scaled(18)), [this] { openPressed(); }),
                  {.at = onPanel(675, 14), .anchor = anchor::kBottomLeft});
}

void MoreGamesCell::trailerPressed() const
{
    report("More Games trailer");
    DVHelper::sharedHelper().playTrailer(m_game.videoURL);
}

// The screenshots button, the store badge and the icon of a game not installed lead to the same
// page; only the event name tells them apart.
void MoreGamesCell::openStorePage(const char* event) const
{
    report(event);
    DVHelper::sharedHelper().openAppStore(m_game.downloadURL);
}

void MoreGamesCell::openPressed() const
{
    report("More Games open");
    DVHelper::sharedHelper().openApp(m_game.packageName);
}

void MoreGamesCell::report(const char* event) const
{
    FlurryHelper::sharedHelper().logFlurryEventWithParameter(event, "app", m_game.name);
}

} // namespace doraven
