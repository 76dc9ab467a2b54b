#include "engine/data/Settings.h"
#include "engine/platform/Files.h"
#include "support/Folders.h"
#include "support/Process.h"

#include <gmock/gmock.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <set>

namespace doraven::test {
namespace {

using testing::HasSubstr;
using testing::Not;

/// "name signature" for a static method of the activity, and "class.name" for a native method.
using Methods = std::set<std::string>;

constexpr char kNoStore[] = "the activity lacks getSetting or putSettings";

/// Runs a program of android/com/quorrin/doraven, where its steps and their checks are, in the desktop's virtual
/// machine. The folders that it is given are named with characters of two, three and four bytes in UTF-8.
class JavaActivityTest : public testing::Test {
protected:
    JavaActivityTest()
    {
        std::filesystem::create_directory(saves);
        std::filesystem::create_directory_symlink(resourceFolder(), folder / ("resources" + kOddName + "\uFFFD"));
    }

    /// The virtual machine raises SIGSEGV in the course of its own work, and never frees what it allocates at its
    /// start. Its standard error, which Android would not show, is kept apart and must stay empty: the activity sends
    /// its own to the log, as Android's runtime does, and so must the library.
    std::string run(const std::string& jar, const std::vector<std::string>& program)
    {
        const std::string errors = folder / "errors";
        std::vector<std::string> command{"sh",
                                         "-c",
                                         R"(export LD_PRELOAD="$JAVA_PRELOAD"; exec "$0" "$@" 2>"$JAVA_ERRORS")",
                                         DORAVEN_JAVA,
                                         "-Xcheck:jni",
                                         "-Djava.library.path=" + binaryFolder(),
                                         "-cp",
                                         binaryFolder() + '/' + jar};
        command.insert(command.end(), program.begin(), program.end());
        Process java(command, {"JAVA_PRELOAD=" DORAVEN_JAVA_PRELOAD, "JAVA_ERRORS=" + errors,
                               "ASAN_OPTIONS=handle_segv=0:detect_leaks=0"});
        EXPECT_EQ(java.finish(), 0) << java.output();
        EXPECT_THAT(java.output(), Not(testing::ContainsRegex("WARNING|Warning|FATAL")));
        EXPECT_EQ(files::read(errors), "");
        return java.output();
    }

    const std::string kOddName = "\u00E9\u2013\U0001F3CF";
    const TemporaryFolder folder;
    const std::string saves = folder / ("saves" + kOddName);
};

TEST_F(JavaActivityTest, TheLibraryLivesThroughAnApplicationsLifeUnderTheCheckedInterface)
{
    const std::string oldSettings = saves + "/UserDefault2.xml";
    ASSERT_TRUE(files::write(oldSettings, "<root><careerSixes>12</careerSixes><xmlDate>2011-3-4</xmlDate></root>"));

    const std::string output = run("test-activity.jar", {"com.quorrin.doraven.Lifetime", folder.path()});
    EXPECT_THAT(output, HasSubstr("lived to the end"));
    EXPECT_THAT(output, HasSubstr("W/System.err: java.lang.IllegalStateException: the speaker is broken"));
    EXPECT_THAT(output, HasSubstr("W/Doraven: the call of the activity's playEffect ended in an exception"));
    EXPECT_THAT(output, HasSubstr("I/Doraven: inside openWebUrl of DVHelper_android"));
    EXPECT_THAT(output, Not(HasSubstr(kNoStore)));
    EXPECT_FALSE(files::exists(oldSettings));
    EXPECT_FALSE(files::exists(saves + '/' + Settings::kFileName));
}

TEST_F(JavaActivityTest, AnActivityWithoutAStoreHasTheSettingsKeptInAFile)
{
    for (const char* start : {"first", "second"}) {
        const std::string output =
            run("test-activity-without-store.jar", {"com.quorrin.doraven.Restart", folder.path(), start});
        EXPECT_THAT(output, HasSubstr(std::string("started ") + start));
        EXPECT_EQ(output.find(kNoStore), output.rfind(kNoStore)) << "said more than once";
        EXPECT_THAT(output, HasSubstr(std::string("W/Doraven: ") + kNoStore));
    }
    EXPECT_THAT(files::read(saves + '/' + Settings::kFileName).value_or(""), HasSubstr("FirstRunShown"));
}

/// Each match of `pattern` in `text`, which must outlive them.
std::vector<std::smatch> matchesIn(const std::string& text, const std::regex& pattern)
{
    return {std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()};
}

/// Counts each time that a file of the folder is replaced or removed, from now on.
class FileChanges {
public:
    explicit FileChanges(const std::string& folder) : m_queue(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        EXPECT_GE(inotify_add_watch(m_queue, folder.c_str(), IN_MOVED_TO | IN_DELETE), 0);
    }
    ~FileChanges() { close(m_queue); }
    FileChanges(const FileChanges&) = delete;
    FileChanges& operator=(const FileChanges&) = delete;

    /// Those of the file since the last count.
    int count(std::string_view name) const
    {
        int changes = 0;
        alignas(inotify_event) char events[4096];
        for (ssize_t size; (size = read(m_queue, events, sizeof events)) > 0;) {
            for (ssize_t offset = 0; offset < size;) {
                const auto& event = *reinterpret_cast<const inotify_event*>(events + offset);
                changes += event.len > 0 && name == event.name;
                offset += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
            }
        }
        return changes;
    }

private:
    int m_queue;
};

/// What the program printed frame by frame: how many saves the store made in each, and in which the earlier
/// settings file changed.
struct Frames {
    explicit Frames(const std::string& output)
    {
        const std::regex line(R"(^(saves|the earlier settings changed) in frame (\d+)(: (\d+))?$)",
                              std::regex::multiline);
        for (const std::smatch& match : matchesIn(output, line)) {
            if (match[1] == "saves")
                saves[std::stoi(match[2])] = std::stoi(match[4]);
            else
                changes.insert(std::stoi(match[2]));
        }
    }

    std::map<int, int> saves;
    std::set<int> changes;
};

TEST_F(JavaActivityTest, AnUpgradingPlayersSettingsMoveInWithOneSaveAndOneRewriteAFrame)
{
    const auto start = [this](const char* kind) {
        return run("test-activity.jar", {"com.quorrin.doraven.Upgrade", folder.path(), kind});
    };
    const auto startAfresh = [this] {
        std::filesystem::remove_all(saves);
        std::filesystem::create_directory(saves);
    };
    const Frames fresh(start("fresh"));
    startAfresh();

    // The store saves what moves in with what the game saves at once, or else once at the end of the frame.
    const FileChanges changes(saves);
    const std::string output = start("first");
    EXPECT_THAT(output, HasSubstr("kept every value"));
    const Frames upgrade(output);
    for (const auto& [frame, count] : upgrade.saves)
        EXPECT_LE(count, fresh.saves.contains(frame) ? fresh.saves.at(frame) + 1 : 1) << "in frame " << frame;
    EXPECT_THAT(upgrade.changes, Not(testing::IsEmpty()));
    EXPECT_EQ(changes.count("UserDefault2.xml"), upgrade.changes.size());
    startAfresh();

    // Killed between the store's commit and the file's rewrite, the game finds the values in both at its next start.
    EXPECT_THAT(start("killed"), HasSubstr("killed once VersionNumber was kept"));
    EXPECT_THAT(files::read(saves + "/UserDefault2.xml").value_or(""), HasSubstr("<VersionNumber>"));
    EXPECT_THAT(start("again"), HasSubstr("kept every value"));
}

/// The first three cells of each row of a table whose first two cells are names in backticks, without those.
std::vector<std::vector<std::string>> tableRows(const std::string& document)
{
    std::vector<std::vector<std::string>> rows;
    for (const std::smatch& row :
         matchesIn(document, std::regex(R"(^\| `([^`]+)` \| `([^`]+)` \| ([^|]*) \|)", std::regex::multiline)))
        rows.push_back({row[1], row[2], row[3]});
    return rows;
}

/// Each method that the library looks up, from the `ActivityMethod` that names it, whose signature may be one of
/// those that the game's list of methods spells out once.
Methods lookedUpMethods()
{
    std::string sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceFolder() + "/src")) {
        if (entry.path().extension() == ".h" || entry.path().extension() == ".cpp")
            sources += files::read(entry.path()).value_or("");
    }
    // Every look-up goes through `findStaticMethod`, which takes an `ActivityMethod`.
    EXPECT_EQ(matchesIn(sources, std::regex("GetStaticMethodID")).size(), 1);

    const std::string list = files::read(sourceFolder() + "/src/core/ActivityMethods.h").value_or("");
    std::map<std::string, std::string> signatures;
    for (const std::smatch& signature : matchesIn(list, std::regex(R"re(constexpr char (k\w+)\[\] =\s*("[^"]*"))re")))
        signatures["signature::" + signature[1].str()] = signature[2];

    Methods methods;
    for (const std::smatch& method :
         matchesIn(sources, std::regex(R"re(ActivityMethod k\w+\{"(\w+)",\s*(signature::k\w+|"[^"]*")\})re"))) {
        const std::string quoted = method[2].str().starts_with('"') ? method[2].str() : signatures[method[2]];
        methods.insert(method[1].str() + ' ' + quoted.substr(1, quoted.size() - 2));
    }
    return methods;
}

/// The native methods that the library exports, by the names that the virtual machine gives their functions.
Methods exportedMethods()
{
    Process nm({"nm", "--dynamic", "--defined-only", binaryFolder() + "/libdoraven.so"});
    EXPECT_EQ(nm.finish(), 0) << nm.output();
    Methods methods;
    for (const std::smatch& function :
         matchesIn(nm.output(), std::regex(R"( Java_(\w+)_(\w+)$)", std::regex::multiline)))
        methods.insert(std::regex_replace(function[1].str(), std::regex("_"), ".") + '.' + function[2].str());
    EXPECT_THAT(nm.output(), HasSubstr(" JNI_OnLoad\n"));
    return methods;
}

TEST(AndroidDocument, ListsEveryMethodThatTheLibraryCallsOrExports)
{
    Methods documentedStatic;
    Methods documentedNative;
    for (const std::vector<std::string>& cells :
         tableRows(files::read(sourceFolder() + "/docs/ANDROID.md").value_or(""))) {
        if (cells[1].starts_with('('))
            documentedStatic.insert(cells[0] + ' ' + cells[1]);
        else if (cells[2].starts_with("`("))
            documentedNative.insert(cells[0] + '.' + cells[1]);
    }

    EXPECT_EQ(lookedUpMethods(), documentedStatic);
    const Methods exported = exportedMethods();
    EXPECT_EQ(exported, documentedNative);
    EXPECT_GT(exported.size(), 20);
}

} // namespace
} // namespace doraven::test
