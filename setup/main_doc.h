#pragma once

#include "core/alist.h"
#include "core/text_buffer.h"
#include "model/model.h"
#include "report/unit_report.h"
#include "setup/battle_refusal.h"
#include "setup/fought_battle.h"
#include "setup/replace_file.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class FieldWriter;

// First line of a battle file and of a unit file; compared by the name rule.
constexpr const char* BATTLE_HEADER = "Tessarine Battle Simulator v1.1";
constexpr const char* UNIT_HEADER = "TBS Unit v1.1";
// Label that opens the settings block of a battle file.
constexpr const char* SETTINGS_LABEL = "Settings";
// First line of another program's battle files, refused with its own hint.
constexpr const char* FOREIGN_BATTLE_HEADER = "VERSION,2.31";

// Files the document keeps in the program directory.
constexpr const char* SETUP_FILE_NAME = "tbs.dat";
constexpr const char* RESULTS_FILE_NAME = "battle.txt";

// Largest turn report read, far above any real one; a larger file is refused as one that
// cannot be opened.
constexpr long long MAX_REPORT_BYTES = 256LL * 1024 * 1024;

// Units are numbered from these, buildings from those below, side by side.
constexpr int32_t ATTACKER_FIRST_UNIT = 1000;
constexpr int32_t DEFENDER_FIRST_UNIT = 2000;
constexpr int32_t ATTACKER_FIRST_OBJECT = 100;
constexpr int32_t DEFENDER_FIRST_OBJECT = 200;

// Check boxes of "Show Skills"; box i stands for bit 1 << i of skillFilter.
enum SkillFilterBox { SHOW_COMBAT, SHOW_MAGIC, SHOW_COMBAT_MAGIC, SHOW_NORMAL, SHOW_CAN_STUDY, SKILL_FILTER_BOXES };
// Check boxes of "Show Items"; box i stands for bit 1 << i of itemFilter.
enum ItemFilterBox {
    SHOW_MEN, SHOW_MONSTERS, SHOW_WEAPONS, SHOW_ARMOUR, SHOW_MOUNTS, SHOW_BATTLE_ITEMS, SHOW_OTHER_ITEMS,
    ITEM_FILTER_BOXES
};

// The design form's remembered state, as the document keeps it and battle files store it.
struct FormSettings {
    int32_t terrain = 1;         // TerrainTypes row of the battle site ("plain")
    int32_t itemAmount = 1;      // amount next to "Add" and "Remove"
    int32_t skillFilter = 21;    // Combat, Combat Magic, Can Study
    int32_t itemFilter = 63;     // Men, Monsters, Weapons, Armour, Mounts, Battle Items
    int32_t selectedSkill = 15;  // SkillTypes row ("combat")
    int32_t studyDays = 30;      // always 30 x (studyMonths + 1)
    int32_t studyMonths = 0;     // 0 to 11: "1 month" to "11 months", "1 year"
    int32_t selectedItem = 0;    // ItemTypes row ("leader")
    int32_t buildingType = 4;    // ObjectTypes row ("Tower")
    int32_t buildingRunes = 0;   // 0 or 1
    std::string buildingName;    // the building "Name" box

    bool operator==(const FormSettings&) const = default;
};

// The same state as the design form shows it: one on/off state per filter check box.
struct FormFields {
    int32_t terrain = 1;
    int32_t itemAmount = 1;
    bool skillBoxes[SKILL_FILTER_BOXES] = {};  // indexed by SkillFilterBox
    bool itemBoxes[ITEM_FILTER_BOXES] = {};    // indexed by ItemFilterBox
    int32_t selectedSkill = 15;
    int32_t studyDays = 30;
    int32_t studyMonths = 0;
    int32_t selectedItem = 0;
    int32_t buildingType = 4;
    bool buildingRunes = false;
    std::string buildingName;
};

// The one battle set-up document: the design unit, both armies (loose units and
// buildings holding units), the design form's settings, the results of the last
// battle and the last imported turn report. It uses no windowing code; its only
// message, "Load Error", goes through the message sink (core/message_sink.h).
//
// The design unit and the four army lists are made once by MakeContainers and are
// never replaced while the document lives: loading a file refills them in place, so
// a user interface may keep pointers to them and edit them directly.
//
// Nothing is written to "tbs.dat" unless ShutDown is called; the destructor only
// frees. A front end that must leave "tbs.dat" alone simply never calls StartUp or
// ShutDown (it calls MakeContainers itself).
class CMainDoc {
public:
    /// programDir is the folder, ending in a path separator, where "tbs.dat" and
    /// "battle.txt" live (the program's directory, or the user's data folder when that
    /// cannot be written), or empty for the current directory.
    explicit CMainDoc(std::string programDir = "");
    CMainDoc(const CMainDoc&) = delete;
    CMainDoc& operator=(const CMainDoc&) = delete;
    ~CMainDoc();

    // --- Life cycle ---

    /// True when the containers were made; "tbs.dat" is read, a missing or bad one ignored.
    bool StartUp();
    /// True when the design unit and the four empty army lists exist afterwards.
    bool MakeContainers();
    /// Writes "tbs.dat" when a battle file was read since start or the set-up was changed,
    /// then frees everything; afterwards the document holds no containers. False when
    /// "tbs.dat" was due but could not be written (the old one, if any, is kept); errno
    /// then tells why.
    bool ShutDown();

    // --- Files (paths are chosen by the caller) ---

    /// True when the battle file was read; sets the modified flag and clears it on success.
    bool OpenBattleFile(const std::string& path);
    /// True when the battle file was written; clears the modified flag on success.
    bool SaveBattleFile(const std::string& path);
    /// True when the whole set-up was read from the file into the containers. A file that
    /// cannot be opened or is empty fails silently; any other failure shows "Load Error"
    /// and leaves the document exactly as it was.
    bool ReadBattleFile(const std::string& path);
    /// True when the set-up was written; the old file is replaced only once the new one is complete.
    bool WriteBattleFile(const std::string& path);
    /// True when a unit (or battle) file's unit was read into the design unit.
    bool LoadUnitFile(const std::string& path);
    /// True when the design unit was written; the old file is replaced only once the new one is complete.
    bool SaveUnitFile(const std::string& path);
    /// How the last write of a battle, unit or results file ended, with the reason of a failure.
    const SaveResult& LastSave() const { return lastSave; }

    // --- Settings ---

    /// Hands out every setting, the filters as one state per check box.
    void GetSettings(FormFields& fields) const;
    /// Stores every setting; the filter bit sets are rebuilt from the check boxes alone.
    /// Settings that differ from those held arm the autosave.
    void PutSettings(const FormFields& fields);
    /// The settings as stored.
    const FormSettings& Settings() const { return settings; }

    // --- Armies and battles ---

    /// Numbers the attackers: loose units then building units from 1000, buildings from 100.
    /// The form calls it after every change to the army, so it is also where a building
    /// that has left the army since the last battle is noted as gone for its survivors.
    void NumberAttackers();
    /// Numbers the defenders: loose units then building units from 2000, buildings from 200;
    /// notes the defenders' buildings gone since the last battle.
    void NumberDefenders();
    /// True when both sides hold at least one unit, loose or in a building.
    bool CanRunBattle() const;
    /// Why the set-up cannot be fought as it stands (a side without a unit), without
    /// fighting; BattleRefusal::None when both sides hold units.
    BattleRefusal Refusal() const;
    /// Fights copies of both armies on the chosen terrain, drawing from a copy of
    /// `random` that is handed back to it only when the battle was fought. The document
    /// is not changed, so any number of threads may fight it at once while nobody edits
    /// it, each with a generator of its own and a BattleMemory of its own (or none: the
    /// memory lent to the battle, nullptr for memory of its own).
    /// With a progress record the battle reports its rounds and can be cancelled
    /// (BattleRefusal::Cancelled, `random` untouched).
    FoughtBattle FightBattle(RandomState& random, ::BattleText text, BattleProgress* progress = nullptr,
                             BattleMemory* memory = nullptr) const;
    /// The soldiers' memory the document lends to the battles "Run Battle" fights, one
    /// at a time, so that battle after battle is built in memory already faulted in.
    BattleMemory* RunBattleMemory() const { return battleMemory.get(); }
    /// Keeps a battle fought by FightBattle (with its text) as the last battle's results,
    /// the copies as survivors, and writes the results file. A refused battle only drops
    /// the previous results.
    void AcceptBattle(FoughtBattle&& fought);
    /// True when a battle was fought: over copies of every unit (the armies stay
    /// untouched), on the program-wide generator, keeping the copies as survivors and
    /// the battle text, and writing the results file. False, with nothing done, when
    /// CanRunBattle is false; false, with the previous results gone, when a side has no
    /// man or monster to fight with, too many, or not enough memory. LastRefusal says why.
    bool RunBattle();
    /// Why the last RunBattle fought nothing; BattleRefusal::None after a battle.
    BattleRefusal LastRefusal() const { return lastRefusal; }
    /// True when both survivor lists exist, whatever they hold.
    bool HasSurvivors() const;
    /// Replaces the armies' units by the survivors that still have figures, in their old
    /// buildings (or loose when the building is gone), and numbers both sides again.
    void UpdateArmiesWithSurvivors();
    /// True when the battle text and both survivor lists exist.
    bool HasResults() const;
    /// Writes the results file ("battle.txt", or the path set by SetResultsPath); false
    /// when it could not be written (LastSave tells why). Without results or a path
    /// nothing is written, which is no failure.
    bool WriteResultsFile();
    /// Where WriteResultsFile writes; an empty path writes nothing.
    void SetResultsPath(std::string path) { resultsPath = std::move(path); }
    /// The path WriteResultsFile writes to; empty when results are not written.
    const std::string& ResultsPath() const { return resultsPath; }
    /// Writes the results, exactly as the results file holds them, to an open writer.
    void WriteResults(FieldWriter& out) const;

    // --- Turn report ---

    /// False only when the file cannot be opened or read in full (the previous report then
    /// stays): no regular file, larger than MAX_REPORT_BYTES, or no memory for it.
    bool ImportReport(const std::string& path);
    /// Parses the report text (up to length bytes or its first zero byte) into the
    /// report regions; stops quietly at a malformed entry.
    void ParseReport(const char* text, std::size_t length);
    /// Deletes the report text, the report regions and the report's units.
    void FreeReport();
    /// The regions, buildings and units read from the last imported report (by ParseReport,
    /// which reads them beside the regions); nullptr when no report was read.
    const UnitReport* ReportUnits() const { return reportUnits.get(); }
    /// True when the last imported report holds at least one unit.
    bool HasReportUnits() const { return reportUnits && reportUnits->UnitCount() > 0; }
    /// Adds copies of the picked report units to a side (a unit of a building in a copy of
    /// that building, see TakeUnits) and numbers that side as the design form does; arms
    /// the autosave. The units must belong to ReportUnits(); nullptr entries are passed over.
    void AddReportUnits(bool attackers, const std::vector<const ReportUnit*>& picked);
    /// The design unit becomes a copy of the report unit, outside any building; arms the autosave.
    void CopyReportUnitToDesign(const ReportUnit& unit);
    /// The battle is to be fought on the terrain (a TerrainTypes row; others change nothing);
    /// a change arms the autosave.
    void SetTerrain(int terrain);

    // --- What the views read and edit ---

    /// The design unit; nullptr before MakeContainers or after ShutDown.
    Unit* DesignUnit() const { return designUnit.get(); }
    /// The attackers outside any building; nullptr without containers.
    UnitList* AttackerUnits() const { return attackerUnits.get(); }
    /// The attackers' buildings, each holding its units; nullptr without containers.
    ObjectList* AttackerObjects() const { return attackerObjects.get(); }
    /// The defenders outside any building; nullptr without containers.
    UnitList* DefenderUnits() const { return defenderUnits.get(); }
    /// The defenders' buildings; nullptr without containers.
    ObjectList* DefenderObjects() const { return defenderObjects.get(); }
    /// Copies of the attackers that fought the last battle, dead or alive; nullptr when none.
    UnitList* AttackerSurvivors() const { return attackerSurvivors.get(); }
    /// Copies of the defenders that fought the last battle; nullptr when none.
    UnitList* DefenderSurvivors() const { return defenderSurvivors.get(); }
    /// The last battle's text; nullptr when there is none.
    TextBuffer* BattleText() const { return battleText.get(); }
    /// The last imported report's bytes, zero-terminated; nullptr when none.
    const char* ReportText() const { return reportText.empty() ? nullptr : reportText.data(); }
    /// The regions of the last imported report (ARegion elements); nullptr when none was found.
    AList* ReportRegions() const { return reportRegions.get(); }

    /// True while the design unit and the four army lists exist.
    bool ContainersReady() const { return containersReady; }
    /// True when "tbs.dat" will be written by ShutDown.
    bool AutosaveArmed() const { return autosaveArmed; }
    /// Notes that the user changed the set-up (the design unit, an army or a building,
    /// edited in place through the containers): "tbs.dat" is then written at the end.
    void NoteSetUpChanged() { autosaveArmed = true; }
    /// The framework's flag for changes not yet saved.
    bool IsModified() const { return modified; }
    void SetModified(bool on) { modified = on; }
    /// The framework's document path; empty after start-up.
    const std::string& DocumentPath() const { return documentPath; }
    void SetDocumentPath(std::string path) { documentPath = std::move(path); }
    /// The program directory given at construction (or by SetProgramDir).
    const std::string& ProgramDir() const { return programDir; }
    /// Sets the program directory; call before StartUp. Also resets the results path.
    void SetProgramDir(std::string dir);
    /// The "tbs.dat" that StartUp reads and ShutDown writes.
    std::string SetUpPath() const { return programDir + SETUP_FILE_NAME; }

private:
    /// The region records of ParseReport: one per region entry, up to a malformed entry.
    void ParseRegions(std::string_view text);
    /// Drops the survivor lists and the battle text of the last battle.
    void DiscardResults();

    std::string programDir;
    std::string resultsPath;  // programDir + "battle.txt" unless changed

    std::unique_ptr<Unit> designUnit;
    std::unique_ptr<UnitList> attackerUnits;
    std::unique_ptr<ObjectList> attackerObjects;
    std::unique_ptr<UnitList> defenderUnits;
    std::unique_ptr<ObjectList> defenderObjects;
    std::unique_ptr<UnitList> attackerSurvivors;
    std::unique_ptr<UnitList> defenderSurvivors;
    std::unique_ptr<TextBuffer> battleText;
    std::vector<char> reportText;  // the bytes and a zero byte; empty when none
    std::unique_ptr<AList> reportRegions;
    std::unique_ptr<UnitReport> reportUnits;
    // The soldiers' memory "Run Battle" lends each battle it fights (the command line's
    // runs fight one battle after another through it).
    std::unique_ptr<BattleMemory> battleMemory = std::make_unique<BattleMemory>();
    // The buildings each side had when the last battle was fought and has held ever
    // since. A survivor goes back only into one of these: the address of a building
    // deleted after the battle may be taken by a new building, which is not its own.
    std::unordered_set<const Object*> attackerBattleBuildings;
    std::unordered_set<const Object*> defenderBattleBuildings;

    FormSettings settings;
    SaveResult lastSave;
    BattleRefusal lastRefusal = BattleRefusal::None;
    bool containersReady = false;
    bool autosaveArmed = false;
    bool modified = false;
    std::string documentPath;
};
