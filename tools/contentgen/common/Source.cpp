/*
 * Parses JSON files and hands out their values as small handles, each of which shares the parsed
 * document and knows its place in it, such as "/innings/0". Typed readers check the value and
 * report a mismatch with file and place. Meanwhile every key asked for is noted in a process-wide
 * register, under one mutex. Once the readers are done, the loaded documents are walked and
 * compared with that register. A step can save its register, and another can add it to its own
 * before it checks.
 */
#include "common/Source.h"

#include "common/Documents.h"
#include "common/Files.h"

#include <json/reader.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <set>

namespace contentgen {

// Shared by all handles into it, because they point into `root`, which must stay alive and
// unchanged as long as they do.
struct Source::Document {
    Path file;
    Json::Value root;
};

namespace {

/// What readers of this run asked for, by file: the places of whole values, and those of the keys of objects. A file
/// may be loaded more than once, each time for a part of it.
struct Reads {
    // Guards the three sets and the list of loaded documents. It is not recursive: code that holds
    // it must not call load, has, operator[], entry or json, which lock it themselves.
    std::mutex mutex;
    std::set<std::pair<Path, std::string>> wholes;
    std::set<std::pair<Path, std::string>> keys;
    // The places of objects of which entries were asked for by name, and whose unread keys are
    // therefore allowed.
    std::set<std::pair<Path, std::string>> libraries;
};

Reads& reads()
{
    static Reads all;
    return all;
}

// The names under which saveReads stores the sets and countReads finds them again.
std::array<std::pair<const char*, std::set<std::pair<Path, std::string>>*>, 3> kinds()
{
    return {{{"keys", &reads().keys}, {"wholes", &reads().wholes}, {"libraries", &reads().libraries}}};
}

} // namespace

std::vector<std::shared_ptr<const Source::Document>>& Source::loaded()
{
    static std::vector<std::shared_ptr<const Document>> documents;
    return documents;
}

Source::Source(std::shared_ptr<const Document> document, const Json::Value& value, std::string place)
    : m_document(std::move(document)), m_value(&value), m_place(std::move(place))
{
}

Source Source::load(const Path& file)
{
    const std::string text = readFile(file);
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    // With duplicates allowed, one of two equal keys would silently win.
    builder["rejectDupKeys"] = true;
    builder["failIfExtra"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());

    auto document = std::make_shared<Document>();
    document->file = file;
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &document->root, &errors))
        throw ContentError(file, errors);
    const std::scoped_lock lock(reads().mutex);
    loaded().push_back(document);
    return {document, document->root, ""};
}

void Source::checkEveryKeyWasRead(const Path& folder)
{
    const std::scoped_lock lock(reads().mutex);
    std::set<Path> checked;
    for (const std::shared_ptr<const Document>& document : loaded()) {
        // Seen from content/ball, content/awards/ratings.json is ../awards/ratings.json, so a path
        // that starts with ".." lies outside. A file loaded twice is checked once, since its reads
        // are pooled under its path.
        const bool isBelow = !document->file.lexically_relative(folder).begin()->string().starts_with("..");
        if (isBelow && checked.insert(document->file).second)
            Source(document, document->root, "").checkRead();
    }
}

void Source::saveReads(const Path& record, const Path& content)
{
    const std::scoped_lock lock(reads().mutex);
    Json::Value root(Json::objectValue);
    for (const auto& [kind, places] : kinds()) {
        Json::Value& list = root[kind] = Json::Value(Json::arrayValue);
        for (const auto& [file, place] : *places) {
            Json::Value entry(Json::arrayValue);
            // Stored relative to the content folder, so that countReads can put its own content
            // folder in front.
            entry.append(file.lexically_relative(content).string());
            entry.append(place);
            list.append(entry);
        }
    }
    writeJson(record, root);
}

void Source::countReads(const Path& record, const Path& content)
{
    // Must come before the lock, which load takes for itself. The entries are then read from the
    // raw value, which does not lock.
    const Source root = load(record);
    const std::scoped_lock lock(reads().mutex);
    for (const auto& [kind, places] : kinds()) {
        for (const Json::Value& entry : root.m_value->operator[](kind))
            places->emplace(content / entry[0].asString(), entry[1].asString());
    }
}

void Source::checkRead() const
{
    // json() gave this value away whole, so nothing beneath it can be told apart as unread.
    if (reads().wholes.contains({file(), m_place}))
        return;
    if (m_value->isArray()) {
        for (const Source& item : items())
            item.checkRead();
    }
    if (!m_value->isObject())
        return;
    const bool isLibrary = reads().libraries.contains({file(), m_place});
    for (const std::string& key : m_value->getMemberNames()) {
        const Source member(m_document, (*m_value)[key], m_place + "/" + key);
        const bool isRead = reads().keys.contains({file(), member.m_place});
        // An unused entry of a library is passed over with all it holds, but one that was read is
        // checked like any other value.
        if (!isRead && isLibrary)
            continue;
        if (!isRead)
            member.fail("is not a key that is read here");
        member.checkRead();
    }
}

// Notes the key even if it is absent, so asking for an optional key is enough to make it a known
// one.
bool Source::has(const std::string& key) const
{
    {
        const std::scoped_lock lock(reads().mutex);
        reads().keys.emplace(file(), m_place + "/" + key);
    }
    return m_value->isObject() && m_value->isMember(key);
}

const Path& Source::file() const
{
    return m_document->file;
}

const Json::Value& Source::json() const
{
    const std::scoped_lock lock(reads().mutex);
    reads().wholes.emplace(file(), m_place);
    return *m_value;
}

Source Source::entry(const std::string& name) const
{
    {
        const std::scoped_lock lock(reads().mutex);
        reads().libraries.emplace(file(), m_place);
    }
    return (*this)[name];
}

Source Source::operator[](const std::string& key) const
{
    if (!has(key))
        fail("lacks \"" + key + "\"");
    return {m_document, (*m_value)[key], m_place + "/" + key};
}

std::vector<Source> Source::items() const
{
    expect(m_value->isArray(), "an array");
    std::vector<Source> result;
    for (const Json::Value& item : *m_value)
        result.push_back({m_document, item, m_place + "/" + std::to_string(result.size())});
    return result;
}

std::vector<Source> Source::items(size_t count) const
{
    std::vector<Source> result = items();
    if (result.size() != count)
        fail("must hold " + std::to_string(count) + " entries");
    return result;
}

std::vector<std::pair<std::string, Source>> Source::members() const
{
    expect(m_value->isObject(), "an object");
    std::vector<std::pair<std::string, Source>> result;
    for (const std::string& key : m_value->getMemberNames())
        result.emplace_back(key, (*this)[key]);
    // getMemberNames sorts by name; the offset at which each value starts in the text brings back
    // the order of the file.
    std::ranges::sort(result, {}, [](const auto& member) { return member.second.m_value->getOffsetStart(); });
    return result;
}

std::string Source::text() const
{
    expect(m_value->isString(), "a text");
    return m_value->asString();
}

std::string Source::oneOf(const std::vector<std::string_view>& choices) const
{
    if (std::ranges::find(choices, text()) != choices.end())
        return text();
    std::string list;
    for (const std::string_view choice : choices)
        list += (list.empty() ? "\"" : " or \"") + std::string(choice) + '"';
    fail("must be " + list);
}

float Source::number() const
{
    expect(m_value->isNumeric(), "a number");
    return m_value->asFloat();
}

// A real without a fraction passes as well: 3.0 is read as 3, while 3.5 or a number too big for an
// int stops the build.
int Source::integer() const
{
    expect(m_value->isInt(), "a whole number");
    return m_value->asInt();
}

bool Source::flag() const
{
    expect(m_value->isBool(), "true or false");
    return m_value->asBool();
}

glm::vec2 Source::vec2() const
{
    const std::vector<float> values = numbers(2);
    return {values[0], values[1]};
}

glm::vec3 Source::vec3() const
{
    const std::vector<float> values = numbers(3);
    return {values[0], values[1], values[2]};
}

glm::vec3 Source::colour() const
{
    const std::string code = text();
    expect(code.size() == 7 && code[0] == '#' && code.find_first_not_of("0123456789abcdefABCDEF", 1) == code.npos,
           "a colour such as \"#FFC233\"");
    // Two hexadecimal digits make a channel: in "#FFC233", start 3 gives C2, which is 194, or
    // about 0.76 after the division.
    const auto channel = [&](size_t start) { return std::stoi(code.substr(start, 2), nullptr, 16); };
    return glm::vec3(channel(1), channel(3), channel(5)) / 255.0f;
}

// The fallback stands in only for an absent key. A value of the wrong type still stops the build,
// here and in the three readers below.
std::string Source::text(const std::string& key, const std::string& fallback) const
{
    return has(key) ? (*this)[key].text() : fallback;
}

float Source::number(const std::string& key, float fallback) const
{
    return has(key) ? (*this)[key].number() : fallback;
}

int Source::integer(const std::string& key, int fallback) const
{
    return has(key) ? (*this)[key].integer() : fallback;
}

bool Source::flag(const std::string& key, bool fallback) const
{
    return has(key) ? (*this)[key].flag() : fallback;
}

void Source::fail(const std::string& reason) const
{
    throw ContentError(file(), m_place.empty() ? reason : m_place + ": " + reason);
}

void Source::expect(bool holds, const char* what) const
{
    if (!holds)
        fail(std::string("must be ") + what);
}

std::vector<float> Source::numbers(size_t count) const
{
    std::vector<float> values;
    for (const Source& item : items())
        values.push_back(item.number());
    if (values.size() != count)
        fail("must hold " + std::to_string(count) + " numbers");
    return values;
}

} // namespace contentgen
