#include "core/field_reader.h"
#include "model/item.h"
#include "model/skill.h"

// Items and skills share one layout in the files: a label, read and thrown away unseen,
// then the type and the amount (or days).
static bool ReadLabelTypeAmount(FieldReader& in, int& type, int& amount) {
    in.SkipString();
    type = in.ReadInt();
    amount = in.ReadInt();
    return !in.Failed();
}

bool ReadTypeAmount(Item& item, FieldReader& in) {
    return ReadLabelTypeAmount(in, item.type, item.num);
}

bool ReadTypeAmount(Skill& skill, FieldReader& in) {
    return ReadLabelTypeAmount(in, skill.type, skill.days);
}
