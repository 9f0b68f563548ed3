#pragma once

#include <memory>

#include "core/alist.h"
#include "core/astring.h"
#include "core/text_out.h"
#include "model/item.h"
#include "model/skill.h"

class FieldReader;
class FieldWriter;
class Object;
class TextBuffer;

// Kinds of unit (Unit::type).
constexpr int UNIT_NORMAL = 0;   // men, not a mage
constexpr int UNIT_MAGE = 1;     // may know magic, cast a combat spell, use mage-only items
constexpr int UNIT_MONSTER = 3;  // no men; slain monsters leave spoils

// Unit flag bits (Unit::flags).
constexpr int FLAG_BEHIND = 0x1;      // fights from the rear line
constexpr int FLAG_INVISIBLE = 0x20;  // stealth bonus of 3; set only by a unit file

/// A named group of men and monsters with its goods, equipment and training.
/// Owns its strings and both lists; does not own its object, which owns it.
class Unit : public ADynListElem {
public:
    Unit();
    /// An independent copy: strings and lists are duplicated. The copy starts outside any
    /// object; one that must go back to the source's object (a battle's copies) is told so.
    Unit(const Unit& other);
    Unit& operator=(const Unit&) = delete;
    ~Unit() override;

    // --- construction and copying (unit.cpp)
    /// Replaces everything but the object by a copy of the other unit (see the copy
    /// constructor), in the strings and list entries it already holds where it has them:
    /// the unit stays in whatever object's list holds it, or in none. With spares, the
    /// item entries left over or missing go to or come from them (ItemList::CopyFrom).
    void CopyFrom(const Unit& other, ItemSpares* spares = nullptr);
    /// Back to a fresh unit named "Unit"; the unit is not taken out of any list.
    void Clear();

    // --- names and numbers (unit.cpp)
    /// Takes the cleaned text as the name; nullptr, or a text that cleans to nothing,
    /// leaves the name as it was.
    void SetName(const char* text);
    /// Sets the number and rebuilds shownName: "Name (n)" for n above 0, else "Name".
    void SetNumber(int n);

    // --- counts and items (unit.cpp)
    /// The sum of the amounts of the man items.
    int MenCount() const;
    /// The sum of the amounts of the man and monster items.
    int FigureCount() const;
    /// Whether the unit still has someone to fight: men for a mage, else any figure.
    bool HasFigures() const;
    /// Whether the unit holds any leaders (item 0).
    bool HasLeaders() const;
    /// The amount held of the item type.
    int GetItem(int type) const;
    /// Sets the amount of the item type; men who leave take their share of the skill days.
    void SetItem(int type, int n);
    /// The same as count calls of SetItem(type, GetItem(type) - 1), one after another:
    /// count figures of the type leave, each man with his share of the skill days. With
    /// spares, an entry that leaves is kept there.
    void RemoveFigures(int type, int count, ItemSpares* spares = nullptr);
    /// Takes one item whose kind has any of the bits and whose subIndex is row; returns
    /// its ItemTypes row, or -1 when the unit holds none. With spares, an entry used up
    /// is kept there.
    int TakeItem(int kindBits, int row, ItemSpares* spares = nullptr);

    // --- skill levels (unit_skills.cpp)
    /// The level of the days per man in the skill; 0 for a unit without men.
    int TrainedLevel(int skill) const { return TrainedLevel(skill, MenCount()); }
    /// The same for a unit of that many men (MenCount()), for a caller asking for many skills.
    int TrainedLevel(int skill, int men) const;
    /// The effective level every rule uses (entertainment, tactics, stealth and
    /// observation include their bonuses); 0 for -1 or a row outside the skill table.
    int SkillLevel(int skill) const;
    /// The same for a unit of that many men (MenCount()), for a caller asking for many skills.
    int SkillLevel(int skill, int men) const;
    /// The better of entertainment and five times phantasmal entertainment.
    int Entertainment() const;
    /// Tactics, raised to the best tactics of the unit's monsters.
    int Tactics() const;
    /// The smaller of the monsters' lowest stealth and the men's stealth plus invisibility;
    /// 100 for a unit with neither men nor monsters.
    int Stealth() const;
    /// 3 when the unit is invisible or every man has a ring of invisibility, else 0.
    int InvisibilityBonus() const;
    /// Observation plus the true-seeing bonus.
    int Observation() const;
    /// 0 to 3 from true seeing, at least 2 with an amulet of true seeing; 0 without men.
    int TrueSeeingBonus() const;
    /// Whether the prerequisites allow studying the skill further.
    bool CanStudy(int skill) const { return CanStudy(skill, MenCount()); }
    /// The same for a unit of that many men (MenCount()), for a caller asking for many skills.
    bool CanStudy(int skill, int men) const;
    /// The level with which a soldier riding mount (an ItemTypes row, -1 for none) uses
    /// the WeaponTypes row; 0 when he cannot.
    int WeaponUsable(int weapon, int mount) const { return WeaponUsable(weapon, mount, MenCount()); }
    /// The same for a unit of that many men (MenCount()).
    int WeaponUsable(int weapon, int mount, int men) const;
    /// The weapon level, ignoring the mount: 1 for a weapon that needs no skill, else the
    /// better level of its two skills (0: unusable).
    int WeaponLevel(int weapon) const { return WeaponLevel(weapon, MenCount()); }
    /// The same for a unit of that many men (MenCount()).
    int WeaponLevel(int weapon, int men) const;

    // --- flags
    /// Non-zero when the flag bit is set.
    int HasFlag(int bit) const { return flags & bit; }
    /// Sets or clears the flag bit.
    void SetFlag(int bit, bool on) { flags = on ? (flags | bit) : (flags & ~bit); }

    // --- texts (unit_text.cpp)
    /// Writes the unit's report line ("* Guard (1001), behind, 10 vikings [VIKI]. Skills: ...").
    void Describe(TextBuffer& out) const;
    /// ". Combat spell: ..." and ". Can Study: ..." of a mage; may be empty.
    AString MageText() const;
    /// Appends MageText() to the text.
    void AppendMageText(TextOut& out) const;
    /// The unit's line in the battle report's list of forces; the caller owns it.
    std::unique_ptr<AString> BattleLine() const;
    /// Appends BattleLine()'s text to the text.
    void AppendBattleLine(TextOut& out) const;
    /// Writes the report line's wrapped text as one value.
    void WriteDescription(FieldWriter& out) const;

    // --- the unit record (unit_record.cpp)
    /// Writes the unit record.
    void WriteFields(FieldWriter& out) const;
    /// Reads a unit record in place; false when the file failed or ended inside the record.
    /// The unit is whole either way (name, shown name and lists always consistent).
    bool ReadFields(FieldReader& in);

    // --- study and combat-spell rules (study.cpp)
    /// The study command: days per man for every man; refusals go to ReportError.
    void Study(int skill, int daysPerMan);
    /// Adds days after the one-skill and prerequisite checks, then caps; returns whether
    /// the days were added.
    bool AddStudy(int skill, int days);
    /// Trims every skill to the level the unit's men can reach.
    void CapSkills();
    /// Drops the skill; a mage without magic skills left becomes a normal unit.
    void Forget(int skill);
    /// Chooses the combat spell (below 0: none); refusals go to ReportError.
    void SetCombatSpell(int skill);

    /// Hands a rule message to the program's message sink under the title "Error".
    void ReportError(const char* text) const;
    void ReportError(const AString& text) const { ReportError(text.Text()); }

    // --- buildings (object.cpp)
    /// Leaves the current object's unit list (if any) and joins the new one's (if any).
    /// A loose unit must first be unlinked from the list that holds it: it has one link.
    void MoveTo(Object* newObject);

    Object* object = nullptr;             // the object whose unit list holds the unit; not owned
    std::unique_ptr<AString> shownName;   // name, then " (number)" when the number is above 0
    std::unique_ptr<AString> description; // none when the unit has no description
    std::unique_ptr<AString> name;
    int number = 0;                       // 0: none
    int type = UNIT_NORMAL;
    int flags = 0;
    SkillList skills;
    ItemList items;
    int combatSpell = -1;                 // SkillTypes row, -1: none
    int casualties = 0;                   // figures lost in the battle being fought
};

/// A list of units that owns them.
class UnitList : public AList {
public:
    UnitList() = default;
    UnitList(const UnitList&) = delete;
    UnitList& operator=(const UnitList&) = delete;

    /// The first unit, or nullptr for an empty list.
    Unit* First() const { return static_cast<Unit*>(Head()); }
    /// The unit after the given one, or nullptr.
    static Unit* Next(const Unit* unit) { return unit ? static_cast<Unit*>(unit->next) : nullptr; }

    /// Writes the "Number of Units" block.
    void WriteFields(FieldWriter& out) const;
    /// Appends the units of a "Number of Units" block that have figures; false when the
    /// file failed inside the block (a unit cut off is dropped, the whole ones are kept).
    bool ReadFields(FieldReader& in);
    /// Numbers the units from start in list order; returns the number after the last.
    int Renumber(int start);
};
