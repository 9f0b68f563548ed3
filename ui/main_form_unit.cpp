// The design area of the form: the design unit's items, skills, combat spell, "Behind"
// and name, with the two filter groups that decide what the item and skill boxes offer.

#include "ui/main_form.h"

#include "core/text_buffer.h"
#include "model/item.h"
#include "model/skill.h"
#include "model/study.h"
#include "model/unit.h"
#include "model/unit_design.h"
#include "rules/item_types.h"
#include "rules/skill_types.h"
#include "ui/add_text_lines.h"
#include "ui/main_form_boxes.h"
#include "ui/wx_text.h"

#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/panel.h>


namespace {

// "Other Items" shows what none of the other item filters covers.
constexpr int OTHER_ITEM_MASK = KIND_MAN | KIND_MONSTER | KIND_WEAPON | KIND_ARMOR | KIND_MOUNT | KIND_BATTLE;
// Six bits are set in 0x3D8: 8 + 16 + 64 + 128 + 256 + 512 = 984. A changed KIND_ value that
// alters the sum stops the build instead of quietly moving items into or out of "Other Items".
static_assert(OTHER_ITEM_MASK == 0x3D8);

}  // namespace

// The ticked filters add up: an item of two kinds is offered as soon as one of them is ticked, and
// with no box ticked the list is empty. An item with none of the six kind bits can appear only
// under "Other Items".
bool CMainForm::ItemShown(int row) const
{
    const ItemType* type = ItemTypeAt(row);
    if (!type)
        return false;
    const int kind = type->kind;
    const bool* show = fields.itemBoxes;
    return (show[SHOW_MEN] && (kind & KIND_MAN)) ||
           (show[SHOW_MONSTERS] && (kind & KIND_MONSTER)) ||
           (show[SHOW_WEAPONS] && (kind & KIND_WEAPON)) ||
           (show[SHOW_ARMOUR] && (kind & KIND_ARMOR)) ||
           (show[SHOW_MOUNTS] && (kind & KIND_MOUNT)) ||
           (show[SHOW_BATTLE_ITEMS] && (kind & KIND_BATTLE)) ||
           (show[SHOW_OTHER_ITEMS] && !(kind & OTHER_ITEM_MASK));
}

// A skill can pass several filters. One flagged only SKILL_FIGHTING shows under both Combat and
// Normal, since Normal excludes just the magic, spell and base flags. "Can Study" offers nothing
// by itself; another box must be ticked too.
bool CMainForm::SkillShown(int row) const
{
    const SkillType* type = SkillTypeAt(row);
    if (!type)
        return false;
    const bool* show = fields.skillBoxes;
    // "Can Study" narrows every other filter to what the unit may study now.
    if (show[SHOW_CAN_STUDY] && (!designUnit || !designUnit->CanStudy(row)))
        return false;
    const int f = type->flags;
    return (show[SHOW_COMBAT] && (f & SKILL_FIGHTING)) ||
           (show[SHOW_COMBAT_MAGIC] && (f & (SKILL_COMBAT_SPELL | SKILL_BASE))) ||
           (show[SHOW_MAGIC] && (f & SKILL_MAGIC)) ||
           (show[SHOW_NORMAL] && !(f & (SKILL_MAGIC | SKILL_COMBAT_SPELL | SKILL_BASE)));
}

void CMainForm::FillItemBox()
{
    itemBox->Clear();
    for (int row = 0; row < ITEM_COUNT; ++row)
        if (ItemShown(row))
            AppendRow(itemBox, ToWx(ItemNameMarked(row, 1).Text()), row);
    ChooseRowOrFirst(itemBox, fields.selectedItem);
    // The filter may have hidden the item selected before, so the row now chosen is stored back;
    // otherwise Add and Remove would act on an item the box no longer shows.
    OnItemChosen();
}

void CMainForm::FillSkillBox()
{
    skillBox->Clear();
    for (int row = 0; row < SKILL_COUNT; ++row)
        if (SkillShown(row))
            AppendRow(skillBox, ToWx(SkillName(row).Text()), row);
    ChooseRowOrFirst(skillBox, fields.selectedSkill);
    OnSkillChosen();
}

void CMainForm::FillCombatSpellBox()
{
    // OnCombatSpellChosen below ends in WriteFields, which overwrites the controls from the form's
    // fields. Reading them first keeps what the user has just typed or ticked.
    ReadFields();
    spellBox->Clear();
    if (designUnit) {
        for (int row = 0; row < SKILL_COUNT; ++row) {
            const int f = SkillTypes[row].flags;
            if ((f & SKILL_MAGIC) && (f & SKILL_COMBAT_SPELL) && designUnit->SkillLevel(row) != 0)
                AppendRow(spellBox, ToWx(SkillName(row).Text()), row);
        }
        // Only the unit's own spell is chosen; any other choice would set it.
        const int count = static_cast<int>(spellBox->GetCount());
        spellBox->SetSelection(wxNOT_FOUND);
        for (int i = 0; i < count; ++i)
            if (RowAt(spellBox, i) == designUnit->combatSpell)
                spellBox->SetSelection(i);
    }
    // Storing the choice also drops a spell the unit no longer knows.
    OnCombatSpellChosen();
}

void CMainForm::ShowDescription()
{
    descriptionList->Clear();
    if (designUnit) {
        TextBuffer text;
        designUnit->Describe(text);
        AddTextLines(*descriptionList, text.Text(), designUnit);
    }
    WriteFields();
}

void CMainForm::ShowNameAndBehind()
{
    if (designUnit) {
        // The unit is the source here: its name and flag go to the form's copies, and WriteFields
        // takes them on to the controls. Without a unit the copies stay as they were.
        unitName = TextOf(designUnit->name.get());
        behind = designUnit->HasFlag(FLAG_BEHIND) != 0;
    }
    WriteFields();
}

void CMainForm::OnItemChosen()
{
    fields.selectedItem = ChosenRow(itemBox);
}

void CMainForm::OnSkillChosen()
{
    fields.selectedSkill = ChosenRow(skillBox);
}

void CMainForm::OnMonthsChosen()
{
    ReadFields();
    // OnStudy passes the days, not the months, so they are worked out again at each pick.
    fields.studyDays = StudyDaysForMonths(fields.studyMonths);
}

void CMainForm::OnAmountChanged()
{
    ReadFields();
}

// Runs after a refill as well as after a pick by the user, so it does not report a changed set-up;
// OnCombatSpellPicked does that for real picks. For any unit but a mage the choice is cleared and
// -1 stored.
void CMainForm::OnCombatSpellChosen()
{
    int spell = ChosenRow(spellBox);
    if (!designUnit)
        return;
    if (designUnit->type != UNIT_MAGE) {
        spellBox->SetSelection(wxNOT_FOUND);
        spell = -1;
    }
    designUnit->SetCombatSpell(spell);
    ShowParts(PART_DESCRIPTION);
}

void CMainForm::OnCombatSpellPicked()
{
    if (CMainDoc* doc = Doc())
        doc->NoteSetUpChanged();
    OnCombatSpellChosen();
}

void CMainForm::OnUnitNameChanged()
{
    if (!designUnit)
        return;
    ReadFields();
    // An empty box leaves the name as it was, so the user can type a new one.
    if (!unitName.empty()) {
        designUnit->SetName(unitName.c_str());
        // This leads back to WriteFields while the user is typing. SetText leaves an equal text
        // alone and ChangeValue sends no event, so the caret stays and this handler is not called
        // again.
        SetUpChanged(PART_DESCRIPTION);
    }
}

void CMainForm::OnBehindClicked()
{
    if (!designUnit)
        return;
    ReadFields();
    designUnit->SetFlag(FLAG_BEHIND, behind);
    SetUpChanged(PART_DESCRIPTION);
}

void CMainForm::OnItemFilterClicked()
{
    ReadFields();
    ShowParts(PART_ITEMS);
}

void CMainForm::OnSkillFilterClicked()
{
    ReadFields();
    ShowParts(PART_SKILLS);
}

void CMainForm::OnAddItem()
{
    if (!designUnit || fields.selectedItem < 0)
        return;
    // The amount is the one OnAmountChanged last read. Only a change to the unit is reported and
    // redrawn; the skills are refilled because "Can Study" asks the unit again.
    if (AddToUnit(*designUnit, fields.selectedItem, fields.itemAmount))
        SetUpChanged(PART_SKILLS | PART_DESCRIPTION);
}

void CMainForm::OnRemoveItem()
{
    if (!designUnit || fields.selectedItem < 0)
        return;
    if (RemoveFromUnit(*designUnit, fields.selectedItem, fields.itemAmount))
        SetUpChanged(PART_SKILLS | PART_DESCRIPTION);
}

void CMainForm::OnStudy()
{
    if (!designUnit || fields.selectedSkill < 0)
        return;
    designUnit->Study(fields.selectedSkill, fields.studyDays);
    SetUpChanged(PART_SKILLS | PART_SPELLS | PART_DESCRIPTION);
}

void CMainForm::OnForget()
{
    if (!designUnit || fields.selectedSkill < 0)
        return;
    designUnit->Forget(fields.selectedSkill);
    // PART_SPELLS refills the spell box from the skills still known, which also clears a combat
    // spell that was just forgotten.
    SetUpChanged(PART_SKILLS | PART_SPELLS | PART_DESCRIPTION);
}

void CMainForm::OnClearUnit()
{
    if (!designUnit)
        return;
    designUnit->Clear();
    SetUpChanged(PART_DESIGN_UNIT);
}
