#pragma once

#include "engine/base/Shared.h"

#include <string>

namespace doraven {

/// The services of the device, as the Android activity offers them. One that it lacks does nothing and answers false.
class DVHelper_android {
public:
    bool isInternetConnected();
    void openURL(const std::string& url);
    void openAppStore(const std::string& url);
    void openApp(const std::string& package);
    /// Whether a promoted app is installed.
    bool canOpenUrl(const std::string& url, const std::string& package);

    /// The World Cup's intro. The activity reports its end.
    void playVideo();
    void playTrailer(const std::string& videoId);

    void openFacebookURL();
    void openTwitterURL();
    bool isFBLoggedIn();
    bool isTwitterLoggedIn();
    bool isSocialAvailable();
    void postToFB(const std::string& text);
    void postToTwitter(const std::string& text);

    /// Answered through `nativeMessageBoxOK` or `nativeMessageBoxCancel`.
    void messageBoxOkCancel(const std::string& message, const std::string& title);
    void forceQuitGame();

    /// Both convert tournament saves of earlier releases, and answer false when a new file could not be written.
    bool loadTeamsData();
    bool loadMatchesData();

private:
    static bool loadWCTeamsData();
    static bool loadIplTeamsData();
    static bool loadWCMatchesData();
    static bool loadIplMatchesData();
};

/// The services that the game calls: the platform's, and those that are the same on any.
class DVHelper : public DVHelper_android {
public:
    static DVHelper& sharedHelper() { return shared<DVHelper>(); }

    /// The player has confirmed that the statistics are to be reset.
    void messageBoxOkPress();

    /// Converts the tournament saves of earlier releases, once in an installation.
    void loadMigrationData();
    /// Reads the stored flags into `GameState::achievementFlags`.
    void loadAchievementData();

    /// Refreshes the promotion tiles and the more-games list once a day, and loads the saved ones in between.
    void checkPromoTileDownload();
};

/// Asks the activity to report its saving folder again.
void getPathForSavingFile();
void muteSoundStreams();
void showPlasmaBox();
/// Answered through `nativeQuitBox`.
void quitAlertDialog(const std::string& title, const std::string& message, const std::string& okText,
                     const std::string& cancelText);

} // namespace doraven
