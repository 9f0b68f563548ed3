// The army area of the form: both army lists with their commands, the buildings, the
// terrain and "Run Battle!".

#include "ui/main_form.h"

#include "model/object.h"
#include "model/unit.h"
#include "rules/object_types.h"
#include "rules/terrain_types.h"
#include "setup/list_lines.h"
#include "ui/add_text_lines.h"
#include "ui/main_form_boxes.h"
#include "ui/wx_text.h"

#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/panel.h>

namespace {

// The terrain of a battle when the terrain box has no choice: plain.
constexpr int DEFAULT_TERRAIN = 1;

}  // namespace

// Pairs a side's list box with its containers so the handlers below needn't branch on the side.
// The container pointers start null and are set from the document, so callers test the ones they
// use.
CMainForm::Army CMainForm::ArmyOf(ArmySide side) const
{
    if (side == SIDE_ATTACKERS)
        return {attackerList, attackerUnits, attackerObjects};
    return {defenderList, defenderUnits, defenderObjects};
}

ADynListElem* CMainForm::SelectedOwner(ArmySide side) const
{
    const wxListBox* list = ArmyList(side);
    // GetSelection gives wxNOT_FOUND (-1) when no line is selected, and EntryOwner gets that value
    // as it is.
    return list ? EntryOwner(*list, list->GetSelection()) : nullptr;
}

Unit* CMainForm::SelectedUnit(ArmySide side) const
{
    ADynListElem* owner = SelectedOwner(side);
    // The elemType tag is what makes the downcast valid; a selected building gives nullptr here.
    return owner && owner->elemType == ELEM_UNIT ? static_cast<Unit*>(owner) : nullptr;
}

Object* CMainForm::SelectedBuilding(ArmySide side) const
{
    ADynListElem* owner = SelectedOwner(side);
    return owner && owner->elemType == ELEM_OBJECT ? static_cast<Object*>(owner) : nullptr;
}

void CMainForm::FillArmyList(ArmySide side)
{
    const Army army = ArmyOf(side);
    // Emptied before the null test, so a form without containers shows an empty list rather than
    // entries of units it no longer has.
    army.list->Clear();
    if (!army.units || !army.objects)
        return;
    AddListLines(*army.list, ArmyLines(*army.units, *army.objects));
}

void CMainForm::FillTerrainBox()
{
    terrainBox->Clear();
    for (int row = 0; row < TERRAIN_COUNT; ++row)
        AppendRow(terrainBox, ToWx(TerrainTypes[row].name), row);
    ChooseRowOrFirst(terrainBox, fields.terrain);
    // SetSelection sends no event in wxWidgets, so the handler is called by hand; fields.terrain
    // then follows the box even when the first entry had to stand in.
    OnTerrainChosen();
}

void CMainForm::FillBuildingBox()
{
    buildingBox->Clear();
    for (int row = 0; row < OBJECT_COUNT; ++row)
        if (OfferedForBattle(row))
            AppendRow(buildingBox, ToWx(ObjectTypes[row].name), row);
    // A stored type that is not offered falls back to the first entry, and OnBuildingChosen then
    // writes that entry's row into the fields.
    ChooseRowOrFirst(buildingBox, fields.buildingType);
    OnBuildingChosen();
}

void CMainForm::Renumber(ArmySide side)
{
    if (CMainDoc* doc = Doc()) {
        if (side == SIDE_ATTACKERS)
            doc->NumberAttackers();
        else
            doc->NumberDefenders();
    }
    WriteFields();
}

void CMainForm::OnTerrainChosen()
{
    ReadFields();
    const int row = ChosenRow(terrainBox);
    // Set after ReadFields, so the row carried by the chosen entry has the last word. With nothing
    // chosen, row is -1 and the terrain becomes 1.
    fields.terrain = row >= 0 ? row : DEFAULT_TERRAIN;
}

void CMainForm::OnBuildingChosen()
{
    fields.buildingType = ChosenRow(buildingBox);
    // Disabling "Runes" keeps its tick; a building that takes none ignores it.
    runesBox->Enable(RunesOfWarding(fields.buildingType) != 0);
}

template <ArmySide side>
void CMainForm::OnBuilding()
{
    const Army army = ArmyOf(side);
    if (!army.objects)
        return;
    auto* building = new Object(fields.buildingType, fields.buildingRunes);
    // An empty name box leaves the name the constructor gave.
    if (!fields.buildingName.empty())
        building->SetName(fields.buildingName.c_str());
    army.objects->Append(building);
    SetUpChanged(ArmyPart(side));
}

template <ArmySide side>
void CMainForm::OnAddUnit()
{
    const Army army = ArmyOf(side);
    if (!designUnit || !designUnit->HasFigures() || !army.units)
        return;
    // The army gets its own copy, so the design unit can be added again or edited without changing
    // units already placed.
    auto* copy = new Unit(*designUnit);
    // With a building selected the copy goes inside it; with a unit or nothing selected it joins
    // the loose units.
    if (Object* building = SelectedBuilding(side))
        copy->MoveTo(building);
    else
        army.units->Append(copy);
    SetUpChanged(ArmyPart(side));
}

template <ArmySide side>
void CMainForm::OnCopyToDesign()
{
    Unit* unit = SelectedUnit(side);
    if (!unit || !designUnit)
        return;
    // The design unit keeps the copied number; it stands in no building.
    designUnit->CopyFrom(*unit);
    SetUpChanged(PART_DESIGN_UNIT);
}

template <ArmySide side>
void CMainForm::OnMoveToDesign()
{
    const Army army = ArmyOf(side);
    // Looked up before the list is cleared, since clearing also loses the selection.
    Unit* unit = SelectedUnit(side);
    if (!unit || !designUnit || !army.units)
        return;
    // The list's entries point at the unit about to go; they go first.
    army.list->Clear();
    army.units->Unlink(unit);
    unit->MoveTo(nullptr);
    designUnit->CopyFrom(*unit);
    // CopyFrom brings the army number along, so it is reset afterwards; the unit is deleted only
    // once it has been copied.
    designUnit->SetNumber(0);
    delete unit;
    SetUpChanged(PART_DESIGN_UNIT | ArmyPart(side));
}

template <ArmySide side>
void CMainForm::OnDelete()
{
    const Army army = ArmyOf(side);
    ADynListElem* owner = SelectedOwner(side);
    if (!owner || !army.units || !army.objects)
        return;
    army.list->Clear();
    if (owner->elemType == ELEM_UNIT) {
        auto* unit = static_cast<Unit*>(owner);
        unit->MoveTo(nullptr);
        army.units->Unlink(unit);
        delete unit;
    } else {
        // A building's units stay in the army, loose, after the other loose units.
        auto* building = static_cast<Object*>(owner);
        army.objects->Unlink(building);
        // Copies are appended instead of moving the units, so the chain being walked stays intact.
        // Two loose units and a building holding three end as five loose units.
        for (const Unit* inside = building->units.First(); inside; inside = UnitList::Next(inside)) {
            army.units->Append(new Unit(*inside));
        }
        delete building;
    }
    // Also refills the list box emptied above.
    SetUpChanged(ArmyPart(side));
}

template <ArmySide side>
void CMainForm::OnClear()
{
    const Army army = ArmyOf(side);
    if (!army.units || !army.objects)
        return;
    // The entries point into both containers, so they go before the purge.
    army.list->Clear();
    army.units->Purge();
    army.objects->Purge();
    SetUpChanged(ArmyPart(side));
}

template <ArmySide side>
bool CMainForm::HasLooseUnits() const
{
    const UnitList* units = ArmyOf(side).units;
    // Units standing in buildings are not counted: a side with all its units inside gives false.
    return units && units->Count() > 0;
}

bool CMainForm::CanAddDesignUnit() const
{
    return designUnit && designUnit->HasFigures();
}

bool CMainForm::CanRunBattle() const
{
    const CMainDoc* doc = Doc();
    return doc && doc->CanRunBattle();
}

void CMainForm::OnExit()
{
    // Hands over what is still only in the controls before the program ends.
    StoreSettings();
    ExitProgram();
}

// The template bodies are in this source file, so both sides are instantiated here for code
// elsewhere that names these handlers; without them the link fails.
template void CMainForm::OnBuilding<SIDE_ATTACKERS>();
template void CMainForm::OnBuilding<SIDE_DEFENDERS>();
template void CMainForm::OnAddUnit<SIDE_ATTACKERS>();
template void CMainForm::OnAddUnit<SIDE_DEFENDERS>();
template void CMainForm::OnCopyToDesign<SIDE_ATTACKERS>();
template void CMainForm::OnCopyToDesign<SIDE_DEFENDERS>();
template void CMainForm::OnMoveToDesign<SIDE_ATTACKERS>();
template void CMainForm::OnMoveToDesign<SIDE_DEFENDERS>();
template void CMainForm::OnDelete<SIDE_ATTACKERS>();
template void CMainForm::OnDelete<SIDE_DEFENDERS>();
template void CMainForm::OnClear<SIDE_ATTACKERS>();
template void CMainForm::OnClear<SIDE_DEFENDERS>();
template bool CMainForm::HasLooseUnits<SIDE_ATTACKERS>() const;
template bool CMainForm::HasLooseUnits<SIDE_DEFENDERS>() const;
