/*
 * Expands the JSON manifests of the pictures folder into a flat list of pictures to make. An entry
 * yields one picture for each row of its "each", and a second one if it has a pressed state. Row
 * and entry settings are merged into variables, from which the file name and source are
 * interpolated, and `filesOf` then works out the files and their pixel sizes. File names are
 * checked for duplicates at the end, across all manifests.
 */
#include "pictures/Manifest.h"

#include "pictures/Pictures.h"

#include <algorithm>
#include <map>
#include <optional>

namespace contentgen {
namespace {

// As an entry's "set", asks for a single file outside the set folders, at scale 1.
constexpr std::string_view kRootSet = "root";
// Settings read by the code here. The other keys of an entry or row become variables.
constexpr std::string_view kKeywords[] = {"source", "size", "pixels", "set", "each", "pressed"};

/// An entry together with one row of its "each", whose settings hold over the entry's.
struct Settings {
    Source entry;
    // The entry itself when it has no "each".
    Source row;

    bool has(const std::string& key) const { return row.has(key) || entry.has(key); }
    Source operator[](const std::string& key) const { return row.has(key) ? row[key] : entry[key]; }
};

// Booleans become "1" or "0", which `isTrue` understands. Texts may themselves hold expressions
// over the variables set so far.
std::string valueOf(const Source& value, const Variables& variables)
{
    if (value.json().isBool())
        return toText(value.flag());
    return value.json().isNumeric() ? toText(value.number()) : interpolate(value.text(), variables);
}

/// The row's parameters come first, so that the entry's can be made of them.
Variables parametersOf(const Settings& settings, Variables variables)
{
    const glm::vec2 size = settings["size"].vec2();
    // Set before the parameters so that these can be calculated from the size.
    variables["w"] = toText(size.x);
    variables["h"] = toText(size.y);
    const auto add = [&](const Source& object) {
        for (const auto& [name, value] : object.members()) {
            if (std::ranges::count(kKeywords, name) == 0)
                variables[name] = valueOf(settings[name], variables);
        }
    };
    // A row that is a plain value, such as a text in a list, is available as `item`.
    if (settings.row.json().isObject())
        add(settings.row);
    else
        variables["item"] = valueOf(settings.row, variables);
    add(settings.entry);
    return variables;
}

// A name set in both the row and the entry is listed twice, and so are all names of an entry that
// serves as its own row.
std::vector<std::string> parameterNamesOf(const Settings& settings)
{
    std::vector<std::string> names;
    for (const Source& object : {settings.row, settings.entry}) {
        if (!object.json().isObject())
            continue;
        for (const auto& [name, value] : object.members()) {
            if (std::ranges::count(kKeywords, name) == 0)
                names.push_back(name);
        }
    }
    return names;
}

std::vector<PictureFile> filesOf(const Path& name, const Settings& settings)
{
    // "pixels" holds for every set regardless of scale. Otherwise the size is scaled and rounded:
    // 25 by 11 at a scale of 1.25 gives 31 by 14.
    const auto pixels = [&](float scale) {
        const glm::ivec2 count(settings.has("pixels") ? settings["pixels"].vec2()
                                                      : glm::round(settings["size"].vec2() * scale));
        if (count.x < 1 || count.y < 1)
            settings.entry.fail("has no area");
        return count;
    };
    if (name.extension() != ".png" && name.extension() != ".jpg")
        settings.entry.fail("must be named .png or .jpg");
    // Empty when no set is named, which selects all of them.
    const std::string only = settings.has("set") ? settings["set"].text() : "";
    if (only == kRootSet)
        return {{name, pixels(1)}};
    std::vector<PictureFile> files;
    for (const PictureSet& set : kPictureSets) {
        if (only.empty() || only == set.folder)
            files.push_back({set.folder / name, pixels(static_cast<float>(set.scale))});
    }
    // The list is empty when "set" matched none of the folders.
    if (files.empty())
        settings["set"].fail("names no set");
    return files;
}

// A text gives the name of the pressed picture; true derives it, so that "a/ok.png" gives
// "a/ok_pressed.png"; false or no setting means there is none.
std::optional<Path> pressedName(const Path& name, const Settings& settings, const Variables& variables)
{
    if (!settings.has("pressed"))
        return std::nullopt;
    const Source pressed = settings["pressed"];
    if (!pressed.json().isBool())
        return interpolate(pressed.text(), variables);
    if (!pressed.flag())
        return std::nullopt;
    return name.parent_path() / (name.stem().string() + "_pressed" + name.extension().string());
}

void addPictures(const std::string& pattern, size_t entryNumber, const Settings& settings, const Variables& palette,
                 std::vector<Picture>& pictures)
{
    try {
        // Must exist before the first interpolation, and is read after the last, so both pictures
        // carry the names used by the parameters, name, source and pressed name together.
        const NamesLookedUp used;
        Variables variables = parametersOf(settings, palette);
        const Path name = interpolate(pattern, variables);
        const std::string source = interpolate(settings["source"].text(), variables);
        const std::optional<Path> pressed = pressedName(name, settings, variables);
        const glm::vec2 size = settings["size"].vec2();
        const std::vector<std::string> parameters = parameterNamesOf(settings);
        pictures.push_back(
            {settings.entry, source, variables, entryNumber, parameters, used.names(), size, filesOf(name, settings)});
        if (pressed) {
            // The pressed picture differs in this variable and its files. The parameters were
            // worked out before it was set, so their values are the same in both.
            variables["pressed"] = "1";
            pictures.push_back({settings.entry, source, variables, entryNumber, parameters, used.names(), size,
                                filesOf(*pressed, settings)});
        }
    } catch (const std::invalid_argument& error) {
        settings.row.fail(error.what());
    }
}

std::vector<Source> rowsOf(const Source& entry, const Build& build)
{
    if (!entry.has("each"))
        return {entry};
    const Source rows = entry["each"];
    // A text names a JSON file in the work folder that holds the rows; otherwise the rows stand in
    // the entry itself.
    return (rows.json().isString() ? Source::load(build.work / rows.text()) : rows).items();
}

// `emplace` keeps the first owner of a name, so the later picture is the one reported. The
// pointers stay valid because the list does not change here.
void checkNamedOnce(const std::vector<Picture>& pictures)
{
    std::map<Path, const Picture*> owners;
    for (const Picture& picture : pictures) {
        for (const PictureFile& file : picture.files) {
            if (const auto [owner, isFirst] = owners.emplace(file.name, &picture); !isFirst)
                picture.entry.fail(file.name.string() + " is already made by " + owner->second->entry.file().string());
        }
    }
}

} // namespace

std::vector<Picture> readManifests(const Build& build, const Variables& palette)
{
    std::vector<Path> manifests;
    for (const auto& file : std::filesystem::directory_iterator(build.content / kPicturesFolder)) {
        if (file.path().extension() == ".json")
            manifests.push_back(file.path());
    }
    // Directory order is unspecified; sorting keeps the pictures and entry numbers the same from
    // build to build.
    std::ranges::sort(manifests);

    std::vector<Picture> pictures;
    // Counts on across manifests. All pictures of one entry share its number.
    size_t entryNumber = 0;
    for (const Path& manifest : manifests) {
        for (const auto& [pattern, entry] : Source::load(manifest).members()) {
            for (const Source& row : rowsOf(entry, build))
                addPictures(pattern, entryNumber, {entry, row}, palette, pictures);
            ++entryNumber;
        }
    }
    checkNamedOnce(pictures);
    return pictures;
}

} // namespace contentgen
