/*
 * Checks what the tournament boards show and how their keys behave, from the first group table to
 * a won or lost final. The tests mostly reach a board through TournamentJourney's skip methods,
 * which enter results without playing, and then compare the texts, pictures and places in view
 * with the tournament's records. The helpers at the top read the running scene, so the board has
 * to be in view when they are called. The layout test runs over tournaments and screen sizes,
 * while the others take the leagues, DOD or the World Cup by themselves.
 */
#include "core/Sounds.h"
#include "core/Text.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/MenuItem.h"
#include "journeys/TournamentJourney.h"
#include "layout/ScreenKit.h"
#include "tournaments/TournamentKit.h"

#include <algorithm>

namespace doraven::test {
namespace {

using R = Resolution;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using Texts = std::vector<std::string>;

// Visits a node before its children, so the texts come out in the order of the scene tree. The
// boards mark the player's own entries with this yellow, and the match has to be exact.
void collectYellow(const Node& node, Texts& texts)
{
    if (const auto* label = dynamic_cast<const Label*>(&node); label && label->colour() == Colour{255, 255, 0})
        texts.push_back(label->text());
    for (const NodePtr& child : node.children())
        collectYellow(*child, texts);
}

Texts yellowTexts()
{
    Texts texts;
    collectYellow(*Director::sharedDirector().runningScene(), texts);
    return texts;
}

/// The texts of this size that stand level with it, from left to right.
Texts rowOf(const Rect& cell)
{
    std::vector<ShownNode> row = look::nodes();
    // Level means within one unit of the cell's y. Text more than one unit taller than the cell is
    // dropped, such as a heading that happens to stand at the same height, but smaller text would
    // stay in the row.
    std::erase_if(row, [&](const ShownNode& node) {
        return node.kind != ShownNode::text || std::abs(node.rect.y - cell.y) > 1 ||
               node.rect.size().height > cell.height + 1;
    });
    std::ranges::sort(row, {}, [](const ShownNode& node) { return node.rect.x; });
    Texts texts;
    for (const ShownNode& node : row)
        texts.push_back(node.name);
    return texts;
}

class BoardLayoutTest : public TournamentJourney, public testing::WithParamInterface<std::tuple<GameMode, int>> {
protected:
    // The screen is chosen in the constructor because SetUp, which gtest runs next, already starts
    // the game.
    BoardLayoutTest() : TournamentJourney(std::get<GameMode>(GetParam()))
    {
        options.screen = kProfileScreens[std::get<int>(GetParam())];
    }

    /// The faces of the board's picture on which a text may stand.
    std::vector<Rect> panels() const
    {
        // The four numbers are fractions of the picture: left, bottom, width and height. On a
        // phone picture 1000 wide, text may run from 255 to 730 units from its left edge. The
        // first picture found decides, and if no known board is in view, value() throws at the
        // score box.
        if (const auto phone = find(R::WORLDCUP_COACH_MESSAGE_SCREEN))
            return {partOf(*phone, {0.255f, 0.335f, 0.475f, 0.425f})};
        if (const auto television = find(R::WORLDCUP_QUATERFINAL_RESULT_SCREEN))
            return {partOf(*television, {0.18f, 0.35f, 0.635f, 0.485f})};
        if (const auto board = find(R::Ipl_Group_Background))
            return {partOf(*board, {0.06f, 0.215f, 0.48f, 0.6f}), partOf(*board, {0.55f, 0.215f, 0.395f, 0.6f}),
                    partOf(*board, {0.05f, 0.07f, 0.9f, 0.125f})};
        const Rect box = find("dod_scoreboard_box.png").value();
        return {partOf(box, {0.045f, 0.06f, 0.415f, 0.895f}), partOf(box, {0.533f, 0.06f, 0.415f, 0.895f}),
                find("dod_scoreboard_black_button.png").value(), find("dod_scoreboard_red_button.png").value()};
    }

    void expectReadable()
    {
        SCOPED_TRACE(look::scene());
        std::vector<ShownNode> seen;
        for (ShownNode node : look::nodes()) {
            // The news travels across its band and out of it, so its box can neither stay on a
            // panel nor keep clear of the other texts.
            const bool isNews = node.name.find(" HAS DEFEATED ") != std::string::npos;
            if (node.kind != ShownNode::text || isNews)
                continue;
            // Two opposite corners must lie on the same panel, so a text that starts on one panel
            // and ends on another fails. This is asked of the full box, before it is trimmed for
            // the overlap check below.
            const auto holds = [&](const Rect& panel) {
                return panel.contains(node.rect.origin()) && panel.contains({node.rect.right(), node.rect.top()});
            };
            EXPECT_TRUE(std::ranges::any_of(panels(), holds)) << node.name << " leaves its panel";

            // The box of a line has clear room above and below its letters.
            node.rect = partOf(node.rect, {0, 0.15f, 1, 0.7f});
            for (const ShownNode& other : seen) {
                const Rect shared = node.rect.intersection(other.rect);
                EXPECT_FALSE(shared.width > 0 && shared.height > 0) << node.name << " runs into " << other.name;
            }
            seen.push_back(node);
        }
        // Without this, a board with no text at all would pass.
        EXPECT_THAT(seen, Not(IsEmpty()));
    }
};

TEST_P(BoardLayoutTest, EveryTextStaysOnItsPanelAndClearOfTheOthers)
{
    for (const Stage stage : kStages) {
        // This starts a new tournament for the stage, which undoes the defeat of the round before.
        // The loop ends in defeats, so the board of a won final needs its own steps at the end.
        skipTo(stage);
        expectReadable();
        if (!isLeague()) {
            answerPhone();
            expectReadable();
        }
        skipToDefeat();
        expectReadable();
    }
    skipTo(kFinal);
    skipMatch(kWin);
    expectReadable();
}

std::string layoutName(const testing::TestParamInfo<BoardLayoutTest::ParamType>& info)
{
    const auto [mode, profile] = info.param;
    // Test names must be unique, so the four screens need different widths. The cast also keeps a
    // decimal point out of the name, where gtest does not accept one.
    return tournamentName({mode, 0}) + std::to_string(static_cast<int>(kProfileScreens[profile].width));
}

INSTANTIATE_TEST_SUITE_P(, BoardLayoutTest, testing::Combine(allTournaments(), testing::Range(0, 4)), layoutName);

class LeagueBoardsTest : public TournamentJourney, public testing::WithParamInterface<GameMode> {
protected:
    LeagueBoardsTest() : TournamentJourney(GetParam()) {}
};

TEST_P(LeagueBoardsTest, TheTableIsBlankUntilThePlayerHasPlayedAndThenFollowsTheStandings)
{
    skipTo(kGroupStage);
    // A team's row has two zeros, for matches played and points: 2 * 9 = 18 in the IPL and 2 * 10
    // = 20 in DOD.
    EXPECT_THAT(texts(), Contains("0").Times(2 * pick(0, 9, 10)));

    skipMatch(kWin);
    EXPECT_THAT(yellowTexts(), ElementsAre(team(), "1", "3"));
    float above = find("Standings").value().y;
    for (const TeamRecord& each : records().standings()) {
        const Rect name = find(each.name).value();
        EXPECT_THAT(rowOf(name), ElementsAre(each.name, std::to_string(each.played), std::to_string(each.points)));
        // The exchange returns the y of the row before and keeps this one for the next round. The
        // heading gives the first bound, so the names must descend from it in the order of the
        // standings.
        EXPECT_LT(name.y, std::exchange(above, name.y));
    }
}

TEST_P(LeagueBoardsTest, ThePlayOffBoardsTellWhoIsThroughAndWhoIsOut)
{
    skipTo(kPlayOffs);
    // skipTo has made the player third, so he is in the Eliminator and has no part in Qualifier 1.
    // That match comes first and is already decided when this board appears.
    const std::vector<TeamRecord> table = records().standings();
    Texts board = texts();
    std::erase_if(board, [](const std::string& text) { return text == "QUIT" || text == "PLAY"; });
    EXPECT_THAT(board, ElementsAre("Qualifier 1", table[0].name, "vs", table[1].name, "Eliminator", table[2].name, "vs",
                                   table[3].name, "NEXT MATCH", "vs " + records().opponent()->name));
    EXPECT_THAT(yellowTexts(), ElementsAre(team()));

    // Both are copied before the win, because opponent() names the next rival afterwards: the
    // loser of Qualifier 1.
    const std::string eliminated = records().opponent()->name;
    const FixtureRecord qualifier = records().stages[kPlayOffs].fixtures[0];
    skipMatch(kWin);
    EXPECT_THAT(texts(), Contains(testing::MatchesRegex(qualifier.winnerName + " are[ \n]in the final!")));
    EXPECT_THAT(texts(), IsSupersetOf<std::string>({eliminated + " have been", "vs " + qualifier.loserName}));

    skipMatch(kWin);
    EXPECT_THAT(texts(),
                IsSupersetOf<std::string>({qualifier.loserName + " have been", "Final", team(), qualifier.winnerName}));
}

TEST_P(LeagueBoardsTest, TheQuestionSilencesTheKeysAndOnlyALostBoardSkipsIt)
{
    skipTo(kFinal);
    pressBack();
    // PLAY must not react while the question is open. The second that follows gives a wrongly
    // started match time to show itself.
    tap("PLAY");
    wait(1);
    EXPECT_EQ(look::scene(), boardOf(kFinal));

    skipMatch(kWin);
    // Emptying the record leaves only the sounds of the back key for the check below.
    forgetRecord();
    pressBack();
    EXPECT_TRUE(shows(R::WORLDCUP_TV_RETIRE_BUTTON));
    EXPECT_THAT(sounds(), ElementsAre(sound::kClick, sound::kClick));
    pressBack();
    EXPECT_EQ(std::ranges::count(images(), R::WORLDCUP_TV_RETIRE_BUTTON), 2);
    tap(R::WORLDCUP_TV_RETIRE_BUTTON);
    settle();
    EXPECT_EQ(look::screen(), manager().teamChoiceScreen());
    EXPECT_EQ(countCalls({"logFlurryEvent", manager().eventName("retired")}), 1);

    skipTo(kFinal);
    skipToDefeat();
    // On a lost board the back key asks nothing: it leads straight to the mode selection, and the
    // tournament no longer counts as under way.
    pressBack();
    waitForScene("ModeSelectionMenu");
    EXPECT_FALSE(manager().tournament().isUnderWay());
}

INSTANTIATE_TEST_SUITE_P(, LeagueBoardsTest, testing::Values(kModeIPL, kModeDOD), tournamentName);

// The pointers lead into the live scene, so they may be used only until that scene is replaced.
void collectKeys(const Node& node, std::vector<const MenuItemSprite*>& keys)
{
    if (const auto* key = dynamic_cast<const MenuItemSprite*>(&node))
        keys.push_back(key);
    for (const NodePtr& child : node.children())
        collectKeys(*child, keys);
}

class DodBoardTest : public TournamentJourney {
protected:
    DodBoardTest() : TournamentJourney(kModeDOD) { options.screen = {800, 480}; }
};

TEST_F(DodBoardTest, ItsTextsTakeTheScaleOfTheScoreBoxAndItsKeysKeepTheirColourWhenPressed)
{
    skipTo(kGroupStage);
    const Resolution& r = resolution();
    for (const auto& [text, size] :
         {std::pair{"NEXT MATCH", r.NEXTMATCH_TEXTSIZE}, {"Standings", r.SCORECARD_LEFTSCREEN_TEXTSIZE}}) {
        // A label made here has the unscaled height. With a factor of 0.5, one that is 30 high
        // should stand 15 high on the board.
        const float height = makeLabel(text, size)->contentSize().height;
        EXPECT_NEAR(find(text).value().height, height * r.ASSETS_SCALE_FACTOR, 0.01f) << text;
    }

    std::vector<const MenuItemSprite*> keys;
    collectKeys(*Director::sharedDirector().runningScene(), keys);
    ASSERT_EQ(keys.size(), 2u);
    for (const MenuItemSprite* key : keys)
        EXPECT_EQ(key->selectedImage().colour(), kWhite);
}

class WorldCupBoardsTest : public TournamentJourney {
protected:
    WorldCupBoardsTest() : TournamentJourney(kModeWorldCup) {}

    /// The box of this stage's news, in view or not.
    std::optional<Rect> ticker(Stage stage) const
    {
        for (const ShownNode& node : look::stagedNodes()) {
            // The comparison takes the first 1023 characters of the news, so longer news is
            // recognised by its beginning. Without a match the result is empty, which the tests
            // use to show that a stage has no news yet.
            if (node.name == records().stages[stage].ticker.substr(0, 1023))
                return node.rect;
        }
        return std::nullopt;
    }
};

TEST_F(WorldCupBoardsTest, TheVideoFollowsTheInstructionsAndIsMutedWithTheSound)
{
    for (const bool isSound : {true, false}) {
        state().isSound = isSound;
        goToScreen(kScreenWCBattingTeam);
        chooseTile("AUSTRALIA");
        waitFor("GOOD LUCK");
        // Calls made before the instructions came up must not count towards the video.
        forgetRecord();
        waitForScene(boardOf(kGroupStage), 4);
        EXPECT_EQ(countCalls({"playVideo"}), 1);
        EXPECT_EQ(countCalls({"muteSoundStreams"}), isSound ? 0 : 1);
    }
}

TEST_F(WorldCupBoardsTest, ThePoolGetsItsNumbersItsBarAndItsNewsWithThePlayersFirstMatch)
{
    skipTo(kGroupStage);
    EXPECT_THAT(texts(), Contains("0/6").Times(7));
    EXPECT_FALSE(shows(R::WORLDCUP_GREY_BAR_SCREEN) || ticker(kGroupStage));

    skipMatch(kWin);
    skipMatch(kWin);
    skipMatch(kLevel);
    // The columns are matches played, won, lost, tied and points. Two wins at 3 points and a tie
    // at 1 make 7.
    EXPECT_THAT(rowOf(find("NETHERLANDS").value()), ElementsAre("NETHERLANDS", "3/6", "2", "0", "1", "7"));
    EXPECT_EQ(yellowTexts(), rowOf(find("NETHERLANDS").value()));
    EXPECT_TRUE(shows(records().userPool()) && ticker(kGroupStage));
    const Rect bar = find(R::WORLDCUP_GREY_BAR_SCREEN).value();
    // The counter is raised before it is compared, so the leader is 1. The bar must hold the
    // centres of places 1 to 4 and leave out the fifth and those after it.
    for (int place = 0; const TeamRecord& each : records().standings())
        EXPECT_EQ(bar.contains(find(toupper(each.name)).value().centre()), ++place <= 4) << each.name;
}

TEST_F(WorldCupBoardsTest, TheNewsRunsOutOfItsBandBeforeItStartsAgain)
{
    for (const Stage stage : {kQuarterFinals, kSemiFinals}) {
        // In the World Cup, skipping to a stage shows the board of the stage before, which is the
        // one that carries this news.
        skipTo(static_cast<Stage>(stage + 1));
        const float before = ticker(stage).value().x;
        waitFrames(150);
        // 512 units in 150 frames is about 3.4 a frame.
        EXPECT_NEAR(ticker(stage).value().x, before - 512, 1);

        const auto length = static_cast<float>(records().stages[stage].ticker.size());
        float last = 0;
        // The comma expression notes the place and yields false, so the wait goes on. When the
        // news is back at 1024 the note is not overwritten, and last keeps the final place before
        // the restart.
        waitUntil([&] { return ticker(stage)->x == 1024 || (last = ticker(stage)->x, false); }, 60);
        // The end of the run depends on the length of the news. With 240 characters it is (4 - 10)
        // * 1024 = -6144 for the quarter-finals and (2.25 - 10) * 1024 = -7936 for the
        // semi-finals. The tolerance of 4 covers one frame's step.
        EXPECT_NEAR(last, ((stage == kQuarterFinals ? 4 : 2.25f) - length / 24) * 1024, 4);
        const Rect television = find(R::WORLDCUP_QUATERFINAL_RESULT_SCREEN).value();
        // The right edge must have passed the left edge of the television's text panel, the same
        // 0.18 as in panels().
        EXPECT_LT(last + ticker(stage)->width, television.x + television.width * 0.18f);
    }
}

TEST_F(WorldCupBoardsTest, ThePhoneRingsOnceAndAnswersOnlyInItsCorner)
{
    skipTo(kGroupStage);
    wait(2);
    EXPECT_FALSE(shows(R::BACK_BUTTON_PRESSED));
    wait(6);
    const Rect glow = find(R::BACK_BUTTON_PRESSED).value();
    EXPECT_EQ(glow.size(), Sprite(R::BACK_BUTTON_PRESSED).contentSize());
    EXPECT_NEAR(glow.centre().x, find(R::IPhone_Wc_Phone)->centre().x, 0.01f);
    EXPECT_NEAR(glow.centre().y, find(R::IPhone_Wc_Phone)->centre().y, 0.01f);
    EXPECT_THAT(sounds(), Contains(sound::kTextMessage).Times(1));

    // These points lie just left, right and above of the corner that answers. The tap that
    // follows, at 0.735 and 0.24, is just inside it.
    for (const Point outside : {Point{0.72f, 0.1f}, {0.945f, 0.1f}, {0.8f, 0.26f}})
        tap(windowSize().at(outside.x, outside.y));
    EXPECT_EQ(look::screen(), kScreenWCGroups);
    tap(windowSize().at(0.735f, 0.24f));
    waitForScene("DVWorldCupMessageScreen");
    EXPECT_THAT(texts(), ElementsAre(HasSubstr("get on the team bus")));
    pressBack();
    waitForScene(boardOf(kGroupStage));
}

TEST_F(WorldCupBoardsTest, ThePhonesGlowIsDrawnAfterTheBackButtonExceptOnTheFinalsBoard)
{
    const auto glowIsDrawnAfterBackButton = [this] {
        wait(4);
        const std::vector<std::string> pictures = images();
        const auto glow = std::ranges::find(pictures, R::BACK_BUTTON_PRESSED);
        // A missing glow would give end(), which compares as later than the button, so its
        // presence is checked first.
        EXPECT_NE(glow, pictures.end());
        return glow > std::ranges::find(pictures, R::IPhone_Back_Button);
    };
    skipTo(kSemiFinals);
    EXPECT_TRUE(glowIsDrawnAfterBackButton());
    skipTo(kFinal);
    skipMatch(kWin);
    EXPECT_EQ(look::scene(), boardOf(kFinal));
    EXPECT_FALSE(glowIsDrawnAfterBackButton());
}

TEST_F(WorldCupBoardsTest, ThePlayerWinsByWicketsAndLosesByRunsWhateverTheMargin)
{
    skipTo(kQuarterFinals);
    // Nine wickets down leave 10 - 9 = 1 wicket. In the semi-final below, 35 runs against 40 lose
    // by 5, since reaching the target only levels the scores.
    skipMatch({.runs = 41, .wickets = 9, .target = 40});
    EXPECT_THAT(yellowTexts(), ElementsAre(HasSubstr(team()), "... by 1 wicket"));
    for (const FixtureRecord& match : records().stages[kQuarterFinals].fixtures) {
        EXPECT_TRUE(shows(match.winnerName + " defeated " + match.loserName) ||
                    shows(match.loserName + " lost to " + match.winnerName));
        if (match.winnerName != team()) {
            // recordComputerMatches gives its matches a margin of 11 runs or 8 wickets, so a
            // number above 10 must mean runs. The player's own match does not follow this and is
            // left out.
            EXPECT_TRUE(shows(FormattedString("... by %d %s", *match.result, match.result > 10 ? "runs" : "wickets")));
        }
    }
    skipMatch({.runs = 35, .wickets = 10, .target = 40});
    EXPECT_THAT(yellowTexts(), ElementsAre(HasSubstr(team()), "... by 5 runs"));
    EXPECT_FALSE(ticker(kSemiFinals));
}

TEST_F(WorldCupBoardsTest, TheVerdictShowsUnlessTheFinalWasWonOutright)
{
    const std::pair<Chase, Texts> verdicts[] = {
        {kWin, {}}, {kLevel, {R::WORLDCUP_YOU_WON_SCREEN}}, {kLoss, {R::WORLDCUP_YOU_LOST_SCREEN}}};
    for (const auto& [chase, pictures] : verdicts) {
        skipTo(kFinal);
        // The result is recorded directly, because skipMatch would go straight to the board and
        // pass over the screen with the verdict.
        Tournament::forMode(kModeWorldCup).recordChase(chase);
        goToScreen(kScreenWCOver);
        waitUntil([] { return look::scene() == "DVWorldCupOverScreen"; });
        EXPECT_EQ(images(), pictures);
        waitForScene(boardOf(kFinal), pictures.empty() ? 1.5f : 3.5f);
    }
}

TEST_F(WorldCupBoardsTest, ACupLeftOrGivenUpFromItsLostBoardDoesNotSpoilTheNext)
{
    for (const char* way : {R::WORLDCUP_TV_RETIRE_BUTTON, R::WORLDCUP_TV_LEAVE_BUTTON}) {
        skipTo(kGroupStage);
        skipToDefeat();
        pressBack();
        tap(way);
        // Leaving ends at the mode selection and retiring at the team choice. From either,
        // chooseTeam must find the team choice and not the lost cup.
        if (look::screen() == kScreenModeSelection)
            enterTournament();
        chooseTeam();
        answerPhone();
    }
}

} // namespace
} // namespace doraven::test
