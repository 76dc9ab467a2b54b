#pragma once

#include <string>
#include <string_view>

namespace doraven {

/// Where the game finds its maker on the web. They are settings of the build, in cmake/WebAddresses.cmake.
struct WebAddresses {
    static WebAddresses& sharedAddresses();
    WebAddresses();

    /// The address of a file on the content server, from a path such as "db/doraven/teamData.json".
    std::string contentUrl(std::string_view path) const;
    /// The address of a page below `gamesPage`.
    std::string gameUrl(std::string_view path) const;

    /// A host may name another before the game starts.
    std::string contentServer;
    std::string supportPage;
    /// Named in the disclaimer, for anyone who objects to being in the game.
    std::string supportEmail;
    std::string gamesPage;
    /// The short link in what the player shares.
    std::string downloadLink;
    std::string facebookPage;
    std::string twitterPage;
    /// The game's id in the Amazon store.
    std::string amazonStoreId;
};

} // namespace doraven
