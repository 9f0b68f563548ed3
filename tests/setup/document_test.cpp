/*
 * Drives a CMainDoc through start, change and shutdown in a scratch directory, then judges it by
 * the bytes left on disk, the messages captured and the state it reports. StartUp or
 * MakeContainers has to come before the unit lists are used, and ShutDown frees them, so checks on
 * the lists come before it. Several tests first let a second document write a battle file, which
 * the tested one then reads. The last test needs no directory: it follows the filter masks out to
 * check boxes and back.
 */
#include "tests/setup/mage_duel.h"
#include "tests/setup/setup_support.h"

#include <cerrno>
#include <filesystem>

// The document's life: "tbs.dat" is read at start and written at the end once a battle
// file was read or the set-up changed; the settings pass to and from the design form.

namespace {

class DocumentLifeTest : public testing::Test {
protected:
    std::string SetUpFile() const { return dir.File("tbs.dat"); }

    CapturedMessages messages;
    ScratchDir dir;
};

}  // namespace

TEST_F(DocumentLifeTest, WithoutTbsDatAnUnchangedSetUpWritesNothingAtTheEnd) {
    CMainDoc doc(dir.Dir());
    ASSERT_TRUE(doc.StartUp());
    EXPECT_TRUE(doc.ContainersReady());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.AutosaveArmed());
    // No file was read, so these are the document's own defaults. FormSettingsTest relies on the
    // same 21 and 63.
    EXPECT_EQ(doc.Settings().terrain, 1);
    EXPECT_EQ(doc.Settings().skillFilter, 21);
    EXPECT_EQ(doc.Settings().itemFilter, 63);
    EXPECT_EQ(doc.Settings().selectedSkill, 15);
    EXPECT_EQ(doc.Settings().buildingType, 4);
    // The form stores its settings at the end; the same settings are no change.
    FormFields fields;
    doc.GetSettings(fields);
    doc.PutSettings(fields);
    EXPECT_FALSE(doc.AutosaveArmed());
    EXPECT_TRUE(doc.ShutDown()) << "nothing was due";
    EXPECT_FALSE(doc.ContainersReady());
    EXPECT_EQ(doc.DesignUnit(), nullptr);
    // An empty directory also rules out a temporary file left behind.
    EXPECT_TRUE(dir.Names().empty());
}

// Without "tbs.dat" a set-up the user built is kept all the same: a changed setting, or
// an edit of the containers the form notes, arms the autosave.
TEST_F(DocumentLifeTest, WithoutTbsDatAChangedSetUpIsWrittenAtTheEnd) {
    struct Case {
        const char* name;
        void (*change)(CMainDoc&);
    };
    const Case cases[] = {
        {"a setting", [](CMainDoc& doc) {
             FormFields fields;
             doc.GetSettings(fields);
             fields.terrain = 3;
             doc.PutSettings(fields);
         }},
        {"an army edited in place", [](CMainDoc& doc) {
             // The unit goes straight into the list, past the document, so NoteSetUpChanged has to
             // follow it.
             doc.AttackerUnits()->Append(new Unit);
             doc.NoteSetUpChanged();
         }},
        {"the whole mage duel", [](CMainDoc& doc) { BuildMageDuel(doc); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one directory. A "tbs.dat" left by the case before would arm the
        // autosave at StartUp, and the case would pass without its change.
        std::filesystem::remove(SetUpFile());
        CMainDoc doc(dir.Dir());
        ASSERT_TRUE(doc.StartUp());
        c.change(doc);
        EXPECT_TRUE(doc.AutosaveArmed());
        doc.ShutDown();
        EXPECT_EQ(dir.Names(), (std::vector<std::string>{"tbs.dat"}));
    }
}

TEST_F(DocumentLifeTest, AfterOpeningABattleFileTheLastSetUpIsWrittenAtTheEnd) {
    std::string example;
    {
        CMainDoc builder(dir.Dir());
        ASSERT_TRUE(builder.MakeContainers());
        BuildMageDuel(builder);
        ASSERT_TRUE(builder.WriteBattleFile(dir.File("duel.btl")));
        example = ReadBytes(dir.File("duel.btl"));
    }
    CMainDoc doc(dir.Dir());
    ASSERT_TRUE(doc.StartUp());
    ASSERT_TRUE(doc.OpenBattleFile(dir.File("duel.btl")));
    FormFields fields;
    doc.GetSettings(fields);
    fields.terrain = 3;
    doc.PutSettings(fields);
    EXPECT_TRUE(doc.ShutDown());
    const std::string saved = ReadBytes(SetUpFile());
    // The armies before the "Settings" line must match the opened file byte for byte; only the
    // terrain after it was changed.
    EXPECT_EQ(saved.substr(0, saved.find("Settings")), example.substr(0, example.find("Settings")));
    EXPECT_NE(saved.find("Settings\r\n3\r\n"), std::string::npos);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"duel.btl", "tbs.dat"}));

    // The next start reads it and arms the autosave again.
    CMainDoc next(dir.Dir());
    ASSERT_TRUE(next.StartUp());
    EXPECT_TRUE(next.AutosaveArmed());
    EXPECT_EQ(next.Settings().terrain, 3);
    EXPECT_EQ(next.AttackerUnits()->Count(), 2);
    // Armed and modified are separate states: a set-up just read is due for writing but counts as
    // unmodified.
    EXPECT_FALSE(next.IsModified());
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(DocumentLifeTest, BadTbsDatShowsTheLoadErrorAndStartsEmpty) {
    WriteBytes(SetUpFile(), "TBS Unit v1.1\r\n");
    CMainDoc doc(dir.Dir());
    // A refused "tbs.dat" does not fail the start.
    ASSERT_TRUE(doc.StartUp());
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], "Incorrect Battle File Format:\r\n" + SetUpFile());
    EXPECT_FALSE(doc.AutosaveArmed());
    EXPECT_EQ(doc.AttackerUnits()->Count(), 0);
    // The autosave stayed unarmed, so the refused file keeps its bytes instead of being replaced
    // by an empty set-up.
    doc.ShutDown();
    EXPECT_EQ(ReadBytes(SetUpFile()), "TBS Unit v1.1\r\n");
}

TEST_F(DocumentLifeTest, TbsDatThatCannotBeWrittenKeepsTheOldOne) {
    {
        CMainDoc builder(dir.Dir());
        ASSERT_TRUE(builder.MakeContainers());
        BuildMageDuel(builder);
        ASSERT_TRUE(builder.WriteBattleFile(SetUpFile()));
    }
    const std::string old = ReadBytes(SetUpFile());
    CMainDoc doc(dir.Dir());
    ASSERT_TRUE(doc.StartUp());
    // Reading "tbs.dat" already armed the autosave, so this edit needs no note. It makes the
    // set-up differ from the file, so an overwrite would show.
    doc.AttackerUnits()->Purge();
    // Set after the builder's save, which must succeed; only the save in ShutDown follows.
    SaveFaultForTesting failing(SaveStep::Rename, EIO);
    EXPECT_FALSE(doc.ShutDown()) << "the caller is told, to tell the user";
    // Checked at once, since later file calls may change errno. ShutDown has to keep the value
    // while it frees the containers.
    EXPECT_EQ(errno, EIO);
    EXPECT_FALSE(doc.ContainersReady()) << "freed all the same";
    EXPECT_EQ(ReadBytes(SetUpFile()), old);
    EXPECT_TRUE(messages.texts.empty()) << "the document itself shows nothing";
}

TEST(FormSettingsTest, FiltersPassAsOneStatePerCheckBox) {
    CMainDoc doc;
    FormFields fields;
    doc.GetSettings(fields);
    // 21: Combat, Combat Magic, Can Study; 63: all but Other Items.
    const bool skills[SKILL_FILTER_BOXES] = {true, false, true, false, true};
    // Box n stands for bit n: 21 = 1 + 4 + 16 ticks boxes 0, 2 and 4, and 63 = 1 + 2 + 4 + 8 + 16
    // + 32 ticks boxes 0 to 5.
    const bool items[ITEM_FILTER_BOXES] = {true, true, true, true, true, true, false};
    for (int box = 0; box < SKILL_FILTER_BOXES; ++box) EXPECT_EQ(fields.skillBoxes[box], skills[box]) << box;
    for (int box = 0; box < ITEM_FILTER_BOXES; ++box) EXPECT_EQ(fields.itemBoxes[box], items[box]) << box;

    fields.skillBoxes[SHOW_MAGIC] = true;
    fields.skillBoxes[SHOW_COMBAT] = false;
    fields.itemBoxes[SHOW_OTHER_ITEMS] = true;
    fields.buildingRunes = true;
    fields.studyMonths = 2;
    fields.studyDays = 90;
    fields.buildingName = "Spire";
    doc.PutSettings(fields);
    const FormSettings& s = doc.Settings();
    // From 21, clearing the combat box takes away 1 and ticking the magic box adds 2, giving 22.
    // The last item box adds 64 to 63, giving 127.
    EXPECT_EQ(s.skillFilter, 2 + 4 + 16);
    EXPECT_EQ(s.itemFilter, 127);
    EXPECT_EQ(s.buildingRunes, 1);
    EXPECT_EQ(s.studyMonths, 2);
    EXPECT_EQ(s.studyDays, 90);
    EXPECT_EQ(s.buildingName, "Spire");
}
