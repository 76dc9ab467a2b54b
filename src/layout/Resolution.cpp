/*
 * Holds the one layout profile in force and works out scales against it. The first profile comes
 * from the frame's width; installing another assigns over the same shared object, so references
 * stay valid. The scales are computed afresh at each call.
 */
#include "layout/Resolution.h"

#include "engine/base/Shared.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace doraven {
namespace {

struct ActiveProfile {
    Resolution values{Metrics(profileForWidth(Director::sharedDirector().view().frameSize().width), 0)};
};

float scaleToFit(float length, float space)
{
    return length > 0 ? space / length : 1;
}

} // namespace

Resolution::Resolution(const Metrics& metrics)
    : Metrics(metrics), ImageNames(metrics), FieldLayout(metrics), HudLayout(metrics), OverlayLayout(metrics),
      MenuLayout(metrics), LeagueLayout(metrics), WorldCupLayout(metrics)
{
}

Profile profileForWidth(float pixels)
{
    if (pixels >= 1024)
        return Profile::k1024x600;
    if (pixels >= 830)
        return Profile::k854x480;
    return pixels >= 550 ? Profile::k800x480 : Profile::k480x320;
}

const Resolution& resolution()
{
    return shared<ActiveProfile>().values;
}

void installResolution(Profile profile, float windowWidth)
{
    shared<ActiveProfile>().values = Resolution(Metrics(profile, windowWidth));
}

float fitToWidthScale(const Node& node)
{
    return scaleToFit(node.contentSize().width, resolution().WINDOW_WIDTH);
}

float fitToHeightScale(const Node& node)
{
    return scaleToFit(node.contentSize().height, resolution().WINDOW_HEIGHT);
}

float bgScale(const Node& node)
{
    // In a layout of 800 by 480, a node of 400 by 300 gets 2 and 1.6. The larger covers the window
    // and overhangs in height.
    return std::max(fitToWidthScale(node), fitToHeightScale(node));
}

} // namespace doraven
