/*
 * Builds objects and regions, keeps names and numbers in step, and moves units between objects. An
 * object's shownName is derived from its name and number, so a change to either goes through
 * SetNumber, which rebuilds it. Units sit in the list of the object they point back to, and MoveTo
 * updates both sides together. Both region constructors put a default object at the head of the
 * list.
 */
#include "model/object.h"

#include "core/text_buffer.h"
#include "rules/object_rows.h"
#include "rules/object_types.h"
#include "rules/skill_rows.h"

Object::Object() {
    elemType = ELEM_OBJECT;
    name = std::make_unique<AString>("Dummy");
    shownName.reset(name->Duplicate());
}

Object::Object(int objectType, bool runesWanted) : Object() {
    const ObjectType* ot = ObjectTypeAt(objectType);
    if (!ot) return;
    type = objectType;
    name = std::make_unique<AString>(ot->name);
    shownName.reset(name->Duplicate());
    if (runesWanted) runes = RunesOfWarding(type);
}

// The range test relies on the rows from O_TOWER to O_CITADEL staying consecutive in the object
// table.
int RunesOfWarding(int objectType) {
    // Only the strongholds can bear Runes of Warding; the Magical Fortress the strongest.
    if (objectType >= O_TOWER && objectType <= O_CITADEL) return 3;
    if (objectType == O_MAGICAL_FORTRESS) return 5;
    return 0;
}

bool OfferedForBattle(int objectType) {
    // Those built with building or shipbuilding: no mines, shafts, lairs or ruins.
    const ObjectType* ot = ObjectTypeAt(objectType);
    return ot && (ot->buildSkill == S_BUILDING || ot->buildSkill == S_SHIPBUILDING);
}

// The unit list deletes the units still inside.
Object::~Object() = default;

bool Object::CanRename() const {
    const ObjectType* ot = ObjectTypeAt(type);
    // A lairMonster of -1 marks a type that is no monster's lair.
    return ot && type != O_NONE && type != O_SHAFT && ot->lairMonster == -1;
}

void Object::SetName(const char* text) {
    if (!text || !CanRename()) return;
    std::unique_ptr<AString> clean(AString(text).CleanCopy());
    if (!clean) return;
    name = std::move(clean);
    // Setting the same number again rebuilds shownName from the new name.
    SetNumber(number);
}

void Object::SetNumber(int n) {
    number = n;
    shownName = std::make_unique<AString>(TextOf(name.get()));
    if (n > 0) *shownName += AString(" [") + AString(n) + AString("]");
}

void Object::Describe(TextBuffer& out) const {
    const ObjectType* ot = ObjectTypeAt(type);
    if (!ot || type == O_NONE) return;
    AString text = AString("+ ") + AString(TextOf(shownName.get())) + AString(" : ") + AString(ot->name);
    if (needs != 0) text += AString(", needs ") + AString(needs);
    if (innerLocation != -1) text += AString(", contains an inner location");
    if (runes != 0) text += AString(", engraved with Runes of Warding");
    if (description) text += AString("; ") + *description;
    if (ot->canEnter == 0) text += AString(", closed to player units");
    text += AString(".");
    out.WriteWrapped(text);
}

void Unit::MoveTo(Object* newObject) {
    // The unit must leave its old list before it is appended, because its list link can serve only
    // one list at a time. With nullptr it ends up in no object, and the caller must then see to
    // its deletion.
    if (object) object->units.Unlink(this);
    object = newObject;
    if (newObject) newObject->units.Append(this);
}

int ObjectList::Renumber(int start) {
    for (Object* object = First(); object; object = Next(object))
        object->SetNumber(start++);
    return start;
}

// The number runs on from object to object: from 1, with two units in the first object and three
// in the second, they get 1 to 2 and 3 to 5, and 6 is returned.
int ObjectList::RenumberUnits(int start) {
    for (Object* object = First(); object; object = Next(object))
        start = object->units.Renumber(start);
    return start;
}

void ObjectList::PurgeUnits() {
    for (Object* object = First(); object; object = Next(object))
        object->units.Purge();
}

ARegion::ARegion() {
    objects.Append(new Object());
}

ARegion::ARegion(const char* text, int terrain, int x, int y, int level)
    : name(std::make_unique<AString>(text)), terrain(terrain), x(x), y(y), level(level) {
    objects.Append(new Object());
}

UnitPtr* FindUnitPtr(const AList& list, const Unit* unit) {
    for (AListElem* elem = list.Head(); elem; elem = AList::NextOf(elem)) {
        // The cast is unchecked, so the list must hold nothing but UnitPtr elements; units are
        // matched by address, not by number or name.
        auto* ptr = static_cast<UnitPtr*>(elem);
        if (ptr->unit == unit) return ptr;
    }
    return nullptr;
}
