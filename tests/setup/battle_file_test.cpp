/*
 * Writes an example set-up as a battle file, reads it back, often after changing the text, and
 * checks what the document then holds and which messages it showed. Most tests share a fixture
 * that keeps the written bytes as the reference, so a set-up can be compared by writing it again.
 * Around that stand tests for saving over an old file, for failed opens and for a read that runs
 * out of memory. Those failures must leave the set-up as it was.
 */
#include "tests/setup/mage_duel.h"
#include "tests/setup/setup_support.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace {

// A document holding the example set-up, and its battle file in a scratch directory.
class BattleFileTest : public testing::Test {
protected:
    // Runs before each test: builds the example, writes it and keeps its bytes. The ASSERT stops a
    // test whose reference bytes could not be written.
    void SetUp() override {
        MakeDocument(doc, dir);
        BuildMageDuel(doc);
        path = dir.File("duel.btl");
        ASSERT_TRUE(doc.WriteBattleFile(path));
        bytes = ReadBytes(path);
    }

    /// A fresh document that has read the bytes as a battle file; returns the result.
    bool ReadInto(CMainDoc& other, const std::string& content) {
        // The caller passes a new document, which MakeDocument prepares before the read. The same
        // other.btl is overwritten on each call, so loops can call this repeatedly, and the header
        // test builds its expected message from that name.
        MakeDocument(other, dir);
        const std::string file = dir.File("other.btl");
        WriteBytes(file, content);
        return other.ReadBattleFile(file);
    }

    /// The bytes with the first occurrence of the text replaced.
    std::string Replaced(const std::string& from, const std::string& to) const {
        std::string changed = bytes;
        const std::size_t at = changed.find(from);
        // A text that is not found fails the test but still returns the unchanged bytes; calling
        // replace with npos would throw.
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) changed.replace(at, from.size(), to);
        return changed;
    }

    // Declaration order matters: members are destroyed in reverse, so doc goes before the
    // directory and the message capture.
    CapturedMessages messages;
    ScratchDir dir;
    CMainDoc doc;
    std::string path;
    std::string bytes;
};

// End of the example's file. After the heading come terrain, item amount, skill filter, item
// filter, selected skill, a number that reading ignores, months, item, building type, runes and
// the building's name. Here that is plain terrain, skill 15 for combat and building 4, the tower.
const char* const SETTINGS_TAIL = "Settings\r\n1\r\n1\r\n21\r\n63\r\n15\r\n0\r\n0\r\n0\r\n4\r\n0\r\nKeep\r\n";

}  // namespace

TEST_F(BattleFileTest, ReadsBackTheWholeSetUp) {
    CMainDoc other;
    ASSERT_TRUE(ReadInto(other, bytes));
    // Writing the document that was read must give the same bytes again, which covers all that the
    // file stores. The checks after it are for state the bytes do not show.
    EXPECT_EQ(SetUpBytes(other, dir), bytes);
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_TRUE(other.AutosaveArmed());

    // The buildings come back holding their units, which point back at them.
    const Object* keep = other.DefenderObjects()->First();
    ASSERT_NE(keep, nullptr);
    ASSERT_EQ(keep->units.Count(), 2);
    // A pointer cannot be stored in the file, so reading has to set each unit's link to its
    // building anew.
    for (const Unit* u = keep->units.First(); u; u = UnitList::Next(u)) EXPECT_EQ(u->object, keep);
    EXPECT_EQ(std::string(keep->shownName->Text()), "Keep [200]");
    EXPECT_EQ(std::string(other.AttackerUnits()->First()->shownName->Text()), "Pyra (1000)");
}

TEST_F(BattleFileTest, EndsWithTheSettingsAndTheBuildingName) {
    EXPECT_TRUE(bytes.starts_with("Tessarine Battle Simulator v1.1\r\nUnit\r\nScouts\r\n"));
    EXPECT_TRUE(bytes.ends_with(SETTINGS_TAIL));
}

TEST_F(BattleFileTest, LoadingRefillsTheSameContainers) {
    Unit* design = doc.DesignUnit();
    UnitList* attackers = doc.AttackerUnits();
    ObjectList* buildings = doc.DefenderObjects();
    // Emptied first, so the count of 2 further down can only come from the file.
    doc.AttackerUnits()->Purge();
    ASSERT_TRUE(doc.OpenBattleFile(path));
    // Addresses are compared, not contents: pointers taken before a load must still lead to the
    // live containers after it.
    EXPECT_EQ(doc.DesignUnit(), design);
    EXPECT_EQ(doc.AttackerUnits(), attackers);
    EXPECT_EQ(doc.DefenderObjects(), buildings);
    EXPECT_EQ(attackers->Count(), 2);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(BattleFileTest, EmptyBuildingNameEndsWithAnEmptyLineAndKeepsTheNameOnReading) {
    FormFields fields;
    // Fetched first, so that putting the fields back changes nothing but the name.
    doc.GetSettings(fields);
    fields.buildingName = "";
    doc.PutSettings(fields);
    ASSERT_TRUE(doc.WriteBattleFile(path));
    const std::string unnamed = ReadBytes(path);
    // Building type 4, runes 0, then an empty line: the name's line is written even when there is
    // no name.
    EXPECT_TRUE(unnamed.ends_with("\r\n4\r\n0\r\n\r\n"));

    CMainDoc other;
    MakeDocument(other, dir);
    other.GetSettings(fields);
    // A name that differs from the file's empty one, to show that an empty line does not clear
    // what the document already has.
    fields.buildingName = "Old Name";
    other.PutSettings(fields);
    ASSERT_TRUE(other.ReadBattleFile(path));
    EXPECT_EQ(other.Settings().buildingName, "Old Name");
    // A file cut off before the name's line reads the same way.
    CMainDoc cut;
    // Dropping the last two bytes removes the empty line, so the file ends right after the runes.
    ASSERT_TRUE(ReadInto(cut, unnamed.substr(0, unnamed.size() - 2)));
    EXPECT_EQ(cut.Settings().buildingName, "");
}

TEST_F(BattleFileTest, HeaderVariants) {
    // Starts at the first line break and includes it, so putting another header in front changes
    // the first line only.
    const std::string body = bytes.substr(bytes.find("\r\n"));
    struct Case {
        const char* name;
        const char* header;
        bool accepted;
        const char* message;  // after the heading line and the path
    };
    // Case and underscores for spaces make no difference, but a trailing space does. A foreign
    // header is refused like any other wrong one, with one more line in the message.
    const Case cases[] = {
        {"as written", "Tessarine Battle Simulator v1.1", true, nullptr},
        {"lower case", "tessarine battle simulator v1.1", true, nullptr},
        {"underscores for spaces", "Tessarine_Battle_Simulator_v1.1", true, nullptr},
        {"other version", "Tessarine Battle Simulator v1.2", false, ""},
        {"trailing space", "Tessarine Battle Simulator v1.1 ", false, ""},
        {"unit file header", "TBS Unit v1.1", false, ""},
        {"foreign battle file", "VERSION,2.31", false, "\r\nThis appears to be an TesMap battle file."},
        {"foreign, lower case", "version,2.31", false, "\r\nThis appears to be an TesMap battle file."},
    };
    for (const Case& c : cases) {
        // The capture lasts for the whole test, so it is emptied before each case.
        messages.Reset();
        CMainDoc other;
        const bool read = ReadInto(other, std::string(c.header) + body);
        EXPECT_EQ(read, c.accepted) << c.name;
        if (c.accepted) {
            EXPECT_TRUE(messages.texts.empty()) << c.name;
            continue;
        }
        // ASSERT, because the next lines read element 0.
        ASSERT_EQ(messages.texts.size(), 1u) << c.name;
        EXPECT_EQ(messages.titles[0], "Load Error") << c.name;
        EXPECT_EQ(messages.texts[0], "Incorrect Battle File Format:\r\n" + dir.File("other.btl") + c.message)
            << c.name;
        // A refused file must neither arm autosave nor leave any attackers behind.
        EXPECT_FALSE(other.AutosaveArmed()) << c.name;
        EXPECT_EQ(other.AttackerUnits()->Count(), 0) << c.name;
    }
}

TEST_F(BattleFileTest, TerrainOutsideTheTableReadsAsPlain) {
    struct Case {
        const char* written;
        int read;
    };
    // 12 is the number of terrains and so the first value outside, 11 the last inside. 0 is ocean,
    // a real row, and must not be taken for a missing value.
    const Case cases[] = {{"-1", 1}, {"12", 1}, {"0", 0}, {"11", 11}, {"2147483647", 1}};
    for (const Case& c : cases) {
        CMainDoc other;
        ASSERT_TRUE(ReadInto(other, Replaced("Settings\r\n1\r\n", std::string("Settings\r\n") + c.written + "\r\n")))
            << c.written;
        EXPECT_EQ(other.Settings().terrain, c.read) << c.written;
    }
}

TEST_F(BattleFileTest, SettingsAreReadAsTheyStandExceptTheDerivedOnes) {
    // terrain 3, amount 7, filters 5 and 127, skill 28, place 13 999, months 11, item 29,
    // building 16, runes 9, name.
    const std::string settings =
        "Settings\r\n3\r\n7\r\n5\r\n127\r\n28\r\n999\r\n11\r\n29\r\n16\r\n9\r\nGate House\r\n";
    CMainDoc other;
    ASSERT_TRUE(ReadInto(other, Replaced(SETTINGS_TAIL, settings)));
    const FormSettings& s = other.Settings();
    EXPECT_EQ(s.terrain, 3);
    EXPECT_EQ(s.itemAmount, 7);
    EXPECT_EQ(s.skillFilter, 5);
    EXPECT_EQ(s.itemFilter, 127);
    EXPECT_EQ(s.selectedSkill, 28);
    EXPECT_EQ(s.studyMonths, 11);
    // The stored month count starts at 0 for one month: (11 + 1) * 30 = 360.
    EXPECT_EQ(s.studyDays, 360);  // from the months, never from place 13
    EXPECT_EQ(s.selectedItem, 29);
    EXPECT_EQ(s.buildingType, 16);
    // The 9 in the file comes back as 1, not as it stands.
    EXPECT_EQ(s.buildingRunes, 1);
    EXPECT_EQ(s.buildingName, "Gate House");
}

TEST_F(BattleFileTest, MonthsOutsideTheMonthsBoxReadAsOneMonth) {
    // 0 to 11 stand for one to twelve months, so 12 is the first value outside. The largest int
    // would overflow in (months + 1) * 30 if it were not checked first.
    for (const char* months : {"12", "-1", "2147483647"}) {
        const std::string settings =
            std::string("Settings\r\n1\r\n1\r\n21\r\n63\r\n15\r\n0\r\n") + months + "\r\n0\r\n4\r\n0\r\nKeep\r\n";
        CMainDoc other;
        ASSERT_TRUE(ReadInto(other, Replaced(SETTINGS_TAIL, settings))) << months;
        EXPECT_EQ(other.Settings().studyMonths, 0) << months;
        EXPECT_EQ(other.Settings().studyDays, 30) << months;
    }
}

TEST_F(BattleFileTest, LooseUnitWithoutFiguresIsDroppedButOneInABuildingStays) {
    // The spearmen lose their men and the archers theirs: the loose unit goes, the
    // building keeps its unit.
    Unit* spearmen = doc.DefenderUnits()->First();
    // A count of 0 leaves the unit in its list without men; the files are then written from this
    // changed document.
    spearmen->SetItem(I_HILL_DWARF, 0);
    Unit* archers = UnitList::Next(doc.DefenderObjects()->First()->units.First());
    archers->SetItem(I_WOOD_ELF, 0);
    ASSERT_TRUE(doc.WriteBattleFile(path));

    CMainDoc other;
    MakeDocument(other, dir);
    ASSERT_TRUE(other.ReadBattleFile(path));
    EXPECT_EQ(other.DefenderUnits()->Count(), 0);
    // 2 is what the keep held before, so the emptied archers are still in it.
    EXPECT_EQ(other.DefenderObjects()->First()->units.Count(), 2);
}

TEST_F(BattleFileTest, SaveReplacesTheOldFileAndLeavesNoScratchFile) {
    // Overwrites the good file from SetUp, so equal bytes afterwards must come from the save
    // itself.
    WriteBytes(path, "old");
    ASSERT_TRUE(doc.SaveBattleFile(path));
    EXPECT_EQ(ReadBytes(path), bytes);
    // The whole directory listing is compared, so a leftover scratch file of whatever name would
    // fail.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"duel.btl"});
}

TEST_F(BattleFileTest, SaveThatCannotBeWrittenKeepsTheOldFile) {
    WriteBytes(path, "old");
    // Set beforehand, so the later check shows that a failed save does not clear it.
    doc.SetModified(true);
    {
        // Makes the write step fail as if the disk were full. The inner block ends the fault
        // before the next save, which has to fail for its own reason, a directory that does not
        // exist.
        SaveFaultForTesting full(SaveStep::Write, ENOSPC);
        EXPECT_FALSE(doc.SaveBattleFile(path));
    }
    EXPECT_EQ(doc.LastSave().error, ENOSPC);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"duel.btl"});
    EXPECT_FALSE(doc.SaveBattleFile(dir.File("no such directory/duel.btl")));
    // A failed save reports through its result and LastSave, without a message of its own.
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(BattleFileTest, MissingOrEmptyFileFailsSilentlyAndChangesNothing) {
    // A file of nothing but blank lines counts as empty, just like one of no bytes.
    for (const char* content : {"", "\r\n\r\n   \r\n"}) {
        messages.Reset();
        WriteBytes(path, content);
        // Cleared so that the flag seen after the open was set by the failure.
        doc.SetModified(false);
        EXPECT_FALSE(doc.OpenBattleFile(path));
        EXPECT_TRUE(doc.IsModified());  // a failed open leaves the flag set
        EXPECT_TRUE(messages.texts.empty());
    }
    EXPECT_FALSE(doc.OpenBattleFile(dir.File("missing.btl")));
    EXPECT_TRUE(messages.texts.empty());
    // The file at path has been overwritten by now, so the comparison uses the bytes kept since
    // SetUp.
    EXPECT_EQ(SetUpBytes(doc, dir), bytes);
}

TEST(BattleFileWithoutContainers, ReadAndWriteFail) {
    ScratchDir dir;
    // Left without the containers the other tests make first, so each call has to refuse.
    CMainDoc doc;
    EXPECT_FALSE(doc.ReadBattleFile(dir.File("any.btl")));
    EXPECT_FALSE(doc.WriteBattleFile(dir.File("any.btl")));
    EXPECT_FALSE(doc.LoadUnitFile(dir.File("any.unt")));
    EXPECT_FALSE(doc.SaveUnitFile(dir.File("any.unt")));
    EXPECT_FALSE(doc.CanRunBattle());
    // An empty directory shows that the refused writes gave up before creating a file.
    EXPECT_TRUE(dir.Names().empty());
}

TEST(BattleFileSpecialFiles, AFifoIsRefusedAtOnceAsAFileThatCannotBeOpened) {
    // Opened the plain way, a FIFO without a writer would hold the program for ever.
    CapturedMessages messages;
    ScratchDir dir;
    CMainDoc doc;
    MakeDocument(doc, dir);
    // Without the FIFO the opens would fail merely because the file is missing and prove nothing,
    // so this has to succeed.
    ASSERT_EQ(::mkfifo(dir.File("pipe.btl").c_str(), 0644), 0);
    EXPECT_FALSE(doc.OpenBattleFile(dir.File("pipe.btl")));
    EXPECT_FALSE(doc.LoadUnitFile(dir.File("pipe.btl")));
    EXPECT_TRUE(messages.texts.empty());
}

// The sanitizers reserve far more address space than the limit leaves.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
TEST(BattleFileMemory, AFileLargerThanMemoryIsRefusedAndTheSetUpStays) {
    // A child process reads, under an address-space limit just above what it uses, a
    // battle file of many units the program wrote itself.
    ScratchDir dir;
    const std::string path = dir.File("crowd.btl");
    // Written in a process of its own, so that the reader's heap holds no freed room.
    const pid_t writerPid = ::fork();
    // The child leaves through _exit, so it neither returns into the test runner nor runs the
    // destructor of dir, which the parent still needs.
    if (writerPid == 0) {
        CMainDoc writer;
        writer.MakeContainers();
        auto unit = NewUnit("Crowd", I_NOMAD, 3);
        for (int i = 0; i < 50000; ++i) writer.AttackerUnits()->Append(new Unit(*unit));
        ::_exit(writer.WriteBattleFile(path) ? 0 : 1);
    }
    int written = 0;
    ::waitpid(writerPid, &written, 0);
    // Also waits out the writer: the reader must not start on a half-written file.
    ASSERT_TRUE(WIFEXITED(written) && WEXITSTATUS(written) == 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        CapturedMessages messages;
        CMainDoc doc;
        doc.MakeContainers();
        // Marks the set-up, so that a read which changes it before giving up is noticed.
        doc.DesignUnit()->SetName("Kept");
        long pages = 0;
        // The first number in statm is the size of the process's address space in pages.
        if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
            std::fclose(statm);
        }
        // Pages times page size gives the bytes in use, plus 4 << 20 = 4194304 bytes of headroom.
        // Over 50000 units that leaves about 84 bytes each.
        const rlim_t room = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (4u << 20);
        const rlimit limit{room, room};
        // Exit code 2 means the limit could not be set up, as opposed to 1 for a failed check. The
        // limit must be in force before the read starts.
        if (pages == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(2);
        const bool read = doc.ReadBattleFile(path);
        // Checks in the child cannot reach the parent's test result, so they are gathered into
        // bools and handed over as the exit code.
        const bool told = messages.texts.size() == 1 && messages.titles[0] == "Load Error" &&
                          messages.texts[0] == "Not enough memory to read the battle file:\r\n" + path;
        // No units and the old name: nothing of the partly read file may remain.
        const bool kept = doc.AttackerUnits()->Count() == 0 && std::string(TextOf(doc.DesignUnit()->name.get())) == "Kept";
        ::_exit(!read && told && kept ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child killed by a signal has no exit code, so WIFEXITED comes first; the raw status is
    // printed to tell the cases apart.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}
#endif
