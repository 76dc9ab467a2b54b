/*
 * Chooses the coach's words and draws them on the picture of a phone. Before a match, the number
 * of matches already played picks the text; after the cup, it depends on whether the player won,
 * lost the final or went out earlier. A screen passes the chosen text on to addCoachMessage.
 */
#include "tournaments/worldcup/CoachMessages.h"

#include "core/Text.h"
#include "core/tournament/TournamentRecords.h"
#include "layout/Resolution.h"
#include "layout/ScreenKit.h"

namespace doraven {
namespace {

/// For the six pool matches and the three rounds after them. Each takes the opponent's name.
constexpr std::array kMatchMessages{
    "It's time to get on the team bus.\nWe're playing %s tonight.\n \nCoach.",
    "Pack your gear it's game time! %s are waiting.\n \nCoach.",
    "I've got some ideas about beating %s. Score more runs than them ;)\n \nCoach.",
    "We've got this one in the bag. %s are vulnerable right now.\n \nCoach.",
    "Stop doing your hair pretty boy. We're playing %s now!\n \nCoach.",
    "Looks like rain. We'll need to score quickly against %s tonight.\n \nCoach.",
    "Tonight's quarter final against %s is an important one. Team meeting downstairs now!\n \nCoach.",
    "%s are a tough team. Are you strong enough for the semi final?\n \nCoach. PS: don't forget your helmet...again",
    "This is it champ! The big one against %s. I'm counting on you. Let's go.\n \nCoach.",
};

/// The text's centre and its box, as fractions of the phone's picture.
constexpr Point kTextCentre{0.48958334f, 0.5390625f};
constexpr Size kTextBox{0.44791666f, 0.390625f};

} // namespace

std::string coachMessageBeforeMatch(const TournamentRecords& records)
{
    const TeamRecord* opponent = records.opponent();
    // The number of matches played is the index of the one to come: after six pool matches it is
    // 6, which picks the quarter final's text. With nine played there is no text left. Having an
    // opponent is taken to mean that the player has a record too.
    if (!opponent || records.userRecord()->played >= std::ssize(kMatchMessages))
        return "";
    return FormattedString(kMatchMessages[records.userRecord()->played], opponent->name.c_str());
}

const char* coachMessageAfterCup(const TournamentRecords& records)
{
    if (records.userWon())
        return "Where are you Doraven World Champion? The party's in the bar downstairs. Woot woot!\n \nCoach.";
    // A defeat in the final has its own text; whoever neither won nor lost there falls through to
    // the last one.
    if (records.userLostIn(kFinal))
        return "It's lucky my contract is up. You have learned nothing from me. Adios!\n \nCoach.";
    return "?! I'm lost for words. You've let down an entire nation. I quit.\n \n(former) Coach.";
}

void addCoachMessage(Node& screen, std::string_view message)
{
    const Resolution& r = resolution();
    const Rect picture = screen.addChild(makeBackground(r.WORLDCUP_COACH_MESSAGE_SCREEN))->boundingBox();
    // Measured on the picture as it stands on the screen, so the text follows its scaling. On a
    // picture of 960 by 640 the box is about 430 by 250, centred on 470, 345.
    const Size box{picture.width * kTextBox.width, picture.height * kTextBox.height};
    auto text = makeLabel(message, r.WORLDCUP_TEAM_COACH_MSG_FONT_SIZE, box, TextAlign::left);
    text->setColour(kBlack);
    screen.addChild(text, {.at = picture.origin() + picture.size().at(kTextCentre.x, kTextCentre.y)});
}

} // namespace doraven
