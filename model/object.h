#pragma once

#include <memory>

#include "core/alist.h"
#include "core/astring.h"
#include "model/unit.h"

class FieldReader;
class FieldWriter;
class TextBuffer;

/// A building, ship or lair; owns the units inside it.
class Object : public ADynListElem {
public:
    /// The empty "Dummy" object of type 0 (no building).
    Object();
    /// An object of the ObjectTypes row, named after its type; with runes wanted a Tower,
    /// Fort, Castle or Citadel gets runes 3 and a Magical Fortress 5. A row outside the
    /// table gives the default object.
    Object(int type, bool runesWanted);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    /// Whether the name may change: not for "None", the Shaft or a monster's lair.
    bool CanRename() const;
    /// Takes the cleaned text as the name when the object may be renamed; nullptr, or a
    /// text that cleans to nothing, leaves the name as it was.
    void SetName(const char* text);
    /// Sets the number and rebuilds shownName: "Name [n]" for n above 0, else "Name".
    void SetNumber(int n);

    /// Writes the object's report line ("+ Keep [200] : Tower, ..."); nothing for type 0.
    void Describe(TextBuffer& out) const;
    /// Writes the object record with the units inside.
    void WriteFields(FieldWriter& out) const;
    /// Reads an object record into a new default object; false when the file failed or
    /// ended inside the record (the units read in full so far are kept).
    bool ReadFields(FieldReader& in);

    std::unique_ptr<AString> shownName;   // name, then " [number]" when the number is above 0
    std::unique_ptr<AString> name;
    std::unique_ptr<AString> description; // none when there is none
    int innerLocation = -1;               // -1: none
    int number = 0;                       // 0: none
    int type = 0;                         // ObjectTypes row; 0 is "None"
    int needs = 0;                        // building work still needed
    int runes = 0;                        // level of the Runes of Warding, 0 for none
    UnitList units;                       // each unit's object points back here
};

/// The level of the Runes of Warding an object of the ObjectTypes row gets when runes are
/// wanted: 3 for a Tower, Fort, Castle or Citadel, 5 for a Magical Fortress, else 0.
int RunesOfWarding(int objectType);
/// Whether a side may be given a building of the ObjectTypes row: one built with building
/// or shipbuilding. False for a row outside the table.
bool OfferedForBattle(int objectType);

/// A list of objects that owns them.
class ObjectList : public AList {
public:
    ObjectList() = default;
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;

    /// The first object, or nullptr for an empty list.
    Object* First() const { return static_cast<Object*>(Head()); }
    /// The object after the given one, or nullptr.
    static Object* Next(const Object* object) { return object ? static_cast<Object*>(object->next) : nullptr; }

    /// Writes the "Number of Objects" block.
    void WriteFields(FieldWriter& out) const;
    /// Appends the objects of a "Number of Objects" block; false when the file failed
    /// inside the block (an object cut off is dropped with its units).
    bool ReadFields(FieldReader& in);
    /// Numbers the objects from start in list order; returns the number after the last.
    int Renumber(int start);
    /// Numbers the units of every object in turn from start; returns the number after the last.
    int RenumberUnits(int start);
    /// Deletes the units inside every object; the objects stay.
    void PurgeUnits();
};

/// A place on the map: a terrain and its objects, which always begin with a "Dummy".
class ARegion : public AListElem {
public:
    /// A region without a name, terrain 0, at 0, 0 on level 0.
    ARegion();
    /// A region of an imported report with its text, terrain and coordinates.
    ARegion(const char* text, int terrain, int x, int y, int level);
    ARegion(const ARegion&) = delete;
    ARegion& operator=(const ARegion&) = delete;
    ~ARegion() override = default;

    std::unique_ptr<AString> name;  // the report's text; none for a battle site
    int terrain = 0;                // TerrainTypes row
    int x = 0;
    int y = 0;
    int level = 0;                  // 1 surface, 2 underworld, 0 nexus
    ObjectList objects;
};

/// One unit taking part in a battle, with the battle's region; owns neither.
class Location : public AListElem {
public:
    Location() = default;
    Location(Unit* unit, ARegion* region) : unit(unit), region(region) {}
    ~Location() override = default;

    Unit* unit = nullptr;
    ARegion* region = nullptr;
};

/// A unit that lives in another list, listed a second time; does not own it.
class UnitPtr : public AListElem {
public:
    UnitPtr() = default;
    explicit UnitPtr(Unit* unit) : unit(unit) {}
    ~UnitPtr() override = default;

    Unit* unit = nullptr;
};

/// The first element of a list of UnitPtr that refers to the unit, or nullptr.
UnitPtr* FindUnitPtr(const AList& list, const Unit* unit);
