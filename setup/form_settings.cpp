/*
 * Carries the form's settings between the document and the plain fields a form works on. Reading
 * unpacks each filter's bits into one flag per check box; putting packs them again and then
 * compares the result with the former settings to tell whether anything changed.
 */
#include "setup/main_doc.h"

void CMainDoc::GetSettings(FormFields& fields) const {
    fields.terrain = settings.terrain;
    fields.itemAmount = settings.itemAmount;
    // Box n shows bit n: a filter of 5 checks boxes 0 and 2 only.
    for (int box = 0; box < SKILL_FILTER_BOXES; ++box) fields.skillBoxes[box] = (settings.skillFilter >> box) & 1;
    for (int box = 0; box < ITEM_FILTER_BOXES; ++box) fields.itemBoxes[box] = (settings.itemFilter >> box) & 1;
    fields.selectedSkill = settings.selectedSkill;
    fields.studyDays = settings.studyDays;
    fields.studyMonths = settings.studyMonths;
    fields.selectedItem = settings.selectedItem;
    fields.buildingType = settings.buildingType;
    fields.buildingRunes = settings.buildingRunes != 0;
    fields.buildingName = settings.buildingName;
}

void CMainDoc::PutSettings(const FormFields& fields) {
    const FormSettings before = settings;
    settings.terrain = fields.terrain;
    settings.itemAmount = fields.itemAmount;
    // Bits without a check box are dropped.
    settings.skillFilter = 0;
    for (int box = 0; box < SKILL_FILTER_BOXES; ++box)
        if (fields.skillBoxes[box]) settings.skillFilter |= 1 << box;
    settings.itemFilter = 0;
    for (int box = 0; box < ITEM_FILTER_BOXES; ++box)
        if (fields.itemBoxes[box]) settings.itemFilter |= 1 << box;
    settings.selectedSkill = fields.selectedSkill;
    settings.studyDays = fields.studyDays;
    settings.studyMonths = fields.studyMonths;
    settings.selectedItem = fields.selectedItem;
    settings.buildingType = fields.buildingType;
    settings.buildingRunes = fields.buildingRunes ? 1 : 0;
    settings.buildingName = fields.buildingName;
    // Putting equal settings back notes no change. The comparison follows the packing, so a filter
    // bit lost for want of a box can count as one.
    if (settings != before) NoteSetUpChanged();
}
