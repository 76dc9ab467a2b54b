#include "frontend/promotions/MoreGamesCell.h"

#include "core/DVHelper.h"
#include "core/FlurryHelper.h"
#include "engine/platform/Files.h"
#include "engine/render/TextureCache.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"

namespace doraven {
namespace {

constexpr const char* kNeutralIcon = "moreGames/neutral_icon.png";
constexpr Size kPanelGrid{823, 203};
constexpr float kTextLeft = 200;
constexpr float kTextTop = 150;
constexpr float kTextWidth = 0.73f;
constexpr float kIconWidth = 0.21f;
/// The server's texts are cut to about what the panel has room for.
constexpr size_t kLongestName = 40;
constexpr size_t kLongestText = 170;

std::string cutTo(size_t length, const std::string& text)
{
    if (text.size() <= length)
        return text;
    return text.substr(0, std::min(text.rfind(' ', length), length)) + "...";
}

std::string iconOf(const MoreGamesEntry& game)
{
    const std::string saved = PromoManager::getSavedImageName(game);
    return files::exists(saved) && TextureCache::sharedTextureCache().addImage(saved) ? saved : kNeutralIcon;
}

} // namespace

MoreGamesCell::MoreGamesCell(MoreGamesEntry game) : Sprite(kPanelImage), m_game(std::move(game))
{
    const auto menu = addChild(makeMenu({}));
    if (m_game.isInstalled()) {
        addTexts(m_game.whatsNew);
        addOpenButton(*menu);
        addIcon(*menu, [this] { openPressed(); });
    } else {
        addTexts(m_game.description);
        addStoreButtons(*menu);
        addIcon(*menu, [this] { iconPressed(); });
    }
}

Point MoreGamesCell::onPanel(float x, float y) const
{
    return contentSize().at(x / kPanelGrid.width, y / kPanelGrid.height);
}

void MoreGamesCell::addTexts(const std::string& text)
{
    const Resolution& r = resolution();
    const float width = contentSize().width * kTextWidth;
    const Point corner = onPanel(kTextLeft, kTextTop);
    const std::string name = cutTo(kLongestName, m_game.name);
    addChild(makeLabel(name, fontSizeToFit(name, r.scaled(15), width)), {.at = corner, .anchor = anchor::kBottomLeft});
    addChild(makeLabel(cutTo(kLongestText, text), r.scaled(10), {width, 0}, TextAlign::left),
             {.at = corner, .anchor = anchor::kTopLeft});
}

void MoreGamesCell::addIcon(Node& menu, const MenuItem::Callback& callback)
{
    const std::string image = iconOf(m_game);
    const auto icon = create<MenuItemSprite>(image, image, callback);
    const float longerSide = std::max({icon->contentSize().width, icon->contentSize().height, 1.0f});
    menu.addChild(icon, {.at = contentSize().at(0.12f, 0.5f), .scale = contentSize().width * kIconWidth / longerSide});
}

void MoreGamesCell::addStoreButtons(Node& menu)
{
    const auto add = [&](const char* image, Point corner, MenuItem::Callback callback) {
        menu.addChild(makeTintedButton(image, std::move(callback)),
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
