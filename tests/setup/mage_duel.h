#pragma once

// The example set-up of examples/mage-duel.btl, built through the game's own study rules:
// a fire mage and a troop of lancers attack, on a plain, a mage with an energy shield and
// elven archers standing behind in a warded tower, with a few dwarven spearmen outside.

#include "model/model.h"
#include "rules/rules.h"
#include "setup/main_doc.h"

#include <memory>

/// A new unit of the name holding `men` of the man item and the other items given.
inline std::unique_ptr<Unit> NewUnit(const char* name, int manItem, int men) {
    auto unit = std::make_unique<Unit>();
    unit->SetName(name);
    unit->SetItem(manItem, men);
    return unit;
}

/// Studies the skill month by month up to the level (giving up after eight years).
inline void Train(Unit& unit, int skill, int level) {
    for (int month = 0; month < 96 && unit.TrainedLevel(skill) < level; ++month) unit.Study(skill, 30);
}

/// Fills the document's containers (made, empty) with the example set-up, numbered.
inline void BuildMageDuel(CMainDoc& doc) {
    Unit& design = *doc.DesignUnit();
    design.SetName("Scouts");
    design.SetItem(I_NOMAD, 5);
    design.SetItem(I_HORSE, 5);
    design.SetItem(I_SPEAR, 5);
    Train(design, S_RIDING, 1);

    auto pyra = NewUnit("Pyra", I_LEADER, 1);
    Train(*pyra, S_FORCE, 4);
    Train(*pyra, S_FIRE, 4);
    pyra->SetCombatSpell(S_FIRE);
    doc.AttackerUnits()->Append(pyra.release());

    auto lancers = NewUnit("Lancers", I_PLAINSMAN, 20);
    lancers->SetItem(I_HORSE, 20);
    lancers->SetItem(I_SWORD, 20);
    lancers->SetItem(I_LEATHER_ARMOR, 20);
    Train(*lancers, S_RIDING, 2);
    doc.AttackerUnits()->Append(lancers.release());

    auto spears = NewUnit("Spearmen", I_HILL_DWARF, 8);
    spears->SetItem(I_SPEAR, 8);
    spears->SetItem(I_CHAIN_ARMOR, 8);
    Train(*spears, S_COMBAT, 2);
    doc.DefenderUnits()->Append(spears.release());

    auto* keep = new Object(O_TOWER, true);
    keep->SetName("Keep");
    doc.DefenderObjects()->Append(keep);

    auto warden = NewUnit("Warden", I_LEADER, 1);
    Train(*warden, S_FORCE, 3);
    Train(*warden, S_ENERGY_SHIELD, 3);
    warden->SetCombatSpell(S_ENERGY_SHIELD);
    warden.release()->MoveTo(keep);

    auto archers = NewUnit("Archers", I_WOOD_ELF, 10);
    archers->SetItem(I_LONGBOW, 10);
    archers->SetFlag(FLAG_BEHIND, true);
    Train(*archers, S_LONGBOW, 2);
    archers.release()->MoveTo(keep);

    FormFields fields;
    doc.GetSettings(fields);
    fields.terrain = T_PLAIN;
    fields.buildingName = "Keep";
    doc.PutSettings(fields);
    doc.NumberAttackers();
    doc.NumberDefenders();
}
