#include "model/unit.h"

#include "core/field_reader.h"
#include "core/field_writer.h"
#include "model/record_text.h"
#include "rules/skill_types.h"

void Unit::WriteFields(FieldWriter& out) const {
    out.WriteText("Unit");
    out.WriteString(RecordText(name.get(), "Unit"));
    // No description is written as "none", which reads back as none.
    out.WriteString(RecordText(description.get(), "none"));
    out.WriteText("Number");
    out.WriteInt(number);
    out.WriteInt(type);
    out.WriteInt(flags);
    out.WriteText("Items");
    items.WriteFields(out);
    out.WriteText("Skills");
    skills.WriteFields(out);
    out.WriteInt(combatSpell);
}

bool Unit::ReadFields(FieldReader& in) {
    name.reset();
    shownName.reset();
    description.reset();
    skills.Purge();
    items.Purge();

    in.SkipString();  // "Unit"
    name.reset(in.ReadString());
    // A record cut off before its name still leaves a named unit.
    if (!name) name = std::make_unique<AString>("Unit");
    shownName.reset(name->Duplicate());
    description.reset(in.ReadString());
    if (description && *description == "none") description.reset();

    in.SkipString();  // "Number"
    number = in.ReadInt();
    if (number > 0) *shownName += AString(" (") + AString(number) + AString(")");
    type = in.ReadInt();
    flags = in.ReadInt();

    in.SkipString();  // "Items"
    items.ReadFields(in);
    in.SkipString();  // "Skills"
    skills.ReadFields(in);

    // A spell the skill table does not have, or one lost to a cut-off file, is no spell.
    const int spell = in.ReadInt();
    combatSpell = !in.Failed() && ValidSkill(spell) ? spell : -1;

    if (MenCount() <= 0) type = UNIT_MONSTER;
    return !in.Failed();
}

void UnitList::WriteFields(FieldWriter& out) const {
    out.WriteText("Number of Units");
    out.WriteInt(Count());
    for (const Unit* unit = First(); unit; unit = Next(unit))
        unit->WriteFields(out);
}

bool UnitList::ReadFields(FieldReader& in) {
    in.SkipString();  // "Number of Units"
    const int n = in.ReadInt();
    for (int i = 0; i < n && !in.Failed(); ++i) {
        auto unit = std::make_unique<Unit>();
        // A unit cut off by the end of the file is dropped, never half kept.
        if (!unit->ReadFields(in)) break;
        if (unit->FigureCount() > 0) Append(unit.release());
    }
    return !in.Failed();
}

int UnitList::Renumber(int start) {
    for (Unit* unit = First(); unit; unit = Next(unit))
        unit->SetNumber(start++);
    return start;
}
