#include "tests/setup/mage_duel.h"
#include "tests/setup/setup_support.h"

#include <cstdlib>

// The example battle file in the repository is the one the document writes for the
// example set-up: it stays a valid battle file as the code changes. Setting
// TBS_WRITE_EXAMPLES=1 writes it afresh.
TEST(ExampleFile, IsWhatTheDocumentWritesForTheExampleSetUp) {
    CapturedMessages messages;
    ScratchDir dir;
    CMainDoc doc;
    MakeDocument(doc, dir);
    BuildMageDuel(doc);
    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();

    const std::string example = std::string(TBS_SOURCE_DIR) + "/examples/mage-duel.btl";
    if (std::getenv("TBS_WRITE_EXAMPLES")) {
        ASSERT_TRUE(doc.WriteBattleFile(example));
    }
    EXPECT_EQ(ReadBytes(example), SetUpBytes(doc, dir));

    CMainDoc read;
    MakeDocument(read, dir);
    ASSERT_TRUE(read.ReadBattleFile(example));
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(SetUpBytes(read, dir), SetUpBytes(doc, dir));
}
