/*
 * Draws the World Cup's results over a television picture: the pool table, the knock-out results,
 * the champions and the running news. Everything comes from the records passed in, and nothing is
 * kept between calls. A screen calls addTelevision first, because the band it answers with is
 * where makeTicker puts the news. The table answers with the box of its first row, to which the
 * grey bar is fitted, while the quarter and semi finals share addResults and differ only in their
 * spacing.
 */
#include "tournaments/worldcup/Television.h"

#include "core/Text.h"
#include "engine/platform/Entropy.h"
#include "engine/text/BitmapLabel.h"
#include "layout/ClipLayer.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"
#include "tournaments/TournamentKit.h"

namespace doraven::tv {
namespace {

/// As fractions of the television's picture.
constexpr Rect kTickerBand{0.17871094f, 0.275f, 0.63964844f, 0.07666667f};
constexpr char kTickerFont[] = "whiteworld.fnt";
constexpr char kTickerTimer[] = "moveTicker";
constexpr float kFramesToCrossWindow = 300;

constexpr int kPoolMatches = 6;
constexpr int kQualifyingRows = 4;
constexpr int kZGreyBar = 1;

/// Of the size of the table's text.
constexpr float kHeadlineScale = 1.75f;
/// A larger margin between two of the computer's teams is in runs.
constexpr int kLargestWicketMargin = 10;

void writeHeadline(Node& screen, std::string_view text, float y, Colour colour = kWhite, float scale = 1)
{
    const Resolution& r = resolution();
    // The two scales multiply: a margin line at 0.65 comes out at 1.75 * 0.65, about 1.14 times
    // the size of the table's text.
    writeOn(screen, text, r.WORLDCUP_TEAMS_STAT_FONT_SIZE * kHeadlineScale * scale,
            {.at = Point{std::trunc(r.centre().x), y}}, colour);
}

void addTVLabels(Node& screen, const char* pool)
{
    const Resolution& r = resolution();
    const auto writeTitle = [&](const char* text, Point at) {
        writeOn(screen, text, r.FONT_SIZE_2 * r.ASSETS_SCALE_FACTOR, {.at = at, .anchor = anchor::kBottomLeft});
    };
    writeTitle("Group Stage - Group", {r.WORLDCUP_GROUPLABEL_X_POS, r.WORLDCUP_GROUPLABEL_Y_POS});
    writeTitle(pool, r.at(2.0f / 3, 0.73125f));

    const std::pair<const char*, float> headings[] = {{"Plyd", r.WORLDCUP_PLAYEDLABEL_X_POS},
                                                      {"Won", r.WORLDCUP_WONLABEL_X_POS},
                                                      {"Lost", r.WORLDCUP_LOSTLABEL_X_POS},
                                                      {"Tied", r.WORLDCUP_TIEDLABEL_X_POS},
                                                      {"Pts", r.WORLDCUP_PONITSLABEL_X_POS}};
    for (const auto& [heading, x] : headings)
        writeOn(screen, heading, r.WORLDCUP_TEAMS_STAT_FONT_SIZE,
                {.at = Point{x, r.WORLDCUP_PLAYEDLABEL_Y_POS}, .anchor = anchor::kBottomLeft});
}

/// Answers with the box from the name to the points.
Rect addRow(Node& screen, const TeamRecord& team, float top, Colour colour)
{
    const Resolution& r = resolution();
    const auto writeCell = [&](const std::string& text, float x, Point anchor = anchor::kTop) {
        return writeOn(screen, text, r.WORLDCUP_TEAMS_STAT_FONT_SIZE, {.at = Point{x, top}, .anchor = anchor}, colour)
            ->boundingBox();
    };
    Rect row = writeCell(toupper(team.name), r.WORLDCUP_TEAM_NAME_LABEL_X_POS, anchor::kTopLeft);
    writeCell(FormattedString("%d/%d", team.played, kPoolMatches), r.WORLDCUP_TEAM_RESULT_LABEL_X_POS);
    writeCell(std::to_string(team.won), r.WORLDCUP_TEAM_WON_LABEL_X_POS);
    writeCell(std::to_string(team.lost), r.WORLDCUP_TEAM_LOST_LABEL_X_POS);
    writeCell(std::to_string(team.tie), r.WORLDCUP_TEAM_TIED_LABEL_X_POS);
    // The row starts as the box of the name, and only its width is stretched, up to the right edge
    // of the points. With the name at 100 and the points ending at 700, it becomes 600 wide.
    row.width = writeCell(std::to_string(team.points), r.WORLDCUP_TEAM_POINT_LABEL_X_POS).right() - row.x;
    return row;
}

/// Answers with the box of the first row.
Rect addTable(Node& screen, const TournamentRecords& records, const std::vector<TeamRecord>& table)
{
    const Resolution& r = resolution();
    addTVLabels(screen, records.userPool());

    float top = std::trunc(r.WORLDCUP_TEAM_FIRST_LABEL_Y_POS);
    std::vector<Rect> rows;
    for (const TeamRecord& team : table) {
        // The player's team is recognised by its name alone, so the name in the table must match
        // userTeam exactly.
        rows.push_back(addRow(screen, team, top, team.name == records.userTeam ? kUserTeamColour : kWhite));
        // Each row is cut to whole points from the one above, so the fractions do not add up to a
        // blurred place. From 300 with an offset of 20.5 the next rows stand at 279 and 258.
        top = std::trunc(top - r.WORLDCUP_TEAM_LABEL_Y_OFFSET_POS);
    }
    // The table must hold at least one team, as there is no first row otherwise.
    return rows.front();
}

void highlightTopTeams(Node& screen, const Rect& firstRow)
{
    const Resolution& r = resolution();
    // Four rows lie three steps apart: with an offset of 20, the last one stands 60 below the
    // first.
    const float drop = (kQualifyingRows - 1) * r.WORLDCUP_TEAM_LABEL_Y_OFFSET_POS;
    auto bar =
        screen.addChild(create<Sprite>(r.WORLDCUP_GREY_BAR_SCREEN),
                        {.at = firstRow.origin() - Point{0, drop}, .anchor = anchor::kBottomLeft, .z = kZGreyBar});
    // The bar hangs from its bottom left corner, which is the bottom of the last qualifying row.
    // Dividing by the picture's own size stretches it to the exact box: with rows 16 high and a
    // drop of 60, it becomes 76 high and so ends at the top of the first row.
    bar->setScaleX(firstRow.width / bar->contentSize().width);
    bar->setScaleY((firstRow.height + drop) / bar->contentSize().height);
}

/// Either side may be named first, by chance.
std::string resultLine(const FixtureRecord& match)
{
    // Remainders 0 to 2 name the winner first and 3 to 5 the loser, which is an even chance. It is
    // drawn anew at each call, so the same match may read differently the next time its board is
    // built. A tied match has a winner's and a loser's name as well, and only the wording changes.
    if (nextArc4random() % 6 < 3)
        return match.winnerName + (match.isDraw ? " tied with " : " defeated ") + match.loserName;
    return match.loserName + (match.isDraw ? " tied with " : " lost to ") + match.winnerName;
}

/// The player always chases, so he wins by wickets and loses by runs.
std::string marginLine(const FixtureRecord& match, const std::string& userTeam)
{
    const int margin = match.result.value_or(0);
    // The player's own matches are settled by who won, whatever the margin: if he loses by 4, it
    // is 4 runs. Between two other teams the size decides, so 10 means wickets and 11 means runs.
    const bool inWickets =
        match.winnerName == userTeam || (match.loserName != userTeam && margin <= kLargestWicketMargin);
    if (!inWickets)
        return FormattedString("... by %d runs", margin);
    return FormattedString(margin > 1 ? "... by %d wickets" : "... by %d wicket", margin);
}

/// Where the results of a knock-out stage stand.
struct ResultRows {
    float firstY;
    float step;
    float marginDrop;
    float marginScale;
};

/// This share of the window's height, in whole points.
float wholeHeight(float share)
{
    return std::trunc(resolution().WINDOW_HEIGHT * share);
}

void addResults(Node& screen, const TournamentRecords& records, Stage stage, const ResultRows& rows)
{
    // Results are written downwards in the order of the fixtures, the first one at the top.
    float y = rows.firstY;
    for (const FixtureRecord& match : records.stages[stage].fixtures) {
        const bool isUsers = match.winnerName == records.userTeam || match.loserName == records.userTeam;
        const Colour colour = isUsers ? kUserTeamColour : kWhite;
        writeHeadline(screen, resultLine(match), y, colour);
        // A tied match has no margin line, but still takes up a full step, so the results below it
        // keep their places.
        if (!match.isDraw)
            writeHeadline(screen, marginLine(match, records.userTeam), y - rows.marginDrop, colour, rows.marginScale);
        y -= rows.step;
    }
}

/// How far to the left the news runs before it starts again, in widths of the window.
float tickerTurn(Stage stage, size_t newsLength)
{
    const auto length = static_cast<float>(newsLength);
    // The answer is where the left end of the text stands when it turns, and longer news gives a
    // lower value. Group news of 740 characters gives 12 - 30.83, about 19 widths to the left of
    // the window's edge; 240 characters of quarter final news give 4 - 10, which is 6 widths.
    const float headStart = stage == kGroupStage ? length * 6 / 370 : stage == kQuarterFinals ? 4 : 2.25f;
    return headStart - length / 24;
}

void moveTicker(Node& ticker, float turn)
{
    const float start = resolution().WINDOW_WIDTH;
    // The step belongs to one call of the timer and takes no account of the time passed, so the
    // speed follows the rate of the calls. In a window 960 wide it is 3.2 points.
    const float x = ticker.position().x - start / kFramesToCrossWindow;
    // Once past the turn, the text goes back to the right edge of the window, where makeTicker
    // first put it. The height never changes.
    ticker.setPosition({x < turn ? start : x, ticker.position().y});
}

} // namespace

Rect addTelevision(Node& screen)
{
    const auto picture = screen.addChild(makeBackground(Resolution::WORLDCUP_QUATERFINAL_RESULT_SCREEN));
    // Taken from the box of the picture once it is in place, so the band moves and scales with it.
    return partOf(picture->boundingBox(), kTickerBand);
}

void showGroupResultsAtStart(Node& screen, const TournamentRecords& records)
{
    addTable(screen, records, withoutCounts(records.standings()));
}

void showGroupResults(Node& screen, const TournamentRecords& records)
{
    // The table has to be written first, because the bar takes its place and width from the first
    // row's box. The table shown at the start gets no bar.
    highlightTopTeams(screen, addTable(screen, records, records.standings()));
}

void showQFResults(Node& screen, const TournamentRecords& records)
{
    const float line = wholeHeight(0.046875f);
    // In a window 640 high, a line is 30 and the step 2 * 30 + 5 = 65, so the four results stand
    // at 480, 415, 350 and 285, each with its margin 30 below.
    addResults(screen, records, kQuarterFinals, {wholeHeight(0.75f), 2 * line + wholeHeight(0.0078125f), line, 0.65f});
}

void showSFResults(Node& screen, const TournamentRecords& records)
{
    const float firstY = wholeHeight(0.6875f);
    // The step is the distance from the first result to half the window's height, which is where
    // the second one lands: at a height of 640, they stand at 440 and 320.
    addResults(screen, records, kSemiFinals, {firstY, firstY - wholeHeight(0.5f), wholeHeight(0.0625f), 0.7f});
}

void showFinalResult(Node& screen, const TournamentRecords& records)
{
    const Resolution& r = resolution();
    const float y = r.WINDOW_HEIGHT * 0.625f;
    writeHeadline(screen, records.championName() + " are", y);
    // The gap between the two lines follows the window's width, while the first line's place
    // follows its height.
    writeHeadline(screen, "WORLD CHAMPIONS!", y - std::trunc(r.WINDOW_WIDTH * 0.052083333f));
}

NodePtr makeTicker(const Rect& band, const TournamentRecords& records, Stage stage)
{
    const Resolution& r = resolution();
    const std::string& news = records.stages[stage].ticker;
    // From widths of the window into points, the unit in which moveTicker compares it with the
    // label's position.
    const float turn = tickerTurn(stage, news.size()) * r.WINDOW_WIDTH;

    // The label holds only as much of the news as a formatted text can, while its turn counts all of it.
    auto clip = create<ClipLayer>(band);
    // The news goes in as an argument and not as the format, so a per cent sign in it is printed
    // as it is. Anchored at its left end, the label starts just outside the right edge of the
    // window.
    Node& label = *clip->addChild(create<BitmapLabel>(FormattedString("%s", news.c_str()), kTickerFont),
                                  {.at = Point{r.WINDOW_WIDTH, band.centre().y},
                                   .anchor = anchor::kLeft,
                                   .scale = r.WORLDCUP_TICKER_SCALE_FACTOR});
    // The timer belongs to the label it moves, so the reference it holds is to its own node. The
    // turn is copied, as it would otherwise be gone once this function returns.
    label.timers().schedule(kTickerTimer, [&label, turn](float) { moveTicker(label, turn); });
    return clip;
}

} // namespace doraven::tv
