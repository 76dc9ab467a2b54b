#pragma once

#include "support/ContentServer.h"
#include "support/Journey.h"

#include <map>

namespace doraven::test {

/// A journey with a content server of its own, which the game is pointed at from its first start.
class OnlineJourney : public Journey {
protected:
    OnlineJourney();
    /// The game goes before the server that it may still be talking to.
    ~OnlineJourney() override;

    /// Until neither the promotions nor the list of more games are being downloaded. In real time.
    void waitForDownloads(Caller caller = Caller::current());
    /// Once the downloads are over, presses Update on the play menu, and answers the dialog that ends the update.
    Dialog update(Caller caller = Caller::current());

    /// What each file of the home folder holds, by its name.
    std::map<std::string, std::string> homeFiles() const;

    ContentServer server;
};

} // namespace doraven::test
