/*
 * Keeps the promo tiles loaded and refreshes them from the server. A refresh copies its settings,
 * then a worker downloads the list to a temporary file, validates it and fetches the missing
 * pictures. The worker hands back a closure with the outcome, which installs the file by renaming
 * it and reloads the tiles, or records the fault and leaves the tiles alone. The installed list is
 * thus replaced only after its check has passed.
 */
#include "frontend/promotions/PromoTiles.h"

#include "core/GameState.h"
#include "core/SettingKeys.h"
#include "core/Text.h"
#include "core/WebAddresses.h"
#include "engine/base/Log.h"
#include "engine/data/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Files.h"
#include "frontend/promotions/ServerPictures.h"
#include "layout/Resolution.h"

namespace doraven {
namespace {

constexpr const char* kInstalledFile = "promoTiles.xml";
// Kept in the same folder as the installed file, so that a rename is enough to put it in place.
constexpr const char* kDownloadedFile = "promoTiles.tmp";
/// From this window width on, the larger of a tile's two pictures is used.
constexpr float kWideWindow = 550;

const std::string& savingFolder()
{
    return GameState::sharedGameState().fileSavingFolder;
}

bool isWide()
{
    // A refresh fetches only the size chosen here and loading names the same size, so both must
    // use this one test.
    return resolution().WINDOW_WIDTH >= kWideWindow;
}

std::string sourceUrl()
{
    const GameState& game = GameState::sharedGameState();
    // Samsung is tested first and wins if both flags are set. An Amazon build asks for
    // "db/doraven/promoData_AndroidAmazon.xml".
    const char* store = game.isSamsungStore ? "Samsung" : game.isAmazonStore ? "Amazon" : "Google";
    return WebAddresses::sharedAddresses().contentUrl(FormattedString("db/doraven/promoData_Android%s.xml", store));
}

/// The worker's part of a refresh, with its own copy of all that it needs. Each step answers with what went wrong,
/// or with an empty text.
struct Refresh {
    std::string url;
    // File names are appended directly, so it has to end with a separator.
    std::string folder;
    bool wide;

    std::string getPromoTilesData(const std::stop_token& stop) const
    {
        if (!URLtoFile(url, folder + kDownloadedFile, stop))
            return "Promo Tiles data could not be downloaded";
        return validatePromoTilesXML(stop);
    }

    std::string validatePromoTilesXML(const std::stop_token& stop) const
    {
        std::optional<std::string> xml = files::read(folder + kDownloadedFile);
        if (!xml) {
            const std::string message = "error loading new team data for validation";
            logInfo("%s", message.c_str());
            return message;
        }
        return validatePromoTiles(std::move(*xml), wide, [&](const std::string& link, const std::string& name) {
            return fetchPicture(link, name, stop);
        });
    }

    bool fetchPicture(const std::string& link, const std::string& name, const std::stop_token& stop) const
    {
        logInfo("%s imageName is : %s ", wide ? "Retina" : "Non Retina", name.c_str());
        // A picture already saved under this name is not downloaded again, so a changed picture
        // needs a link that gives another name.
        if (hasServerPicture(folder + name)) {
            logInfo("%s promo image already exists", wide ? "Retina" : "Non-retina");
            return true;
        }
        // A false answer ends the validation, and with it the whole refresh.
        const bool saved = saveServerPicture(download(link, stop), folder + name);
        logInfo("Download and save new %s promo image", wide ? "retina" : "non-retina");
        return saved;
    }
};

} // namespace

void PromoTiles::loadPromoTilesData()
{
    // The installed list comes before the shipped one. With neither, the empty text yields no
    // tiles.
    std::optional<std::string> xml = files::read(savingFolder() + kInstalledFile);
    if (!xml)
        xml = FileUtils::sharedFileUtils().readResource(kInstalledFile);
    promoTiles = loadPromoTiles(xml.value_or(""), isWide());
}

void PromoTiles::startDownloadingPromoTilesData()
{
    // Two refreshes at once would both write the one temporary file.
    if (isRefreshing())
        return;
    const Refresh refresh{sourceUrl(), savingFolder(), isWide()};
    m_refresh = HttpClient::sharedClient().run([this, refresh](const std::stop_token& stop) {
        // `fault` is computed while this closure is being built, so the download and the checks
        // run in the worker; the closure itself only applies the result.
        return [this, fault = refresh.getPromoTilesData(stop)] { updatePromoTilesData(fault); };
    });
}

void PromoTiles::updatePromoTilesData(const std::string& fault)
{
    // Done before the early returns, so that the handle is dropped on every outcome.
    m_refresh.reset();
    const std::string download = savingFolder() + kDownloadedFile;
    if (!fault.empty()) {
        validationMessage = fault;
        files::remove(download);
        return;
    }
    const bool installed = files::rename(download, savingFolder() + kInstalledFile);
    // Follows the rename so that it reads the new file. After a failed rename it loads again what
    // was there before.
    loadPromoTilesData();
    if (installed) {
        settings().setString(setting::kCrossPromoXMLParsedTimestamp, std::to_string(promoTimestamp));
        return;
    }
    // Nothing was installed: storing the time would report a failure as a success, and put the next try off for a
    // day.
    validationMessage = "Promo Tiles data could not be installed";
    files::remove(download);
}

bool PromoTiles::shouldAddPromoTile(const PromoTile& tile)
{
    // Loading fetches no pictures, so a tile from the shipped file can be within its dates and
    // still have no picture in the saving folder.
    return tile.runsOn(today_ymd()) && files::exists(picturePath(tile));
}

std::string PromoTiles::picturePath(const PromoTile& tile)
{
    return savingFolder() + tile.image;
}

} // namespace doraven
