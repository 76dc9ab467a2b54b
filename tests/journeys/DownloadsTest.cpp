/*
 * Runs the game against a test server and checks what its downloads of teams, game lists,
 * promotions and pictures leave on the screen, in memory and in the home folder. A typical test
 * launches the game, keeps savedFiles as a baseline, puts a bad or stalled answer at a path,
 * starts a download, waits for its end and compares the files with the baseline. Answers that are
 * to affect the launch itself, like the options, have to be set before it. The tests rely on
 * server.release() to let stalled transfers go on and to bring the sample answers back.
 */
#include "core/GameState.h"
#include "core/HttpManager.h"
#include "core/SettingKeys.h"
#include "core/Sounds.h"
#include "core/Team.h"
#include "engine/data/Json.h"
#include "engine/data/Settings.h"
#include "engine/net/HttpTransfer.h"
#include "engine/platform/Entropy.h"
#include "engine/platform/Files.h"
#include "engine/render/Image.h"
#include "frontend/promotions/MoreGamesCell.h"
#include "frontend/promotions/PromoManager.h"
#include "frontend/promotions/PromoTiles.h"
#include "layout/Resolution.h"
#include "support/OnlineJourney.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

namespace doraven::test {
namespace {

using Flow = ContentServer::Flow;
using testing::HasSubstr;

const std::string kTeams = "/db/doraven/teamData.json";
const std::string kIplTeams = "/db/doraven/teamIPLData.json";
const std::string kGames = "/db/moregames/Doraven-Google.json";
const std::string kPromos = "/db/doraven/promoData_AndroidGoogle.xml";
constexpr std::time_t kDay = 86400;
// This is 25567.5 days of 86400 seconds after the start of 1970, the half day being noon in UTC.
// The value is beyond the range of a signed 32-bit integer.
constexpr std::time_t kNoonOn1January2040 = 2209032000;

// Replaces the first occurrence only. If the part is missing, find gives npos and replace throws
// std::out_of_range, so a sample that no longer holds the expected text stops the test instead of
// being served unchanged.
std::string replaced(std::string text, const std::string& part, const std::string& replacement)
{
    return text.replace(text.find(part), part.size(), replacement);
}

std::string repeated(const std::string& text, int times)
{
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}

class Downloads : public OnlineJourney {
protected:
    // Can be called again within a test to start the game anew on the same home folder. The splash
    // is tapped only while the settings do not yet say that it was shown, so later launches go
    // straight to the play menu.
    void launch()
    {
        restart();
        waitForDownloads();
        if (!settings().getBool("FirstRunShown"))
            tap("firstrun_splash.jpg");
        waitForScene("PlayMenuLayer");
    }

    /// Every file of the home folder but the settings, in which a refresh notes its time.
    std::map<std::string, std::string> savedFiles() const
    {
        std::map<std::string, std::string> found = homeFiles();
        found.erase(Settings::kFileName);
        return found;
    }

    /// The ways in which any transfer can go wrong.
    std::vector<ContentServer::Answer> failedTransfers(const std::string& path) const
    {
        // The body is the good sample wherever it can be, so that only the status, the cut or the
        // redirect can be the reason for a refusal. The redirect leads to the same sample on disk:
        // if it were followed, the download would succeed and the test would notice.
        const std::string body = server.sample(path);
        return {{404, body},
                {500, body},
                {200, body, Flow::cutOff},
                {200, std::string(1 << 16, ' '), Flow::endless},
                {.status = 302, .location = "file://" + ContentServer::sampleFolder() + path}};
    }

    /// Links to pictures that must not be saved, with the server's answers at them.
    std::vector<std::string> hostilePictureLinks()
    {
        // Most of these links differ from a good one in a single respect. The picture at
        // /SkillMode.json is whole, but its name is that of a file which the tests place in the
        // home folder; the one at /gone.png is whole, but comes with a 404; the huge one is a
        // single pixel wider than the largest side allowed.
        const std::string picture = server.sample("/pictures/cup@2x.png");
        const std::vector<char> huge = encodePng(Image(Image::kLargestSide + 1, 1)).value();
        const std::string elsewhere = "file://" + resourceFolder() + "/icon.png";
        server.answer("/SkillMode.json", {200, picture});
        server.answer("/corrupt.png", {200, picture.substr(0, picture.size() / 2)});
        server.answer("/gone.png", {404, picture});
        server.answer("/huge.png", {200, {huge.begin(), huge.end()}});
        server.answer("/moved.png", {.status = 302, .location = elsewhere});
        std::vector<std::string> links = {elsewhere};
        for (const char* path : {"/..", "/SkillMode.json", "/corrupt.png", "/gone.png", "/huge.png", "/moved.png"})
            links.push_back(server.url(path));
        return links;
    }

    /// Presses Update, and answers each dialog until the one that ends the update, by title and text.
    std::vector<std::pair<std::string, std::string>> updateToItsEnd()
    {
        // update() has already answered the dialog that it returns, so the loop adds only those
        // that come after it. An update that ends with one dialog gives a list of one.
        const Dialog first = update();
        std::vector<std::pair<std::string, std::string>> shown{{first.title, first.text}};
        for (; dialog(); answer(Answer::ok))
            shown.emplace_back(dialog()->title, dialog()->text);
        return shown;
    }

    // Needs a team of that name with at least one player: at() throws for an unknown name, while
    // front() on an empty squad is undefined.
    static std::string opener(const char* side) { return state().teams.at(side)->players.front()->lastname; }
};

const std::string kRefused =
    "Teams could not be updated: the new team data cannot be used by this version of the game.";

TEST_F(Downloads, AnUpdateChangesTheSquadsAndTheDateForGood)
{
    launch();
    EXPECT_NE(opener("All Stars"), "Ashgrove");
    const Dialog success = update();
    EXPECT_EQ(success.title, "Success");
    EXPECT_EQ(success.text, "Teams successfully updated.\nLatest version: 2026-06-01");
    EXPECT_EQ(opener("All Stars"), "Ashgrove");

    // Without a content address nothing can be fetched, so the squads and the list seen after this
    // launch must come from what the update saved.
    options.contentUrl.clear();
    launch();
    EXPECT_EQ(opener("All Stars"), "Ashgrove");
    EXPECT_EQ(opener("Mumbai"), "Devrukhkar");
    EXPECT_EQ(PromoManager::sharedManager().getMoreGamesList().size(), 2);
}

TEST_F(Downloads, AnUpdateTakesADateOfAnyFormAndUsesItWhenItIsTheGreaterText)
{
    launch();
    // The dates are compared as text, character by character. "2026-6-1" counts as later than
    // "2026-06-01" because '6' follows '0' at the sixth character, while "2025-12-31" is already
    // smaller at the fourth. The file is saved in both cases; only its use depends on the date.
    for (const auto& [date, isUsed] : {std::pair{"2026-6-1", true}, {"2025-12-31", false}}) {
        SCOPED_TRACE(date);
        server.answer(kTeams, {200, replaced(server.sample(kTeams), "2026-06-01", date)});
        EXPECT_EQ(update().title, "Success");
        EXPECT_THAT(files::read(home / "level1.json").value_or(""), HasSubstr(date));
        EXPECT_EQ(opener("All Stars") == "Ashgrove", isUsed);
    }
    EXPECT_EQ(state().lastTeamUpdateDate, "2026-06-01");
}

TEST_F(Downloads, ABadAnswerAtAnyStepOfTheUpdateReplacesNothingAndSaysWhetherTheConnectionFailed)
{
    launch();
    // Stands in for a file installed earlier, with a content that no answer contains, so that any
    // replacement shows in the comparison.
    ASSERT_TRUE(files::write(home / "level1.json", "as it was"));
    const auto before = savedFiles();
    expectProblem("is refused");

    using Dialogs = std::vector<std::pair<std::string, std::string>>;
    const Dialogs connectionFailed = {{"Connection Error", "Teams could not be updated due to connectivity error."}};
    // Spoils one of the three files at a time while the other two are answered well. This shows
    // that good team data is not installed either when another part of the same update fails.
    for (const std::string& path : {kTeams, kIplTeams, kGames}) {
        std::vector<std::pair<ContentServer::Answer, Dialogs>> answers;
        for (const ContentServer::Answer& failed : failedTransfers(path))
            answers.emplace_back(failed, connectionFailed);
        // A list of games that cannot be used is no fault of the team data.
        if (path != kGames) {
            // Covers an empty body, valid JSON of the wrong shape, nesting 100,000 levels deep,
            // the other league's file in place of this one, and a file whose first squad has lost
            // its "players" key.
            for (const std::string& body :
                 {std::string(), std::string("null"), std::string("{}"), std::string("[7]"), repeated("[", 100'000),
                  std::string("[]"), server.sample(path == kTeams ? kIplTeams : kTeams),
                  replaced(server.sample(path), "\"players\"", "\"nobody\"")})
                answers.emplace_back(ContentServer::Answer{200, body}, Dialogs{{"Error", kRefused}});
        }

        for (const auto& [bad, dialogs] : answers) {
            SCOPED_TRACE(path + ' ' + std::to_string(bad.status) + ' ' + bad.body.substr(0, 20));
            server.answer(path, bad);
            EXPECT_EQ(updateToItsEnd(), dialogs);
            // Comparing inside EXPECT_TRUE keeps the contents of whole files out of the failure
            // message.
            EXPECT_TRUE(savedFiles() == before);
        }
        // Brings the good answer back, so that the next round again has a single bad file and the
        // last update can succeed.
        server.release();
    }
    EXPECT_EQ(update().title, "Success");
}

TEST_F(Downloads, AnUpdateThatStallsOrCannotBeSavedFails)
{
    launch();
    const auto before = savedFiles();
    // One second without data is enough to give up, which keeps the wait for the stalled answer
    // short. The default timeouts are put back before the second half of the test.
    HttpClient::sharedClient().timeouts.read = 1;
    server.answer(kTeams, {.flow = Flow::stalled});
    EXPECT_EQ(update().title, "Connection Error");
    server.release();

    HttpClient::sharedClient().timeouts = {};
    expectProblem("cannot save");
    // Refuses only writes to a path that contains "MoreGames"; the team files could still be
    // written. That the folder is unchanged afterwards shows that the update installs its files
    // together or not at all.
    files::setOperationGate([](files::Operation operation, const std::string& path) {
        return operation != files::Operation::write || path.find("MoreGames") == std::string::npos;
    });
    const Dialog full = update();
    EXPECT_EQ(full.title, "Error");
    EXPECT_EQ(full.text, "Teams could not be updated: the new team data could not be saved on this device.");
    EXPECT_TRUE(savedFiles() == before);

    // Nor is a list that arrived whole and cannot be saved a failed download at the launch's refresh: the new list
    // serves for the session.
    const std::string onlyOne =
        "[{\"name\": \"ONLY ONE\", \"imageURL\": \"" + server.url("/pictures/vellomark.png") + "\"}]";
    server.answer(kGames, {200, onlyOne});
    PromoManager::sharedManager().startDownloadingMoreGamesData();
    waitForDownloads();
    // The gate stays in force until it is taken away, and would make later writes of the list fail
    // too.
    files::setOperationGate(nullptr);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(PromoManager::sharedManager().getMoreGamesList().size(), 1);
    EXPECT_TRUE(savedFiles() == before);
}

TEST_F(Downloads, AServerWhoseCertificateNobodyVouchesForIsRefused)
{
    const ContentServer selfSigned(ContentServer::Certificate::selfSigned);
    options.contentUrl = selfSigned.url();
    launch();
    const auto before = savedFiles();
    EXPECT_EQ(update().title, "Connection Error");
    EXPECT_TRUE(savedFiles() == before);
    // The connection breaks off while the certificate is checked, before any request is sent, so
    // the server has counted none.
    EXPECT_EQ(selfSigned.request(kTeams).count, 0);
}

TEST_F(Downloads, CancelAtAnyStepSavesNothingAndOnlyCancelWorksMeanwhile)
{
    launch();
    const auto before = savedFiles();
    for (const std::string& path : {kTeams, kIplTeams, kGames}) {
        // The counts run on through the whole test, and earlier rounds have asked for some of
        // these files already. Only a rise above this number shows that the present update has
        // reached the stalled file and that the cancel will fall in the middle of it.
        const int asked = server.request(path).count;
        server.answer(path, {.flow = Flow::stalled});
        tap(Resolution::IPhone_Update_Button);
        waitInRealTimeUntil([&] { return server.request(path).count > asked; });
        // This tap must have no effect. If it opened another screen, the Cancel button would not
        // be there for the tap that follows.
        tap(Resolution::IPhone_Stats_Button);
        EXPECT_FALSE(shows(Resolution::IPhone_Play_Button));
        tap(Resolution::IPhone_Cancel_Button);

        server.release();
        waitForDownloads();
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_TRUE(shows(Resolution::IPhone_Play_Button));
    }
    EXPECT_TRUE(savedFiles() == before);
    EXPECT_EQ(update().title, "Success");
}

TEST_F(Downloads, OfflineTheUpdateSaysSoAndAsksNothing)
{
    options.contentUrl.clear();
    launch();
    PromoTiles& promotions = PromoTiles::sharedTiles();
    EXPECT_EQ(promotions.promoTimestamp, 0);
    // Clears the sounds and calls of the launch, so that the counts below belong to the update
    // alone.
    forgetRecord();
    EXPECT_THAT(update().text, HasSubstr("connected to the Internet"));
    EXPECT_EQ(dialog(), nullptr);
    // It ends as a cancel, which clicks again. The refresh of the promotions asks nothing, and fails on its own.
    EXPECT_EQ(std::ranges::count(sounds(), sound::kClick), 2);
    EXPECT_EQ(countCalls({"isInternetConnected"}), 1);
    // The attempt is noted in memory although it failed, while the time kept in the settings stays
    // at 0, as nothing was read.
    EXPECT_NEAR(promotions.promoTimestamp, wallClock(), 1);
    EXPECT_EQ(settings().getString(setting::kCrossPromoXMLParsedTimestamp, "0"), "0");
    EXPECT_EQ(promotions.validationMessage, "Promo Tiles data could not be downloaded");
    openModeSelection();
}

TEST_F(Downloads, ThePlayMenuShowsItsOwnPicturesAndDuringAnUpdateAMarkThatTurnsAHundredTimes)
{
    launch();
    const Resolution& r = resolution();
    const std::vector<std::string> menu = {r.Iphone_Menu_Background, r.IPhone_DV_Title,     "tobin_main.png",
                                           r.IPhone_Play_Button,     r.IPhone_Stats_Button, r.IPhone_Update_Button,
                                           r.IPhone_Info_Button};
    EXPECT_THAT(images(), testing::UnorderedElementsAreArray(menu));

    // The stalled answer keeps the update open, and with it the turning mark, for as long as the
    // test needs.
    server.answer(kTeams, {.flow = Flow::stalled});
    tap(Resolution::IPhone_Update_Button);
    waitInRealTimeUntil([&] { return server.request(kTeams).count == 1; });
    EXPECT_THAT(images(), testing::IsSupersetOf({"Loading-logo.png", "Loading-bar.png"}));
    // Turned, the bar takes a wider box.
    const auto boxesOfTheBar = [this] {
        // Takes ten samples over one second. A turning bar gives several widths, and one at rest
        // gives the same width ten times, which the set reduces to one.
        std::set<float> widths;
        for (int sample = 0; sample < 10; ++sample, wait(0.1f))
            widths.insert(find("Loading-bar.png").value().width);
        return widths.size();
    };
    // The bar still turns in the second after these 47 and rests once 3 more have passed. A
    // hundred turns therefore take roughly 48 to 51 seconds, or about half a second each.
    wait(47);
    EXPECT_GT(boxesOfTheBar(), 1);
    wait(3);
    EXPECT_EQ(boxesOfTheBar(), 1);
    tap(Resolution::IPhone_Cancel_Button);
    server.release();
}

TEST_F(Downloads, AnIconThatFailsDuringAnUpdateLetsItRunOnToItsOwnEnd)
{
    launch();
    // With the file gone, the chain started below depends on the server, whose 404 makes it fail
    // while the update is still waiting for the teams.
    files::remove(home / "vellomark.png");
    server.answer("/pictures/vellomark.png", {404});
    server.answer(kTeams, {.flow = Flow::stalled});
    tap(Resolution::IPhone_Update_Button);
    waitInRealTimeUntil([&] { return server.request(kTeams).count == 1; });
    PromoManager& games = PromoManager::sharedManager();
    games.saveImages();
    waitInRealTimeUntil([&] { return !games.isDownloading(); });
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(shows(Resolution::IPhone_Cancel_Button));

    // Frees the stalled team data and also ends the 404, without which the update's own chain
    // could not fetch the icon.
    server.release();
    waitInRealTimeUntil([this] { return dialog() != nullptr; });
    EXPECT_EQ(dialog()->title, "Success");
    answer(Answer::ok);
    // The update's own chain of icons has fetched the one that failed.
    waitForDownloads();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(files::exists(home / "vellomark.png"));
}

TEST_F(Downloads, QuittingDuringADownloadEndsItAndSavesNothing)
{
    server.answer(kPromos, {.flow = Flow::stalled});
    server.answer(kGames, {.flow = Flow::stalled});
    // Not launch(), which waits for the downloads to end and would never get past the two stalled
    // ones.
    start();
    waitInRealTimeUntil([this] { return server.request(kPromos).count + server.request(kGames).count == 2; });
    // Asks for the promotions while they are already being fetched. The count of 1 after the kill
    // shows that this second call sends no request of its own.
    PromoTiles::sharedTiles().startDownloadingPromoTilesData();
    kill();
    EXPECT_EQ(server.request(kPromos).count, 1);
    EXPECT_TRUE(savedFiles().empty());
}

TEST_F(Downloads, PromotionTilesAppearOpenTheirLinkAndExpire)
{
    // The first launch is at noon on 30 December 2039 and the second at noon on 2 January 2040.
    // The cup's tile expires between the two, and the bat's does not.
    options.startTime = kNoonOn1January2040 - 2 * kDay;
    launch();
    openModeSelection();
    chooseTile("cup@2x.png");
    wait(0.5f);
    EXPECT_EQ(countCalls({"openWebURL", "https://doraven.example/cup"}), 1);

    options.startTime = kNoonOn1January2040 + kDay;
    launch();
    openModeSelection();
    // The list opens on the first mode, whatever the number of tiles before it.
    EXPECT_NEAR(find("BECOME THE BEST").value().centre().x, 512, 1);
    swipeTo("bat@2x.png");
    EXPECT_FALSE(shows("cup@2x.png"));
}

TEST_F(Downloads, EachStoreAndScreenRefreshesItsOwnPromotionsOnceADay)
{
    const std::string amazon = "/db/doraven/promoData_AndroidAmazon.xml";
    options.store = "AmazonStore";
    options.screen = {480, 320};
    const std::time_t firstLaunch = options.startTime;
    // Both later launches are counted from the first one: 86399 seconds after it nothing is asked
    // again, and at 86400 the second refresh comes. The server's counts add up over the rounds,
    // hence 1, 1 and 2.
    for (const auto& [later, refreshes] : {std::pair{0 * kDay, 1}, {kDay - 1, 1}, {kDay, 2}}) {
        options.startTime = firstLaunch + later;
        launch();
        EXPECT_EQ(server.request(amazon).count, refreshes);
        EXPECT_EQ(server.request(kGames).count, refreshes);
        EXPECT_EQ(PromoTiles::sharedTiles().promoTiles.size(), 1);
    }
    // The small screen takes the picture without "@2x". Two refreshes have asked for it only once,
    // so a picture that is already saved is not fetched again.
    EXPECT_EQ(server.request("/pictures/bat.png").count, 1);
    EXPECT_EQ(server.request("/pictures/bat@2x.png").count, 0);
}

TEST_F(Downloads, AHostilePromotionFileOrPictureLeavesTheOldTilesAndEveryFile)
{
    launch();
    // One of the links ends in this file's name and leads to a good picture. If the name were
    // taken from the link unchecked, the picture would overwrite the file.
    ASSERT_TRUE(files::write(home / "SkillMode.json", "as it was"));
    const auto before = savedFiles();

    std::vector<ContentServer::Answer> answers = failedTransfers(kPromos);
    answers.push_back({200, ""});
    answers.push_back({200, repeated("<promos>", 500'000)});
    std::vector<std::string> links = hostilePictureLinks();
    // Neither the file nor a picture is taken from where a redirect leads, even from the server itself.
    answers.push_back({.status = 302, .location = "/db/doraven/promoData_AndroidAmazon.xml"});
    server.answer("/elsewhere.png", {.status = 302, .location = "/pictures/cup@2x.png"});
    links.push_back(server.url("/elsewhere.png"));
    for (const std::string& link : links)
        answers.push_back({200, replaced(server.sample(kPromos), server.url("/pictures/cup@2x.png"), link)});

    for (const ContentServer::Answer& bad : answers) {
        SCOPED_TRACE(bad.body.substr(0, 250));
        PromoTiles& promotions = PromoTiles::sharedTiles();
        // A mark that any refusal has to overwrite. Without it, the message left by the previous
        // round would pass for this round's.
        promotions.validationMessage = "ok";
        server.answer(kPromos, bad);
        promotions.startDownloadingPromoTilesData();
        waitForDownloads();
        EXPECT_NE(promotions.validationMessage, "ok");
        EXPECT_EQ(promotions.promoTiles.size(), 2);
        EXPECT_TRUE(savedFiles() == before);
    }
    openModeSelection();
}

TEST_F(Downloads, APromotionFileIsLoggedAsItIsCheckedAndAsEachTileIsLoaded)
{
    launch();
    PromoTiles& promotions = PromoTiles::sharedTiles();
    const auto linesStarting = [this](std::string_view start) {
        std::vector<std::string> found;
        std::ranges::copy_if(logLines(), std::back_inserter(found),
                             [start](const std::string& line) { return line.starts_with(start); });
        return found;
    };
    // Loads the file installed by the launch, without any download. The count is logged after each
    // tile, so two tiles give the lines "1" and "2".
    forgetRecord();
    promotions.loadPromoTilesData();
    EXPECT_THAT(linesStarting("valid promo tiles"),
                testing::ElementsAre("valid promo tiles are : 1", "valid promo tiles are : 2"));

    forgetRecord();
    server.answer(kPromos, {200, "<promos><promo>"});
    promotions.startDownloadingPromoTilesData();
    waitForDownloads();
    EXPECT_THAT(notLoggedInOrder({"xml parsing error", "TiXmlerror: ", "Error: true, code "}), testing::IsEmpty());

    // A refusal of the file's content is kept for the log, and not written there.
    forgetRecord();
    // Here the XML is well formed and only a value is out of range, so the parser has nothing to
    // report and the refusal comes from the check of the rows.
    server.answer(kPromos, {200, replaced(server.sample(kPromos), "<position>2", "<position>0")});
    promotions.startDownloadingPromoTilesData();
    waitForDownloads();
    EXPECT_THAT(promotions.validationMessage, HasSubstr("the promo in row"));
    EXPECT_THAT(linesStarting("the promo in row"), testing::IsEmpty());

    // The installed file is not checked again as it is loaded.
    ASSERT_TRUE(files::write(home / "promoTiles.xml", "<promos><promo>"));
    forgetRecord();
    promotions.loadPromoTilesData();
    EXPECT_TRUE(promotions.promoTiles.empty());
    for (const char* start : {"xml parsing error", "TiXmlerror", "Error: ", "valid promo tiles"})
        EXPECT_THAT(linesStarting(start), testing::IsEmpty()) << start;
}

TEST_F(Downloads, AFileIsDownloadedOnlyIntoAFolderThatIsThereAndFromAWholeAnswerThatIsNoRedirect)
{
    // This test calls URLtoFile without launching the game, so it has to prepare the transfers
    // itself. The stop source below is never triggered; it only supplies the token.
    prepareHttpTransfers();
    const std::stop_source stop;
    const std::string target = home / "promoTiles.tmp";
    EXPECT_FALSE(URLtoFile(server.url(kPromos), home / "absent/promoTiles.tmp", stop.get_token()));
    // No request has been sent, so the missing folder is noticed before the transfer starts, and
    // it is not created either.
    EXPECT_EQ(server.request(kPromos).count, 0);
    EXPECT_FALSE(std::filesystem::exists(home / "absent"));

    ASSERT_TRUE(files::write(target, "as it was"));
    server.answer("/moved.xml", {.status = 302, .location = kPromos});
    server.answer("/error.xml", {500, server.sample(kPromos)});
    for (const char* path : {"/moved.xml", "/error.xml"}) {
        EXPECT_FALSE(URLtoFile(server.url(path), target, stop.get_token())) << path;
        EXPECT_EQ(files::read(target), "as it was");
    }
    // The redirect pointed at this very path. That it has still not been asked for shows that the
    // redirect was not followed, which the unchanged target alone would not prove.
    EXPECT_EQ(server.request(kPromos).count, 0);
    EXPECT_TRUE(URLtoFile(server.url(kPromos), target, stop.get_token()));
    EXPECT_EQ(files::read(target), server.sample(kPromos));
}

TEST_F(Downloads, AHostileIconLinkSavesNothingAndItsRowShowsTheNeutralIcon)
{
    launch();
    ASSERT_TRUE(files::write(home / "SkillMode.json", "as it was"));
    const std::string vellomark = server.url("/pictures/vellomark.png");

    for (const std::string& link : hostilePictureLinks()) {
        SCOPED_TRACE(link);
        // Each round needs the icon to be missing, and the baseline is taken after its removal.
        // Otherwise the saved icon would hide that the new link delivered nothing.
        files::remove(home / "vellomark.png");
        auto before = savedFiles();
        server.answer(kGames, {200, replaced(server.sample(kGames), vellomark, link)});
        PromoManager::sharedManager().startDownloadingMoreGamesData();
        waitForDownloads();
        // The play menu hears of the failed icon, as of any failed download.
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(dialog()->title, "Connection Error");
        answer(Answer::ok);
        auto after = savedFiles();
        // The list is installed even though one of its links cannot be used. It is therefore
        // checked on its own and then left out of the comparison, where only the pictures and
        // other files count.
        EXPECT_THAT(after[PromoManager::kListFile], HasSubstr(link));
        before.erase(PromoManager::kListFile);
        after.erase(PromoManager::kListFile);
        EXPECT_TRUE(after == before);
    }
    openModeSelection();
    chooseTile("DV_PANEL_MoreGames.png");
    waitForScene("MoreGamesScreen");
    EXPECT_TRUE(shows("neutral_icon.png"));
}

TEST_F(Downloads, AMoreGamesListThatCannotBeUsedShowsOnlyTheReadersMessagesAndLeavesTheOldList)
{
    launch();
    PromoManager& games = PromoManager::sharedManager();
    const auto before = savedFiles();
    for (const std::string& body : {std::string("[{\"name\": "), repeated("[", 100'000)}) {
        server.answer(kGames, {200, body});
        games.startDownloadingMoreGamesData();
        waitForDownloads();
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(dialog()->title, "Error");
        // The expected text is taken from the same reader, so the test does not depend on the
        // wording of its messages.
        EXPECT_EQ(dialog()->text, parseJson(body).errors);
        answer(Answer::ok);
        // The connection did its part, and the play menu says nothing.
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_EQ(games.getMoreGamesList().size(), 2);
        EXPECT_TRUE(savedFiles() == before);
    }

    // Nor is one that comes with an update blamed on the team data, which is installed all the same.
    for (const std::string& body : {std::string(), std::string("{}"), std::string("[7]"), repeated("[", 100'000)}) {
        SCOPED_TRACE(body.substr(0, 20));
        ASSERT_TRUE(files::write(home / "level1.json", "as it was"));
        server.answer(kGames, {200, body});
        std::vector<std::pair<std::string, std::string>> dialogs;
        // A body such as {} is valid JSON without any games: the reader reports no error, and the
        // success is the only dialog. A body that it cannot read puts its messages in front, so
        // two dialogs are expected.
        if (const std::string messages = parseJson(body).errors; !messages.empty())
            dialogs.emplace_back("Error", messages);
        dialogs.emplace_back("Success", "Teams successfully updated.\nLatest version: 2026-06-01");
        EXPECT_EQ(updateToItsEnd(), dialogs);
        EXPECT_EQ(games.getMoreGamesList().size(), 2);
        EXPECT_EQ(savedFiles()[PromoManager::kListFile], before.at(PromoManager::kListFile));
        EXPECT_NE(savedFiles()["level1.json"], "as it was");
    }

    // A damaged saved list is only the one that serves until the answer, which replaces it.
    server.release();
    ASSERT_TRUE(files::write(home / PromoManager::kListFile, "[{"));
    games.startDownloadingMoreGamesData();
    waitForDownloads();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(games.getMoreGamesList().size(), 2);
}

TEST_F(Downloads, ANewIconChainStartsAgainFromTheFirstAndEndsTheOldOne)
{
    launch();
    for (const char* icon : {"vellomark.png", "pocket.png"})
        files::remove(home / icon);
    server.answer("/pictures/vellomark.png", {.flow = Flow::stalled});
    PromoManager& games = PromoManager::sharedManager();
    games.saveImages();
    // The launch asked for this icon once, so the first chain makes it 2 and the second 3. Waiting
    // for each count makes sure that the old chain is under way, held by the stalled icon, when
    // the new one replaces it.
    waitInRealTimeUntil([&] { return server.request("/pictures/vellomark.png").count == 2; });
    games.saveImages();
    waitInRealTimeUntil([&] { return server.request("/pictures/vellomark.png").count == 3; });
    server.release();
    waitForDownloads();
    EXPECT_TRUE(files::exists(home / "vellomark.png") && files::exists(home / "pocket.png"));
    // One request comes from the launch and one from the second chain. If the first chain had gone
    // on after the release, there would be a third.
    EXPECT_EQ(server.request("/pictures/pocket.png").count, 2);

    // Every chain asks for every icon, logs each as it arrives, and replaces none that is saved.
    const std::string saved = files::read(home / "vellomark.png").value();
    // Puts the other icon's bytes under this name, so that a chain which replaced the saved file
    // would be found out by the last comparison.
    ASSERT_TRUE(files::write(home / "pocket.png", saved));
    forgetRecord();
    games.saveImages();
    waitForDownloads();
    EXPECT_EQ(server.request("/pictures/vellomark.png").count, 4);
    EXPECT_EQ(server.request("/pictures/pocket.png").count, 3);
    EXPECT_THAT(logLines(), testing::ElementsAre("imageName is : vellomark.png ", "imageName is : pocket.png "));
    EXPECT_EQ(files::read(home / "pocket.png"), saved);
}

TEST_F(Downloads, TheMoreGamesRowsLeadToTheStoreOrOpenAnInstalledGame)
{
    // Set before the launch, so that this icon is never saved and its row has to show the neutral
    // one.
    server.answer("/pictures/pocket.png", {200, "not a picture"});
    launch();
    openModeSelection();
    forgetRecord();
    chooseTile("DV_PANEL_MoreGames.png");
    waitForScene("MoreGamesScreen");
    // Heights are measured from the bottom of the screen, so the greater y is the higher row: the
    // first entry stands on top.
    EXPECT_GT(find("VELLOMARK").value().y, find("DORAVEN POCKET").value().y);
    // The rows are built from the last entry up, each logged as the list holds it.
    EXPECT_THAT(notLoggedInOrder({"{\n   \"customURL\" : \"doravenpocket://\"", "imageName is : pocket.png ",
                                  "{\n   \"customURL\" : \"vellomark://\"", "imageName is : vellomark.png "}),
                testing::IsEmpty());
    EXPECT_THAT(logLines(), testing::Contains(HasSubstr("\"paid\" : \"1\"")));
    EXPECT_TRUE(shows("neutral_icon.png"));
    EXPECT_FALSE(files::exists(home / "pocket.png"));

    // A pressed store button looks as it did.
    const Point trailer = find("BTN_Trailer.png").value().centre();
    const std::vector<uint8_t> unpressed = screenshot().pixels;
    // The touch is cancelled after the screenshot instead of ended, so the button does not fire.
    // The single call to play the video, counted further down, belongs to the tap.
    activity().touch(TouchPhase::began, {0, trailer});
    waitFrames();
    EXPECT_TRUE(screenshot().pixels == unpressed);
    activity().touch(TouchPhase::cancelled, {0, trailer});

    tap("vellomark.png");
    tap("BTN_Trailer.png");
    EXPECT_EQ(countCalls({"openWebURL", "https://store.example/vellomark"}), 1);
    EXPECT_EQ(countCalls({"logFlurryEventWithParameter", "More Games icon", "app", "VELLOMARK"}), 1);
    EXPECT_EQ(countCalls({"playYouTubeVideo", "vellomark-trailer"}), 1);

    // From now on the game passes for an installed one. Once the screen is built again, its row
    // offers OPEN instead of the trailer.
    activity().setResult("canOpenUrl", true);
    pressBack();
    waitForScene("ModeSelectionMenu");
    chooseTile("DV_PANEL_MoreGames.png");
    tap("OPEN");
    EXPECT_TRUE(shows("Nothing yet."));
    EXPECT_FALSE(shows("BTN_Trailer.png"));
    EXPECT_EQ(countCalls({"openApp", "com.quorrin.vellomark"}), 1);
}

TEST_F(Downloads, TheMoreGamesRowsWrapTheirTextsAndCutThemOnlyWhereTheyWouldLeaveTheirRoom)
{
    const std::string sampleText =
        "A sample entry. This text is shown, with the three buttons below it, until the game is installed.";
    const std::string pocketText = "A second sample entry, whose icon is downloaded after the first has arrived.";
    const std::string longName = "THE VERY LONG NAME OF A GAME THAT RUNS ON PAST THE EDGE OF ITS ROW";
    const std::string longText = repeated("Every mode, every ground and every side. ", 20);
    const std::string games = replaced(server.sample(kGames), "DORAVEN POCKET", longName);
    // The long text has 820 characters, 41 repeated 20 times, which is more than a row can hold at
    // any of the screen sizes tried.
    server.answer(kGames, {200, replaced(games, pocketText, longText)});
    // Searches within one row, because both rows have buttons of the same name. If nothing
    // matches, it returns an empty node, whose name fails the checks for "..." without a crash.
    const auto shownInside = [](const Rect& row, std::string_view start) {
        const std::vector<ShownNode> shown = look::nodes();
        const auto found = std::ranges::find_if(shown, [&](const ShownNode& node) {
            return node.name.starts_with(start) && row.contains(node.rect.centre());
        });
        return found == shown.end() ? ShownNode{} : *found;
    };

    for (const Size screen : kProfileScreens) {
        SCOPED_TRACE(screen.width);
        options.screen = screen;
        launch();
        openModeSelection();
        chooseTile("DV_PANEL_MoreGames.png");
        waitForScene("MoreGamesScreen");
        std::vector<Rect> rows;
        for (const ShownNode& node : look::nodes()) {
            if (node.name == MoreGamesCell::kPanelImage)
                rows.push_back(node.rect);
        }
        ASSERT_EQ(rows.size(), 2);
        // Sorted from the greatest y down, which puts the upper row first whatever the order of
        // the nodes.
        std::ranges::sort(rows, std::ranges::greater(), &Rect::y);
        const Rect& topRow = rows[0];
        const Rect& secondRow = rows[1];
        // The rows stand at the left edge of a list a twentieth wider than they are, the first at its top.
        EXPECT_NEAR(topRow.x, (screen.width - topRow.width * 1.05f) / 2, 0.5f);
        EXPECT_NEAR(topRow.top(), screen.height, 0.5f);
        EXPECT_NEAR(secondRow.x, topRow.x, 0.01f);

        // The first icon is taller than it is wide, and is scaled by its width.
        EXPECT_NEAR(find(sampleText).value().width, topRow.width * 0.75f, 0.5f);
        EXPECT_NEAR(find("vellomark.png").value().width, topRow.width * 0.21f, 0.5f);

        const ShownNode name = shownInside(secondRow, longName.substr(0, 20));
        EXPECT_THAT(name.name, testing::EndsWith("..."));
        // The same height as the short name: the long one is neither shrunk nor wrapped onto a
        // second line, but cut.
        EXPECT_NEAR(name.rect.height, find("VELLOMARK").value().height, 0.5f);
        EXPECT_LE(name.rect.right(), secondRow.right());
        const ShownNode text = shownInside(secondRow, longText.substr(0, 20));
        EXPECT_THAT(text.name, testing::EndsWith("..."));
        // The text has to end above the buttons, but by less than the height of the name. The
        // upper limit catches a text that is cut earlier than its room requires.
        const float buttonsTop = shownInside(secondRow, "moreGames/BTN_Screenshots.png").rect.top();
        EXPECT_GE(text.rect.y, buttonsTop);
        EXPECT_LT(text.rect.y, buttonsTop + name.rect.height);
    }
}

TEST_F(Downloads, RequestsCarryTheirMethodAndBodyAndFollowARedirect)
{
    launch();
    int succeeded = 0;
    // The callback holds a reference to a local counter, so the test must not return before the
    // answers are in. The wait below sees to that, as it ends only when all four have succeeded.
    const auto count = [&](const HttpResponse& response) { succeeded += response.succeeded ? 1 : 0; };
    for (const char* path : {"/post", "/put", "/delete"})
        server.answer(path, {204});
    // Unlike a download into a file, a plain request follows the redirect. It would otherwise end
    // with the 302 and leave the counter at 3.
    server.answer("/moved", {.status = 302, .location = kGames});
    HttpManager& http = HttpManager::sharedManager();
    const HttpManager::Ticket tickets[] = {http.postRequest(server.url("/post"), "six", count, ""),
                                           http.putRequest(server.url("/put"), "{}", count, "", ""),
                                           http.deleteRequest(server.url("/delete"), count),
                                           http.getRequest(server.url("/moved"), count)};
    waitInRealTimeUntil([&] { return succeeded == std::ssize(tickets); });
    EXPECT_EQ(server.request("/post").body, "six");
    EXPECT_EQ(server.request("/put").method, "PUT");
    EXPECT_EQ(server.request("/put").contentType, "application/json");
    EXPECT_EQ(server.request("/delete").method, "DELETE");
}

} // namespace
} // namespace doraven::test
