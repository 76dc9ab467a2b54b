/*
 * Takes the web addresses from the build's macros into plain members and joins paths to two of
 * them. The joining is done anew at each call, so a changed contentServer counts from the next
 * contentUrl on.
 */
#include "core/WebAddresses.h"

#include "engine/base/Shared.h"

namespace doraven {
namespace {

std::string joined(const std::string& base, std::string_view path)
{
    // Leaves one slash at the seam: "base/" with "/page" and "base" with "page" both give
    // "base/page".
    if (path.starts_with('/'))
        path.remove_prefix(1);
    return base + (base.ends_with('/') ? "" : "/") + std::string(path);
}

} // namespace

WebAddresses& WebAddresses::sharedAddresses()
{
    return shared<WebAddresses>();
}

WebAddresses::WebAddresses()
    : contentServer(DORAVEN_CONTENT_SERVER), supportPage(DORAVEN_SUPPORT_PAGE), supportEmail(DORAVEN_SUPPORT_EMAIL),
      gamesPage(DORAVEN_GAMES_PAGE), downloadLink(DORAVEN_DOWNLOAD_LINK), facebookPage(DORAVEN_FACEBOOK_PAGE),
      twitterPage(DORAVEN_TWITTER_PAGE), amazonStoreId(DORAVEN_AMAZON_STORE_ID)
{
}

std::string WebAddresses::contentUrl(std::string_view path) const
{
    return joined(contentServer, path);
}

std::string WebAddresses::gameUrl(std::string_view path) const
{
    return joined(gamesPage, path);
}

} // namespace doraven
