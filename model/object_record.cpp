#include "core/field_reader.h"
#include "core/field_writer.h"
#include "model/object.h"
#include "model/record_text.h"
#include "rules/object_types.h"

void Object::WriteFields(FieldWriter& out) const {
    out.WriteText("Object");
    out.WriteInt(number);
    out.WriteInt(type);
    out.WriteInt(needs);
    out.WriteString(RecordText(name.get(), "Dummy"));
    out.WriteString(RecordText(description.get(), "none"));
    out.WriteInt(innerLocation);
    out.WriteInt(runes);
    out.WriteText("Number of Units in Object");
    out.WriteInt(units.Count());
    for (const Unit* unit = units.First(); unit; unit = UnitList::Next(unit))
        unit->WriteFields(out);
}

bool Object::ReadFields(FieldReader& in) {
    name.reset();
    shownName.reset();
    description.reset();

    in.SkipString();  // "Object"
    number = in.ReadInt();
    type = in.ReadInt();
    // A type the object table does not have is no building.
    if (!ValidObject(type)) type = 0;
    needs = in.ReadInt();

    name.reset(in.ReadString());
    // A record cut off before its name still leaves a named object.
    if (!name) name = std::make_unique<AString>("Dummy");
    shownName.reset(name->Duplicate());
    if (number > 0) *shownName += AString(" [") + AString(number) + AString("]");
    description.reset(in.ReadString());
    if (description && *description == "none") description.reset();

    innerLocation = in.ReadInt();
    runes = in.ReadInt();
    if (in.Failed()) innerLocation = -1;

    in.SkipString();  // "Number of Units in Object"
    const int n = in.ReadInt();
    for (int i = 0; i < n && !in.Failed(); ++i) {
        auto unit = std::make_unique<Unit>();
        // A unit cut off by the end of the file is dropped, never half kept. Inside an
        // object a unit without figures stays.
        if (!unit->ReadFields(in)) break;
        unit.release()->MoveTo(this);
    }
    return !in.Failed();
}

void ObjectList::WriteFields(FieldWriter& out) const {
    out.WriteText("Number of Objects");
    out.WriteInt(Count());
    for (const Object* object = First(); object; object = Next(object))
        object->WriteFields(out);
}

bool ObjectList::ReadFields(FieldReader& in) {
    in.SkipString();  // "Number of Objects"
    const int n = in.ReadInt();
    for (int i = 0; i < n && !in.Failed(); ++i) {
        auto object = std::make_unique<Object>();
        // An object cut off by the end of the file is dropped with the units read into it.
        if (!object->ReadFields(in)) break;
        Append(object.release());
    }
    return !in.Failed();
}
