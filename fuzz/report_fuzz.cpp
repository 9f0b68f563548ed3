// "Load Report" on any bytes: the report parser ends, never reads outside the text, every
// region it keeps has a terrain of the table, and every unit it reads is one the program
// can hold and save: rows of the tables, amounts above 0, names and descriptions of one
// file line each.

#include "core/field_reader.h"
#include "fuzz/fuzz_support.h"
#include "report/unit_report.h"
#include "rules/item_types.h"
#include "rules/skill_types.h"
#include "rules/terrain_types.h"
#include "setup/main_doc.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Silence();
    // The reader hands the parser the bytes and a zero byte after them.
    std::vector<char> text(data, data + size);
    text.push_back('\0');
    CMainDoc doc;
    doc.ParseReport(text.data(), size);
    if (AList* regions = doc.ReportRegions())
        for (const AListElem* e = regions->Head(); e; e = AList::NextOf(e))
            if (!ValidTerrain(static_cast<const ARegion*>(e)->terrain)) std::abort();
    if (const UnitReport* report = doc.ReportUnits()) {
        report->ForEachUnit([](const ReportUnit& read) {
            const Unit& unit = *read.unit;
            auto oneLine = [](const AString* text) {
                const char first = text ? text->Text()[0] : 'x';
                return !text || (text->Length() <= MAX_FIELD_LINE && first != ' ' && first != '\t');
            };
            if (!unit.name || unit.name->Length() == 0 || !oneLine(unit.name.get()) ||
                !oneLine(unit.description.get()))
                std::abort();
            for (const Item* item = unit.items.First(); item; item = ItemList::Next(item))
                if (!ValidItem(item->type) || item->num < 1) std::abort();
            for (const Skill* skill = unit.skills.First(); skill; skill = SkillList::Next(skill))
                if (!ValidSkill(skill->type) || skill->days < 0) std::abort();
            if (unit.combatSpell != -1 && !ValidSkill(unit.combatSpell)) std::abort();
            if (unit.MenCount() < 0) std::abort();
        });
    }
    return 0;
}
