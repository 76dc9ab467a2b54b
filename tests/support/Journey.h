#pragma once

#include "host/common/Look.h"
#include "layout/MenuScreenId.h"
#include "support/HeadlessTest.h"

namespace doraven {
class GameState;
}

namespace doraven::test {

/// Plays the whole game as a player would, by touches and keys, and sees what `look` shows (`look::screen()`,
/// `look::scene()`, `look::nodes()`, `look::match()`). A step that cannot be taken ends the test at the caller's line.
///
/// A `name` is a text exactly as it is shown, or a picture's name, whose folders may be left out.
class Journey : public HeadlessTest {
public:
    /// Launches the game, and returns with its splash screen on stage.
    void start() override;
    /// Starts the game, anew if it is running, and goes past the opening screens until the play menu takes input.
    void startAtPlayMenu(Caller caller = Caller::current());

    static GameState& state();

    /// Until the screen or match of that class is alone on stage, so that it takes input.
    void waitForScene(std::string_view className, float seconds = kTimeLimit, Caller caller = Caller::current());
    /// Until the picture or text is in view and no scene is changing.
    void waitFor(std::string_view name, float seconds = kTimeLimit, Caller caller = Caller::current());
    /// Until no scene is changing.
    void settle(Caller caller = Caller::current());

    /// Changes to the screen as the game's own screens do, and waits until it is alone on stage.
    void openScreen(MenuScreenId screen, Caller caller = Caller::current());
    /// From the play menu, by its button.
    void openModeSelection(Caller caller = Caller::current());

    bool shows(std::string_view name) const { return find(name).has_value(); }
    /// The box of the frontmost one in view.
    std::optional<Rect> find(std::string_view name) const;
    /// Those in view, in drawing order.
    std::vector<std::string> texts() const;
    std::vector<std::string> images() const;
    /// How many pictures or texts of this name the page in the middle of a list shows.
    static std::ptrdiff_t countOnMiddlePage(std::string_view name);

    /// The finger goes down, and comes up one frame later.
    void tap(Point point, Caller caller = Caller::current());
    /// Waits for the picture or text, and taps its centre.
    void tap(std::string_view name, Caller caller = Caller::current());
    /// A drag of `moves` steps, one frame each.
    void swipe(Point from, Point to, int moves = 5);
    /// Turns the pages of a list until the tile with this picture or text is on the page in the middle.
    void swipeTo(std::string_view name, Caller caller = Caller::current());
    /// Swipes to the tile and taps it. Its handler runs a moment later.
    void chooseTile(std::string_view name, Caller caller = Caller::current());

    void pressBack() { activity().pressKey(Key::back); }
    void pressMenu() { activity().pressKey(Key::menu); }
    void toBackground() { activity().setInBackground(true); }
    void toForeground() { activity().setInBackground(false); }

    Image screenshot(Caller caller = Caller::current());

private:
    void await(const std::string& what, const std::function<bool()>& condition, float seconds, Caller caller);
    void turnPage(float direction, float y);
};

} // namespace doraven::test
