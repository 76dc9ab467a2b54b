/*
 * Drives TcpLink over the loopback interface, with both ends in one thread, so a link gets on only
 * while a test polls it. Each End writes down what its handlers are told as a list of words, and
 * the tests compare that list, order included. pollUntil polls the fixture's two ends until a
 * condition holds; an End made inside a test must be polled by that test. Log lines are gathered
 * in warnings.
 */
#include "host/desktop/TcpLink.h"

#include "engine/base/Log.h"
#include "support/FreePort.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace doraven::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// One end of a link, and all that it has been told.
struct End {
    // The handlers capture this, so an End must stay at the address where it was built.
    explicit End(LinkRoute route)
        : link(std::move(route), {[this](const std::string&, TcpLink::Role role) {
                                      hear(role == TcpLink::Role::server ? "server" : "client");
                                  },
                                  [this](const std::string& message) { hear(message); }, [this] { hear("lost"); }})
    {
    }

    // The message "hang up" closes the link from inside its own message handler, the case in which
    // a link could go on delivering what it has already read.
    void hear(const std::string& event)
    {
        heard.push_back(event);
        if (event == "hang up")
            link.close();
    }

    bool hasLost() const { return !heard.empty() && heard.back() == "lost"; }

    TcpLink link;
    std::vector<std::string> heard;
};

class TcpLinkTest : public testing::Test {
protected:
    TcpLinkTest()
    {
        setLogSink([this](LogLevel, const std::string& line) { warnings.push_back(line); });
    }
    // The sink writes to a member of this fixture, so it is taken away before the members are
    // destroyed.
    ~TcpLinkTest() override { setLogSink(nullptr); }

    // The condition is tested before each round of polling and may do work of its own, such as
    // sending or polling a third link. False means that 20 seconds went by.
    [[nodiscard]] bool pollUntil(const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            first.link.poll();
            second.link.poll();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    void pollAWhile()
    {
        // The condition turns true on its 101st call, after 100 rounds and at least 20 ms of
        // sleep. It is for giving unwanted events time to show up.
        ASSERT_TRUE(pollUntil([polls = 0]() mutable { return ++polls > 100; }));
    }

    void connect()
    {
        first.link.open();
        second.link.open();
        ASSERT_TRUE(pollUntil([&] { return first.link.isConnected() && second.link.isConnected(); }));
    }

    /// A peer that is not bound by the link's rules.
    Socket connectStranger()
    {
        // The link opens first so that somebody is listening when the stranger calls.
        first.link.open();
        Socket stranger = Socket::connectTo(place.front());
        EXPECT_TRUE(pollUntil([&] { return first.link.isConnected(); }));
        return stranger;
    }

    // Declared before the two ends because their initialisers read it. Both get the same place to
    // listen at and to call, so the order of opening decides who serves.
    const std::vector<Endpoint> place = Endpoint::resolve(freeLoopbackPort());
    End first{{place, place}};
    End second{{place, place}};
    std::vector<std::string> warnings;
};

TEST_F(TcpLinkTest, TheFirstToLookServesAndMessagesArriveWholeAndInOrder)
{
    const std::string longest(TcpLink::kLongestMessage, 'x');
    // Sent before there is a connection, this is dropped and not kept for later: the other end's
    // first message is the gameStart one.
    first.link.send("too early");
    connect();
    first.link.send("{\"msg\":\"gameStart\"}\n");
    // A line break ends a message on the wire, so one inside the text arrives as a space, and one
    // at the end is not delivered.
    first.link.send("two\nlines");
    second.link.send(longest);
    second.link.send("");

    ASSERT_TRUE(pollUntil([&] { return first.heard.size() == 3 && second.heard.size() == 3; }));
    EXPECT_THAT(first.heard, ElementsAre("server", longest, ""));
    EXPECT_THAT(second.heard, ElementsAre("client", "{\"msg\":\"gameStart\"}", "two lines"));
}

TEST_F(TcpLinkTest, ALastMessageComesBeforeTheLossAndTheSamePortServesTheNextMatch)
{
    connect();
    first.link.send("goodbye");
    first.link.close();
    ASSERT_TRUE(pollUntil([&] { return second.hasLost(); }));

    // Opened in the reverse order, so the roles change over. The end that closed the link itself
    // hears no "lost".
    second.link.open();
    first.link.open();
    ASSERT_TRUE(pollUntil([&] { return first.link.isConnected() && second.link.isConnected(); }));
    EXPECT_THAT(first.heard, ElementsAre("server", "client"));
    EXPECT_THAT(second.heard, ElementsAre("client", "goodbye", "lost", "server"));
}

TEST_F(TcpLinkTest, AHandlerThatClosesTheLinkHearsNoMore)
{
    connect();
    first.link.send("hang up");
    first.link.send("unheard");
    first.link.close();
    ASSERT_TRUE(pollUntil([&] { return !second.link.isConnected(); }));
    pollAWhile();
    EXPECT_THAT(second.heard, ElementsAre("client", "hang up"));
}

TEST_F(TcpLinkTest, ACallerKeepsTryingUntilTheOtherMachineListens)
{
    End caller({.listen = {}, .connect = place});
    caller.link.open();
    // Nobody listens yet, and failed attempts must reach no handler.
    for (int poll = 0; poll < 100; ++poll)
        caller.link.poll();
    EXPECT_THAT(caller.heard, IsEmpty());

    first.link.open();
    ASSERT_TRUE(pollUntil([&] {
        caller.link.poll();
        return caller.link.isConnected();
    }));
    EXPECT_THAT(caller.heard, ElementsAre("client"));
}

TEST_F(TcpLinkTest, APortThatIsTakenIsReportedOnceAndUsedWhenItComesFree)
{
    Socket squatter = Socket::listenOn(place.front());
    End host({.listen = place, .connect = {}});
    host.link.open();
    for (int poll = 0; poll < 100; ++poll)
        host.link.poll();
    EXPECT_THAT(warnings, ElementsAre(testing::HasSubstr(place.front().toString())));

    // Letting go of the socket frees the port, and the host takes it on a later poll without being
    // opened again.
    squatter = {};
    for (int poll = 0; poll < 100; ++poll)
        host.link.poll();
    first.link.open();
    // The first end comes out as client only because the host now holds the port. The host needs
    // no polling here, since the system completes a connection to a listening socket.
    ASSERT_TRUE(pollUntil([&] { return first.link.isConnected(); }));
    EXPECT_THAT(first.heard, ElementsAre("client"));
}

TEST_F(TcpLinkTest, ALineInPiecesIsJoinedAndAnOversizedOneEndsTheLink)
{
    // The oversized line comes once without an end and once with one and a further message, which
    // must not be heard.
    for (const char* ending : {"", "\nnever\n"}) {
        first.heard.clear();
        const Socket stranger = connectStranger();
        for (std::string piece :
             {std::string("in pie"), "ces\n" + std::string(TcpLink::kLongestMessage + 1, 'x') + ending}) {
            ASSERT_TRUE(stranger.send(piece));
            // Polling between the pieces makes the link read "in pie" before the rest of the line
            // exists.
            pollAWhile();
        }
        ASSERT_TRUE(pollUntil([&] { return first.hasLost(); }));
        EXPECT_THAT(first.heard, ElementsAre("server", "in pieces", "lost"));
    }
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(TcpLinkTest, SendingToAPeerThatHasGoneRaisesNoSignal)
{
    // The returned socket is dropped at once, which closes the peer. A write to a closed
    // connection raises SIGPIPE by default and would end the test program.
    connectStranger();
    for (int message = 0; message < 100; ++message)
        first.link.send("anyone there?");
    ASSERT_TRUE(pollUntil([&] { return first.hasLost(); }));
    EXPECT_THAT(first.heard, ElementsAre("server", "lost"));
}

TEST_F(TcpLinkTest, APeerThatNeverReadsIsDroppedAndNeverWaitedFor)
{
    // Kept in a variable so that the connection stays open: the loss must come from unread data
    // piling up and not from a closed peer.
    const Socket deaf = connectStranger();
    const std::string message(TcpLink::kLongestMessage, 'x');
    ASSERT_TRUE(pollUntil([&] {
        first.link.send(message);
        return first.hasLost();
    }));
}

TEST(EndpointTest, ReadsAHostWithItsPortAndNothingElse)
{
    for (const char* text : {"127.0.0.1:1", "0.0.0.0:65535", "[::1]:26426"}) {
        const std::vector<Endpoint> endpoints = Endpoint::resolve(text);
        ASSERT_EQ(endpoints.size(), 1u) << text;
        EXPECT_EQ(endpoints.front().toString(), text);
    }
    // No host, no port, a port outside 1 to 65535 and a service name each give an empty list.
    for (const char* text : {"", "127.0.0.1", ":80", "127.0.0.1:", "127.0.0.1:0", "127.0.0.1:65536", "127.0.0.1:http"})
        EXPECT_TRUE(Endpoint::resolve(text).empty()) << text;
}

} // namespace
} // namespace doraven::test
