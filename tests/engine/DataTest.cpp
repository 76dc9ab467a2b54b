/*
 * Checks how data is held, read and kept between runs. JSON and property lists are both parsed
 * into trees of `Value`, whose leaves are texts that get read as numbers on demand. Settings are
 * changed in memory, saved by the next frame of the director, and read again after `restart()`,
 * either from a file in the test's own folder or through the store of an activity. Two in-memory
 * doubles note what the settings ask of them, and a gate on file operations makes writes fail at a
 * chosen step.
 */
#include "engine/EngineTest.h"
#include "engine/data/Json.h"
#include "engine/data/PropertyList.h"
#include "engine/data/Settings.h"
#include "engine/platform/Activity.h"
#include "engine/platform/Files.h"

#include <filesystem>

namespace doraven::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Data = EngineTest;
using StoredSettings = EngineTest;

TEST_F(Data, ValuesShareWhatTheyHoldUntilClonedAndAreSafeToMisread)
{
    const Value document = parseJson(R"({"team": {"won": 1}})").root;
    const Value copy = document.clone();
    const Value won = document["team"]["won"];
    // `won` refers to the same node as `document`, so a write through it is seen there although
    // both are const; `copy` was cloned before and keeps 1.
    won.setText("2");
    EXPECT_EQ(document["team"]["won"].toInt(), 2);
    EXPECT_EQ(copy["team"]["won"].toInt(), 1);

    // Missing keys and indexes give an empty value that can be indexed further, so a long path
    // needs a check at its end alone.
    EXPECT_FALSE(document["none"][3]["deeper"]);
    EXPECT_FALSE(document[-1]);
    EXPECT_EQ(document.text(), "");
    EXPECT_EQ(Value("99999999999999").toInt(), 0);
    EXPECT_EQ(Value("nan").toFloat(), 0);
}

TEST_F(Data, JsonLeavesBecomeTextsAndSurviveWriting)
{
    const Value root = parseJson(R"([-5, 2147483648, 7.25, true, null, "a", {"b": null} /* note */, []])").root;
    // Nulls vanish from arrays and objects alike, `true` becomes "1", and the comment is skipped.
    // 2147483648 is over the highest `int` but still fits an `unsigned`, so it stays whole.
    EXPECT_EQ(toCompactJson(root), R"(["-5","2147483648","7.250000","1","a",{},[]])"
                                   "\n");
    EXPECT_EQ(parseJson(toStyledJson(root)).root, root);

    // Whole numbers beyond the lowest `int` and the highest `unsigned` are written as reals.
    const Value edges = parseJson("[-2147483648, 4294967295, -2147483649, 4294967296, 1.0]").root;
    EXPECT_EQ(edges,
              Value::array({"-2147483648", "4294967295", "-2147483649.000000", "4294967296.000000", "1.000000"}));
}

TEST_F(Data, BrokenOrEndlesslyNestedJsonGivesAnError)
{
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string(100'000, '[')}) {
        const ParsedJson parsed = parseJson(text);
        EXPECT_FALSE(parsed.root);
        EXPECT_NE(parsed.errors, "");
    }
}

TEST_F(Data, PropertyListsBecomeTheSameTree)
{
    const std::string text = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>list</key><array><integer>-3"
                             "</integer><real>0.5</real><true/><string>{1, 2.5}</string></array></dict></plist>";
    ASSERT_TRUE(files::write(home / "whole.plist", text));
    // The cut falls one character before the end of `</integer>`, so the text breaks off inside a
    // closing tag.
    ASSERT_TRUE(files::write(home / "cut.plist", text.substr(0, 90)));
    std::string deep = "<plist><dict><key>kept</key><string>whole</string><key>list</key>";
    constexpr int kLevels = 100'000;
    // The first half of the rounds opens arrays and the second closes them, so the text is well
    // formed and its depth is what gets it refused. The whole list is given up, `kept` included.
    for (int level = 0; level < 2 * kLevels; ++level)
        deep += level < kLevels ? "<array>" : "</array>";
    ASSERT_TRUE(files::write(home / "deep.plist", deep + "</dict></plist>"));

    const Value list = loadPropertyList(home / "whole.plist")["list"];
    EXPECT_EQ(list, Value::array({"-3", "0.500000", "1", "{1, 2.5}"}));
    EXPECT_EQ(pointFromString(list[3].text()), (Point{1, 2.5f}));
    EXPECT_FALSE(loadPropertyList(home / "cut.plist"));
    EXPECT_FALSE(loadPropertyList("none.plist"));
    EXPECT_FALSE(loadPropertyList(home / "deep.plist"));
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("cut.plist"), HasSubstr("none.plist"), HasSubstr("deep.plist")));
}

TEST_F(Data, AWriteThatFailsAtAnyStepLeavesTheOldFileAndSaysSo)
{
    using enum files::Operation;
    const std::string path = home / "save";
    ASSERT_TRUE(files::write(path, "old"));
    for (const files::Operation failing : {create, write, sync, rename}) {
        // The gate refuses the one operation under test and lets the others through. It refers to
        // the loop's variable, so it is taken away before the round ends.
        files::setOperationGate([&](files::Operation operation, const std::string&) { return operation != failing; });
        EXPECT_FALSE(files::write(path, "new"));
        files::setOperationGate(nullptr);

        EXPECT_EQ(files::read(path), "old");
        // One entry in the folder means that no half-written helper file is left next to the old
        // one.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 1);
        EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr(path)));
    }
}

TEST_F(StoredSettings, AreDurableByTheEndOfTheFrame)
{
    settings().setBool("flag", false);
    settings().setFloat("rate", 1.0f / 3);
    settings().setString("name", "");
    run(0);
    // Set after the last frame, so no save picks it up: a restart does not flush, and the default
    // -99 comes back below.
    settings().setInt("count", 7);
    restart();

    EXPECT_FALSE(settings().getBool("flag", true));
    EXPECT_EQ(settings().getString("rate"), "0.333333");
    // An empty text that was stored differs from a missing key, so the default is not used.
    EXPECT_EQ(settings().getString("name", "nobody"), "");
    EXPECT_EQ(settings().getInt("count", -99), -99);
}

TEST_F(StoredSettings, AFailedSaveIsReportedOnceAndMadeUpLater)
{
    files::setOperationGate([](files::Operation, const std::string&) { return false; });
    settings().setInt("count", 7);
    run(1);
    files::setOperationGate(nullptr);
    EXPECT_EQ(takeWarnings().size(), 1);

    EXPECT_TRUE(settings().flush());
    restart();
    EXPECT_EQ(settings().getInt("count"), 7);
}

/// Keeps the settings in memory, and notes down each save that it is given.
class KeepingActivity final : public Activity, private SettingsStore {
public:
    std::optional<bool> call(const ActivityMethod& /*method*/, std::span<const std::string> /*arguments*/) override
    {
        return std::nullopt;
    }
    AudioDevice& audioDevice() override { std::abort(); }
    SettingsStore* settingsStore() override { return this; }

    std::map<std::string, std::string, std::less<>> values;
    int reads = 0;
    /// Each save as "key type value" lines.
    std::vector<std::vector<std::string>> saves;
    bool saving = true;

private:
    std::optional<std::string> read(std::string_view key) override
    {
        ++reads;
        const auto value = values.find(key);
        return value == values.end() ? std::nullopt : std::optional(value->second);
    }

    bool write(std::span<const StoredSetting> settings) override
    {
        // Indexed by the number of the setting's type, so the order here has to match that
        // enumeration.
        constexpr const char* kTypes[] = {"bool", "int", "float", "string"};
        std::vector<std::string>& save = saves.emplace_back();
        for (const StoredSetting& setting : settings) {
            save.push_back(setting.key + ' ' + kTypes[static_cast<size_t>(setting.type)] + ' ' + setting.value);
            if (saving)
                values[setting.key] = setting.value;
        }
        // With `saving` off the save is still noted, but `values` stays as it was and the caller
        // is told of the failure.
        return saving;
    }
};

TEST_F(StoredSettings, AreReadFromTheActivityOnceAndHandedBackOnceAFrame)
{
    KeepingActivity activity;
    activity.values = {{"count", "7"}, {"rate", "2.500000"}};
    setActivity(&activity);
    restart();

    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(settings().getInt("count"), 7);
        EXPECT_EQ(settings().getFloat("rate"), 2.5f);
        EXPECT_FALSE(settings().has("name"));
    }
    // Six questions cost three reads: found values and the absence of `name` are both remembered.
    EXPECT_EQ(activity.reads, 3);

    settings().setInt("count", 8);
    settings().setBool("flag", true);
    settings().setInt("count", 9);
    settings().setFloat("rate", 2.5f);
    run(0.5f);
    // `count` is saved once with its last value, and `rate` is left out because it was set to what
    // it already held.
    EXPECT_THAT(activity.saves, ElementsAre(ElementsAre("count int 9", "flag bool true")));

    // A save that fails is offered again with what changes next.
    activity.saving = false;
    settings().setString("name", "Asha");
    run(0.5f);
    activity.saving = true;
    settings().setInt("count", 10);
    run(0);
    EXPECT_THAT(activity.saves[1], ElementsAre("name string Asha"));
    EXPECT_THAT(activity.saves[2], ElementsAre("name string Asha", "count int 10"));
    EXPECT_EQ(activity.saves.size(), 3);

    // The activity is a local and dies before the fixture shuts the engine down, so the engine
    // must let go of it here.
    setActivity(nullptr);
    EXPECT_FALSE(files::exists(home / Settings::kFileName));
}

/// Legacy settings in memory, which note down each time that they let go of keys.
class LegacyInMemory final : public LegacySettings {
public:
    LegacyInMemory(std::map<std::string, std::string, std::less<>> values, std::vector<Events>& forgotten)
        : m_values(std::move(values)), m_forgotten(forgotten)
    {
    }

    std::optional<std::string> find(std::string_view key) override
    {
        const auto value = m_values.find(key);
        return value == m_values.end() ? std::nullopt : std::optional(value->second);
    }

    void forget(std::span<const std::string> keys) override
    {
        m_forgotten.emplace_back(keys.begin(), keys.end());
        for (const std::string& key : keys)
            m_values.erase(key);
    }

private:
    std::map<std::string, std::string, std::less<>> m_values;
    std::vector<Events>& m_forgotten;
};

TEST_F(StoredSettings, LegacyValuesMoveInWithTheFramesSaveAndLeaveOnlyOnceTheStoreHoldsThem)
{
    KeepingActivity activity;
    activity.values = {{"count", "9"}};
    setActivity(&activity);
    restart();
    std::vector<Events> forgotten;
    settings().setLegacySettings(std::make_unique<LegacyInMemory>(
        std::map<std::string, std::string, std::less<>>{
            {"count", "5"}, {"rate", "2.5"}, {"flag", "true"}, {"name", "Asha"}, {"later", "1"}},
        forgotten));

    // A store that holds the key as well took it before the game ended, and may have had it changed since.
    EXPECT_EQ(settings().getInt("count"), 9);
    EXPECT_EQ(settings().getFloat("rate"), 2.5f);
    EXPECT_TRUE(settings().getBool("flag"));
    activity.saving = false;
    run(0);
    // The store refused the save, so the legacy settings still hold the sole stored copy of `rate`
    // and `flag`.
    EXPECT_THAT(forgotten, testing::IsEmpty());

    activity.saving = true;
    settings().setString("name", "Ravi");
    run(0);
    EXPECT_THAT(activity.saves, ElementsAre(ElementsAre("rate float 2.500000", "flag bool true"),
                                            ElementsAre("rate float 2.500000", "flag bool true", "name string Ravi")));
    // `count` is let go without being saved, since the store already had it; `name` goes because a
    // new value replaced it. `later` had not been asked for by then, so it stays.
    EXPECT_THAT(forgotten, ElementsAre(ElementsAre("count", "rate", "flag", "name")));
    EXPECT_EQ(settings().getString("later"), "1");

    setActivity(nullptr);
}

TEST_F(StoredSettings, ADamagedFileIsKeptBesideAndDefaultsApply)
{
    const std::string path = home / Settings::kFileName;
    ASSERT_TRUE(files::write(path, "{\"count\": \"7"));
    restart();
    EXPECT_EQ(settings().getInt("count", 3), 3);
    settings().setInt("count", 4);
    run(0);
    // The unreadable text is kept under another name, so the new file that the frame saves does
    // not replace it.
    EXPECT_EQ(files::read(path + ".damaged"), "{\"count\": \"7");
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("damaged")));
}

} // namespace
} // namespace doraven::test
