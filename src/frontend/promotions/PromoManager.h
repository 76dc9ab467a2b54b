#pragma once

#include "engine/base/Shared.h"
#include "engine/data/Value.h"

#include <memory>
#include <string>
#include <vector>

namespace doraven {

struct HttpResponse;

/// One of the maker's other games.
struct MoreGamesEntry {
    std::string name;
    std::string description;
    /// Shown in place of the description once the game is installed.
    std::string whatsNew;
    std::string imageURL;
    std::string videoURL;
    std::string downloadURL;
    std::string customURL;
    std::string packageName;

    /// The entry as it stands in the list, with "paid" as a truth value where it has one.
    Value loaded;

    bool isInstalled() const;
};

/// Keeps the more-games list, and downloads it and its icons.
class PromoManager {
public:
    static constexpr const char* kListFile = "MoreGames.json";
    static constexpr const char* kListOnServer = "db/moregames/Doraven-Google.json";

    static PromoManager& sharedManager() { return shared<PromoManager>(); }

    /// Nothing, unless the text is an array of objects. A text that does not parse shows the reader's messages.
    static Value parseRemoteJsonForGamesData(std::string_view text);
    /// Where the entry's icon is, or will be; empty when its link names no picture that may be saved.
    static std::string getSavedImageName(const MoreGamesEntry& entry);
    /// Whether a list has ever been downloaded.
    static bool hasSavedList();

    const std::vector<MoreGamesEntry>& getMoreGamesList() const { return moreGamesList; }
    /// Ends any download of the list or its icons.
    void setMoreGamesList(const Value& document);

    /// From the saved copy, or from the shipped one while there is none.
    void loadMoreGamesData();
    /// Replaces the list and its saved copy, and goes on to the icons. A download that fails posts "DataUpdateFail".
    void startDownloadingMoreGamesData();
    /// Downloads every icon in turn, from the first entry, in place of any such chain that is running, and saves
    /// those that are not saved yet. A failure ends the chain and posts "DataUpdateFail".
    void saveImages() { fetchIcon(0); }
    bool isDownloading() const { return m_download != nullptr; }

private:
    void onGamesDataRequestCompleted(const HttpResponse& response);
    void fetchIcon(size_t index);
    void onImageDataRequestCompleted(const HttpResponse& response, size_t imageIndex);
    void fail();
    /// `getSavedImageName` without its log line.
    static std::string savedPathOf(const MoreGamesEntry& entry);

    std::vector<MoreGamesEntry> moreGamesList;
    /// Of the list or of an icon.
    std::shared_ptr<void> m_download;
};

} // namespace doraven
