/*
 * Lays out the credits and the disclaimer as one long column in a scroll view.
 * `TextScreen::addAssets` asks the derived screen for its labels through `makeTexts`, adds up
 * their heights, makes a view of that height and hangs the labels in it from the top down. The
 * derived screens therefore only choose texts, sizes and order, and the height of each label
 * decides where the next one starts. Leaving goes back to the info screen.
 */
#include "frontend/menus/TextScreens.h"

#include "core/Text.h"
#include "core/WebAddresses.h"
#include "engine/ui/ScrollView.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "layout/Stroke.h"

namespace doraven {
namespace {

/// As fractions of the window's width.
constexpr float kViewWidth = 0.7f;
// Slightly narrower than the view, which leaves a hundredth of the window's width free on each
// side.
constexpr float kTextWidth = 0.68f;

constexpr Colour kNameColour = ccc3FromUInt(0xC1C1C1);
// Also serves as blank room at both ends of the credits.
constexpr char kGap[] = " \n \n";
constexpr char kMaker[] = "Quorrin \n \n";
constexpr char kContributors[] = "The Doraven contributors \n \n";

// An entry that gives only a heading is credited to `kContributors`.
struct Credit {
    const char* heading;
    const char* names = kContributors;
};

constexpr Credit kCredits[] = {
    {"THIS RELEASE \n", kGap},
    {"PUBLISHED & DEVELOPED BY \n", kMaker},
    {"PRODUCERS \n"},
    {"GAME DESIGN \n"},
    {"PRODUCTION MANAGEMENT \n"},
    {"PRODUCTION SUPPORT \n"},
    {"LEAD PROGRAMMER \n"},
    {"PROGRAMMING \n"},
    {"ART \n"},
    {"QA TESTING \n"},
    {"MARKETING \n"},
    {"PREVIOUS RELEASES \n"},
};

/// All but the last paragraph, which names the address to write to.
constexpr char kDisclaimer[] =
    "\u00A9 2026 Quorrin and the Doraven contributors. Doraven and Quorrin are the names of this game and its maker. "
    "The pictures, animations and sounds were made for the game; the typefaces belong to their designers and are used "
    "under their open licences.\n\n"
    "The names of countries, cities and competitions (\"Sports Data\") appear only to tell one side or tournament from "
    "another, and are incidental to the game. Any rights in them remain with their owners. The grounds are imaginary, "
    "and no sponsor's or team's emblem is shown.\n\n"
    "No player, team, league or governing body endorses this game or is connected with it. The squads that come with "
    "it are invented and nobody's likeness is used, so any resemblance to a real person is chance. Rankings, scores "
    "and statistics are made up or worked out by the game, and say nothing of any real side or player.\n\n";

// Put together at run time because the address comes from `WebAddresses`. The brackets matter:
// they join the address to a literal first, which makes a `std::string`, whereas `kDisclaimer`
// plus a literal would be two pointers and not compile.
std::string disclaimer()
{
    return kDisclaimer + ("If you object to being named or included in the game, please write to us at " +
                          WebAddresses::sharedAddresses().supportEmail +
                          " and we will look into it. We have made reasonable efforts to comply with the laws that "
                          "apply.");
}

/// `size` is a share of the standard size.
LabelPtr makeText(std::string_view text, float size, TextAlign align = TextAlign::centre, float height = 0)
{
    return makeLabel(text, resolution().FONT_SIZE_2 * size, {windowSize().width * kTextWidth, height}, align);
}

LabelPtr makeHeading(std::string_view text)
{
    return makeText(text, 0.8f);
}

LabelPtr makeNames(std::string_view text)
{
    auto label = makeText(text, 0.85f);
    label->setColour(kNameColour);
    return label;
}

} // namespace

// Goes over the labels twice, since the view needs its full height before the first label can be
// placed. Heights of 50, 200 and 30 make 280; the tops then lie at 280, 230 and 30, and the last
// label ends at 0.
void TextScreen::addAssets()
{
    addChild(makeBackground(Resolution::INFO_BACKGROUND_DARKSCREEN));

    const std::vector<LabelPtr> texts = makeTexts();
    float top = 0;
    for (const LabelPtr& text : texts)
        top += text->contentSize().height;

    const Size window = windowSize();
    const Size viewSize{window.width * kViewWidth, window.height};
    auto view = addChild(create<ScrollView>(viewSize, top), {.at = Point{(window.width - viewSize.width) / 2, 0}});
    for (const LabelPtr& text : texts) {
        addOutline(*text);
        view->container().addChild(text, {.at = Point{viewSize.width / 2, top}, .anchor = anchor::kTop});
        top -= text->contentSize().height;
    }
    // Heights count upwards from the container's foot, so the lowest offset is the one that shows
    // the top of the column.
    view->setContentOffset(view->minContentOffset());

    addBackButton(*this, backButtonPressed);
}

void TextScreen::backButtonPressed()
{
    clickThroughTo(kScreenInfo);
}

// Two labels for each credit, with a gap before the first and after the last: 26 labels for the
// twelve entries.
std::vector<LabelPtr> DVCreditScreen::makeTexts() const
{
    std::vector<LabelPtr> texts{makeNames(kGap)};
    for (const Credit& credit : kCredits) {
        texts.push_back(makeHeading(credit.heading));
        texts.push_back(makeNames(credit.names));
    }
    texts.push_back(makeHeading(kGap));
    return texts;
}

std::vector<LabelPtr> DVDisclaimerScreen::makeTexts() const
{
    const std::string text = disclaimer();
    const auto makeBody = [&](float height) { return makeText(text, 0.7f, TextAlign::left, height); };
    // The first label is made only to be measured, with no height set. The second gets a tenth
    // more, so 500 becomes 550, and the scroll view grows with it because `addAssets` adds up
    // these heights.
    const float heightWithMargin = makeBody(0)->contentSize().height * 1.1f;
    return {makeText("\n DISCLAIMER \n \n", 1), makeBody(heightWithMargin)};
}

} // namespace doraven
