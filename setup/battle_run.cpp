#include "setup/main_doc.h"

#include "battle/battle.h"
#include "core/field_writer.h"
#include "core/random.h"
#include "setup/replace_file.h"

#include <memory>

namespace {

/// Copies every unit of the side into the survivors, in army order (loose units first,
/// then building by building), and lists each copy at the battle site.
void CopySide(const UnitList& loose, const ObjectList& buildings, UnitList& survivors, AList& locations,
              ARegion& site) {
    auto enlist = [&](const Unit& unit) {
        auto* copy = new Unit(unit);  // keeps the building it came from
        survivors.Append(copy);
        locations.Append(new Location(copy, &site));
    };
    for (const Unit* u = loose.First(); u; u = UnitList::Next(u)) enlist(*u);
    for (const Object* o = buildings.First(); o; o = ObjectList::Next(o))
        for (const Unit* u = o->units.First(); u; u = UnitList::Next(u)) enlist(*u);
}

/// The side's building that is the given one, or nullptr when the side no longer has it.
Object* FindBuilding(ObjectList& buildings, const Object* wanted) {
    if (!wanted) return nullptr;
    for (Object* o = buildings.First(); o; o = ObjectList::Next(o))
        if (o == wanted) return o;
    return nullptr;
}

/// Puts the survivors that still have figures back into the side: into their building
/// when the side still has it, else among the loose units. The dead are deleted.
void ReturnSurvivors(UnitList& survivors, UnitList& loose, ObjectList& buildings) {
    while (Unit* copy = survivors.First()) {
        survivors.Unlink(copy);
        if (!copy->HasFigures()) {
            delete copy;
            continue;
        }
        // A building deleted or replaced since the battle is gone: never follow the
        // copy's old reference, only compare it with the buildings the side has now.
        Object* building = FindBuilding(buildings, copy->object);
        copy->object = building;
        if (building)
            building->units.Append(copy);
        else
            loose.Append(copy);
    }
}

}  // namespace

bool CMainDoc::RunBattle() {
    if (!CanRunBattle()) return false;
    DiscardResults();

    auto battle = std::make_unique<Battle>(ProgramRandom());
    AList attackers;  // of Location; they own nothing
    AList defenders;
    attackerSurvivors = std::make_unique<UnitList>();
    defenderSurvivors = std::make_unique<UnitList>();
    // Buildings take no part: every unit fights in the open of one shared region.
    auto site = std::make_unique<ARegion>();
    site->terrain = settings.terrain;

    CopySide(*attackerUnits, *attackerObjects, *attackerSurvivors, attackers, *site);
    CopySide(*defenderUnits, *defenderObjects, *defenderSurvivors, defenders, *site);

    bool fought = false;
    if (attackers.Count() > 0 && defenders.Count() > 0) {
        battle->WriteSides(attackers, defenders);
        // The battle refuses a side without any man or monster; nothing was fought then.
        fought = battle->Run(attackers, defenders);
        if (fought) {
            battleText = std::make_unique<TextBuffer>();
            battle->WriteReport(*battleText);
            WriteResultsFile();
        }
    }
    if (!fought) DiscardResults();
    return fought;
}

void CMainDoc::UpdateArmiesWithSurvivors() {
    if (!HasSurvivors() || !containersReady) return;
    attackerUnits->Purge();
    attackerObjects->PurgeUnits();
    defenderUnits->Purge();
    defenderObjects->PurgeUnits();
    ReturnSurvivors(*attackerSurvivors, *attackerUnits, *attackerObjects);
    ReturnSurvivors(*defenderSurvivors, *defenderUnits, *defenderObjects);
    NumberAttackers();
    NumberDefenders();
    attackerSurvivors.reset();
    defenderSurvivors.reset();
}

void CMainDoc::WriteResultsFile() {
    if (!HasResults() || resultsPath.empty()) return;
    // A results file that cannot be written is skipped; the results stay on view.
    WriteReplacing(resultsPath, [this](FieldWriter& out) { WriteResults(out); });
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
