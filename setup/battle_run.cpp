#include "setup/main_doc.h"

#include "core/field_writer.h"
#include "core/random.h"
#include "setup/replace_file.h"

#include <memory>
#include <unordered_set>

namespace {

/// Puts the survivors that still have figures back into the side: into their building
/// when the side has held it since the battle, else among the loose units. The dead are
/// deleted.
void ReturnSurvivors(UnitList& survivors, UnitList& loose, ObjectList& buildings,
                     const std::unordered_set<const Object*>& battleBuildings) {
    // A building deleted since the battle is gone even when a new one has taken its
    // address: the copy's old reference is never followed, only looked up here.
    std::unordered_set<const Object*> homes;
    for (const Object* o = buildings.First(); o; o = ObjectList::Next(o))
        if (battleBuildings.contains(o)) homes.insert(o);
    while (Unit* copy = survivors.First()) {
        survivors.Unlink(copy);
        if (!copy->HasFigures()) {
            delete copy;
            continue;
        }
        if (!homes.contains(copy->object)) copy->object = nullptr;
        if (copy->object)
            copy->object->units.Append(copy);
        else
            loose.Append(copy);
    }
}

/// The side's buildings now, for telling later whether one is still the same.
std::unordered_set<const Object*> BuildingsOf(const ObjectList& buildings) {
    std::unordered_set<const Object*> held;
    for (const Object* o = buildings.First(); o; o = ObjectList::Next(o)) held.insert(o);
    return held;
}

}  // namespace

BattleRefusal CMainDoc::Refusal() const {
    if (!containersReady) return BattleRefusal::NoUnitOnEitherSide;
    return UnitRefusal({*attackerUnits, *attackerObjects}, {*defenderUnits, *defenderObjects});
}

FoughtBattle CMainDoc::FightBattle(RandomState& random, ::BattleText text, BattleProgress* progress) const {
    if (!containersReady) {
        FoughtBattle refused;
        refused.refusal = BattleRefusal::NoUnitOnEitherSide;
        return refused;
    }
    return FightCopies({*attackerUnits, *attackerObjects}, {*defenderUnits, *defenderObjects}, settings.terrain,
                       random, text, progress);
}

void CMainDoc::AcceptBattle(FoughtBattle&& fought) {
    DiscardResults();
    if (!fought.Fought() || !fought.text || !containersReady) return;
    attackerSurvivors = std::move(fought.attackers);
    defenderSurvivors = std::move(fought.defenders);
    battleText = std::move(fought.text);
    attackerBattleBuildings = BuildingsOf(*attackerObjects);
    defenderBattleBuildings = BuildingsOf(*defenderObjects);
    WriteResultsFile();
}

bool CMainDoc::RunBattle() {
    lastRefusal = Refusal();
    if (lastRefusal != BattleRefusal::None) return false;
    FoughtBattle fought = FightBattle(ProgramRandom(), ::BattleText::Kept);
    lastRefusal = fought.refusal;
    AcceptBattle(std::move(fought));
    return lastRefusal == BattleRefusal::None;
}

void CMainDoc::UpdateArmiesWithSurvivors() {
    if (!HasSurvivors() || !containersReady) return;
    attackerUnits->Purge();
    attackerObjects->PurgeUnits();
    defenderUnits->Purge();
    defenderObjects->PurgeUnits();
    ReturnSurvivors(*attackerSurvivors, *attackerUnits, *attackerObjects, attackerBattleBuildings);
    ReturnSurvivors(*defenderSurvivors, *defenderUnits, *defenderObjects, defenderBattleBuildings);
    NumberAttackers();
    NumberDefenders();
    attackerSurvivors.reset();
    defenderSurvivors.reset();
    attackerBattleBuildings.clear();
    defenderBattleBuildings.clear();
}

bool CMainDoc::WriteResultsFile() {
    lastSave = {};
    if (!HasResults() || resultsPath.empty()) return true;
    // The results stay on view whatever happens; the caller tells the user when the file
    // on disk no longer matches them.
    lastSave = WriteReplacing(resultsPath, [this](FieldWriter& out) { WriteResults(out); }, Durability::Flushed);
    return lastSave.Saved();
}

namespace {

/// "Surviving ...:" and the description of every copy that still has figures, or "None".
void WriteSurvivors(FieldWriter& out, const char* heading, const UnitList& survivors) {
    out.WriteText(heading);
    bool any = false;
    for (const Unit* u = survivors.First(); u; u = UnitList::Next(u)) {
        if (!u->HasFigures()) continue;
        // The description ends with its own line feed, so an empty line follows it.
        u->WriteDescription(out);
        any = true;
    }
    if (!any) out.WriteText("None");
}

}  // namespace

void CMainDoc::WriteResults(FieldWriter& out) const {
    if (!HasResults()) return;
    // The text ends with a line feed, so it is followed by two empty lines in all.
    out.WriteText(battleText->Text());
    out.WriteText("");
    WriteSurvivors(out, "Surviving Attackers:", *attackerSurvivors);
    out.WriteText("");
    WriteSurvivors(out, "Surviving Defenders:", *defenderSurvivors);
}
