#pragma once

#include "monkey/Phone.h"
#include "monkey/Stage.h"

namespace doraven {
struct MatchView;
}

namespace doraven::test {

/// Plays the whole game in changing moods, from a keen batsman's to a toddler's, and looks out for faults. All that
/// he does follows from the seed, so a longer run with the same seed and screen begins with the same steps.
class Monkey {
public:
    using Trace = std::function<void(const std::string& line)>;

    /// Of the options he takes the screen, the folders and the seed, which there must be. `trace` hears of each step
    /// before it is taken.
    explicit Monkey(const HeadlessOptions& options, Trace trace = {});

    /// Until that much game time has passed since he began, or he has found a fault.
    const Report& play(double minutes);

    HeadlessActivity& activity() { return m_phone.activity(); }

private:
    enum Mood {
        /// Tries what he has tried least.
        curious,
        /// Drums on the glass and the keys, without waiting for the game.
        wild,
        /// Only ever goes on, and bats well.
        keen,
        /// Goes back until he is at the play menu, which he must be able to reach from anywhere.
        homeward,
    };
    static constexpr int kMoodCount = homeward + 1;

    struct Gesture {
        const char* name;
        void (Monkey::*make)();
        /// How often he makes it in each mood.
        std::array<int, kMoodCount> weights;
    };
    static const std::vector<Gesture>& gestures();

    void step();
    /// The chance that he does something else while he waits for a ball.
    float restlessness() const;
    void followMood();
    void changeMood(Mood mood);
    /// Closes the game, and starts it again on the home of a player who has played on far, keen to go on there.
    void comeBackLater();
    void take(const std::string& step, const std::function<void()>& act);
    void makeGesture();
    void rest();

    void answerDialog();
    void bat(const MatchView& match);
    void pressButton();
    void tapWhatIsShown();
    void tapAnywhere();
    void drag();
    void useSeveralFingers();
    void haveFit();
    void pressBack();
    void pressMenu();
    void loseFocus();
    void visitBackground();
    void draw();
    void kill();
    void close();

    int& pressesOf(const Button& button);
    int appealOf(const Button& button);
    void turnPagesTo(const Button& button);
    void tap(Point point);
    void swipe(Point from, Point to, int moves);
    Point anywhere();

    Report m_report;
    Dice m_dice;
    Trace m_trace;
    Phone m_phone;

    Mood m_mood = curious;
    int64_t m_endOfMood = 0;
    /// The share of balls that he times well.
    float m_skill = 0;
    /// How often he has pressed each button of each screen, in each mood.
    std::array<std::map<std::string, int>, kMoodCount> m_presses;
    /// What is in the names of the buttons that lead to where a keen monkey means to go, if he has a goal.
    std::vector<std::string> m_errand;
    /// How often he has come back so far.
    int m_returns = 0;
};

} // namespace doraven::test
