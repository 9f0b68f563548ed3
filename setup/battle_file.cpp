#include "setup/main_doc.h"

#include "core/field_reader.h"
#include "core/field_writer.h"
#include "rules/terrain_types.h"
#include "setup/load_error.h"
#include "setup/replace_file.h"

#include <memory>
#include <new>

namespace {

// The whole set-up of a battle file, read aside so that a damaged file changes nothing.
struct SetUpRead {
    Unit designUnit;
    UnitList attackerUnits;
    ObjectList attackerObjects;
    UnitList defenderUnits;
    ObjectList defenderObjects;
    FormSettings settings;
};

/// The part of the file that could not be read, or nullptr when all of it was read.
/// The settings start from the document's, so that a missing building name keeps its own.
const char* ReadSetUp(FieldReader& in, SetUpRead& read) {
    if (!read.designUnit.ReadFields(in)) return "the design unit";
    if (!read.attackerUnits.ReadFields(in)) return "the attacking units";
    if (!read.attackerObjects.ReadFields(in)) return "the attackers' buildings";
    if (!read.defenderUnits.ReadFields(in)) return "the defending units";
    if (!read.defenderObjects.ReadFields(in)) return "the defenders' buildings";

    FormSettings& s = read.settings;
    in.SkipString();  // "Settings", not examined
    s.terrain = in.ReadInt();
    if (!ValidTerrain(s.terrain)) s.terrain = 1;
    s.itemAmount = in.ReadInt();
    s.skillFilter = in.ReadInt();
    s.itemFilter = in.ReadInt();
    s.selectedSkill = in.ReadInt();
    in.ReadInt();  // the place of studyDays, which follows from studyMonths
    s.studyMonths = in.ReadInt();
    // The months box has twelve entries; anything else would overflow the days.
    if (s.studyMonths < 0 || s.studyMonths > 11) s.studyMonths = 0;
    s.studyDays = StudyDaysForMonths(s.studyMonths);
    s.selectedItem = in.ReadInt();
    s.buildingType = in.ReadInt();
    s.buildingRunes = in.ReadInt() != 0 ? 1 : 0;
    if (in.Failed()) return "the settings";
    // An empty name was written as an empty last line, which reads as missing.
    std::unique_ptr<AString> name(in.ReadString());
    if (name) s.buildingName = name->Text();
    return nullptr;
}

/// Replaces the list's elements by the other's, which is left empty; the list stays
/// the same object, so that pointers to it stay good.
void TakeOver(AList& list, AList& other) {
    list.Purge();
    while (AListElem* elem = other.Head()) {
        other.Unlink(elem);
        list.Append(elem);
    }
}

}  // namespace

bool CMainDoc::ReadBattleFile(const std::string& path) {
    if (!containersReady) return false;
    FieldReader in;
    if (!in.Open(path)) return false;
    std::unique_ptr<AString> header(in.ReadString());
    if (!header) return false;
    if (*header != BATTLE_HEADER) {
        ShowHeaderError("Incorrect Battle File Format:", path, *header);
        return false;
    }

    std::unique_ptr<SetUpRead> read;
    try {
        read = std::make_unique<SetUpRead>();
        read->settings = settings;
        if (const char* part = ReadSetUp(in, *read)) {
            ShowDamageError("Damaged Battle File:", path, part);
            return false;
        }
    } catch (const std::bad_alloc&) {
        // A huge file may hold more than memory; what was read aside is dropped.
        read.reset();
        ShowMemoryError("Not enough memory to read the battle file:", path);
        return false;
    }

    // Every value was read: only now does the set-up change, in the same containers.
    designUnit->CopyFrom(read->designUnit);
    TakeOver(*attackerUnits, read->attackerUnits);
    TakeOver(*attackerObjects, read->attackerObjects);
    TakeOver(*defenderUnits, read->defenderUnits);
    TakeOver(*defenderObjects, read->defenderObjects);
    settings = read->settings;
    // The buildings of the last battle were all deleted with the old set-up.
    attackerBattleBuildings.clear();
    defenderBattleBuildings.clear();
    autosaveArmed = true;
    return true;
}

bool CMainDoc::WriteBattleFile(const std::string& path) {
    if (!containersReady) return false;
    lastSave = WriteReplacing(path, [this](FieldWriter& out) {
        out.WriteText(BATTLE_HEADER);
        designUnit->WriteFields(out);
        attackerUnits->WriteFields(out);
        attackerObjects->WriteFields(out);
        defenderUnits->WriteFields(out);
        defenderObjects->WriteFields(out);
        out.WriteText(SETTINGS_LABEL);
        out.WriteInt(settings.terrain);
        out.WriteInt(settings.itemAmount);
        out.WriteInt(settings.skillFilter);
        out.WriteInt(settings.itemFilter);
        out.WriteInt(settings.selectedSkill);
        out.WriteInt(0);  // studyDays is not stored; it follows from studyMonths
        out.WriteInt(settings.studyMonths);
        out.WriteInt(settings.selectedItem);
        out.WriteInt(settings.buildingType);
        out.WriteInt(settings.buildingRunes);
        out.WriteText(settings.buildingName.c_str());
    });
    return lastSave.Saved();
}

bool CMainDoc::OpenBattleFile(const std::string& path) {
    modified = true;
    const bool read = ReadBattleFile(path);
    if (read) modified = false;
    return read;
}

bool CMainDoc::SaveBattleFile(const std::string& path) {
    const bool written = WriteBattleFile(path);
    if (written) modified = false;
    return written;
}
