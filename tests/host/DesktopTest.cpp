#include "engine/data/Json.h"
#include "engine/data/Settings.h"
#include "engine/platform/Files.h"
#include "support/DrivenGame.h"
#include "support/VirtualDesktop.h"

#include <gmock/gmock.h>

#include <csignal>
#include <set>
#include <thread>

namespace doraven::test {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr Point kPlayButton = VirtualDesktop::kScreen.at(0.5f, 0.42f);
/// The quit dialog's, as the desktop draws it on this screen.
constexpr Point kCancelButton{181, 129};

[[nodiscard]] bool becomesTrue(const std::function<bool()>& condition)
{
    for (int attempt = 0; attempt < 1000 && !condition(); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return condition();
}

/// What the display shows once it has stopped changing.
std::vector<uint32_t> stillPicture(const VirtualDesktop& desktop)
{
    std::vector<uint32_t> picture;
    while (std::exchange(picture, desktop.pixels()) != picture)
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return picture;
}

TEST(DesktopTest, MouseAndKeysLeadFromTheSplashToTheModesAndOutThroughTheQuitDialog)
{
    VirtualDesktop desktop;
    desktop.waitForScene("DVSplashScreen");
    desktop.waitForScene("FirstRunSplash");
    desktop.click(VirtualDesktop::kScreen.centre());
    desktop.waitForScene("PlayMenuLayer");
    desktop.click(kPlayButton);
    desktop.waitForScene("ModeSelectionMenu");
    desktop.press("Escape");
    desktop.waitForScene("PlayMenuLayer");

    const std::vector<uint32_t> menu = stillPicture(desktop);
    EXPECT_GT(std::set(menu.begin(), menu.end()).size(), 1000u);
    desktop.press("Escape");
    ASSERT_TRUE(becomesTrue([&] { return desktop.pixels() != menu; }));
    desktop.click(kPlayButton + Point{0, 20});
    desktop.click(kCancelButton);
    ASSERT_TRUE(becomesTrue([&] { return desktop.pixels() == menu; }));

    desktop.press("Escape");
    desktop.press("Return");
    EXPECT_EQ(desktop.game().finish(), 0) << desktop.game().output();
    EXPECT_THAT(desktop.game().output(), Not(HasSubstr("warning")));
}

TEST(DesktopTest, WithoutASoundDeviceItSaysSoOnceAndClosingSavesTheProgress)
{
    // A list longer than the game keeps is cut as it is loaded, and so tells when the progress has been saved again.
    const TemporaryFolder home;
    const std::string file = home / Settings::kFileName;
    const auto stored = [&] { return parseJson(files::read(file).value_or("")).root; };
    DrivenGame({"--home", home.path()}).tell("wait 7");
    const Value edited = stored();
    edited.set("bowlerStats", 8);
    ASSERT_TRUE(files::write(file, toStyledJson(edited)));

    VirtualDesktop desktop({"--home", home.path()}, {"SDL_AUDIODRIVER=none"});
    desktop.waitForLog("warning: playing without sound");
    desktop.waitForScene("FirstRunSplash");
    ASSERT_EQ(stored()["bowlerStats"].toInt(), 8);

    // SDL reports this signal as it reports the window's close button.
    kill(desktop.game().id(), SIGTERM);
    EXPECT_FALSE(desktop.game().skipTo("warning")) << desktop.game().output();
    EXPECT_EQ(desktop.game().finish(), 0) << desktop.game().output();
    EXPECT_EQ(stored()["bowlerStats"].toInt(), 6);
}

} // namespace
} // namespace doraven::test
