/*
 * Checks that documents are read from a saved copy once one exists, that a failed save leaves the
 * old copy whole, and that unreadable text brings up the error box.
 */
#include "core/Documents.h"

#include "engine/data/Json.h"
#include "engine/platform/Files.h"
#include "support/LoadedGame.h"

namespace doraven {
namespace {

using Documents = test::LoadedGame;

TEST_F(Documents, TheSavedCopyIsReadOnceThereIsOne)
{
    EXPECT_EQ(getDataFromJson("ipl.json", "copy.json"), getDataFromJson("ipl.json"));

    const Value document = Value::dictionary({{"played", 3}});
    ASSERT_TRUE(saveDataToJson(document, "copy.json"));
    EXPECT_EQ(parseDocument(getDataFromJson("ipl.json", "copy.json")), document);
    EXPECT_FALSE(dialog());
}

TEST_F(Documents, AFailedSaveIsReportedAndKeepsTheOldFile)
{
    ASSERT_TRUE(saveDataToJson(Value::array({"old"}), "copy.json"));

    expectProblem("copy.json");
    // The gate refuses nothing but the sync, so the save fails at that step, and the old text must
    // still be readable.
    files::setOperationGate(
        [](files::Operation operation, const std::string&) { return operation != files::Operation::sync; });
    EXPECT_FALSE(saveDataToJson(Value::array({"new"}), "copy.json"));
    // The gate must be lifted here, or it would also apply to the operations that follow.
    files::setOperationGate(nullptr);

    EXPECT_EQ(parseDocument(getDataFromJson("ipl.json", "copy.json")), Value::array({"old"}));
}

TEST_F(Documents, ATextThatDoesNotParseGetsTheErrorBox)
{
    EXPECT_FALSE(parseDocument("{\"played\": "));
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->title, "Error");
    EXPECT_EQ(dialog()->text, parseJson("{\"played\": ").errors);
}

} // namespace
} // namespace doraven
