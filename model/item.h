#pragma once

#include <memory>

#include "core/alist.h"
#include "core/astring.h"
#include "core/text_out.h"
#include "rules/item_types.h"

class FieldReader;
class FieldWriter;
class ItemSpares;

/// The text of an amount of an item type: "leader [LEAD]" for 1, "unlimited silver [SILV]"
/// for -1, "5 swords [SWOR]" for any other count. A type outside the item table gives
/// the empty text.
AString ItemName(int type, int count);
/// Appends ItemName(type, count) to the text.
void AppendItemName(TextOut& out, int type, int count);

/// ItemName followed by " (illusion)" when the type is an illusion.
AString ItemNameMarked(int type, int count);
/// Appends ItemNameMarked(type, count) to the text.
void AppendItemNameMarked(TextOut& out, int type, int count);

/// True when the type is a man or a monster (it becomes a soldier in battle). Inline: a
/// battle asks it of every item of every unit, several times over.
inline bool IsFigure(int type) {
    const ItemType* it = ItemTypeAt(type);
    return it && (it->kind & (KIND_MAN | KIND_MONSTER));
}

/// True when the type is a monster of the Illusion row.
bool IsIllusion(int type);

/// An amount of one item type, held in a unit's item list.
class Item : public AListElem {
public:
    Item() = default;
    Item(int type, int num) : type(type), num(num) {}
    ~Item() override = default;

    /// A new item with the same type and amount.
    std::unique_ptr<Item> Clone() const;
    /// ItemName of the entry, marked " (illusion)" when mark is true and it is one.
    AString Report(bool mark) const;
    /// Writes "Item", the type and the amount, one value each.
    void WriteFields(FieldWriter& out) const;

    int type = 0;  // ItemTypes row
    int num = 0;   // amount
};

/// Reads one type-and-amount entry (label, type, amount) into the item; false when the
/// file failed or ended before both numbers were read.
bool ReadTypeAmount(Item& item, FieldReader& in);

/// A unit's items in the order their types were first added. SetNum keeps one entry per
/// type and never an entry of amount 0; a list read from a file keeps what the file holds
/// except amounts below 1 and types outside the item table, and adds a later entry of a
/// type to the first.
class ItemList : public AList {
public:
    ItemList() = default;
    ItemList(const ItemList&) = delete;
    ItemList& operator=(const ItemList&) = delete;

    /// The first entry, or nullptr for an empty list.
    Item* First() const { return static_cast<Item*>(Head()); }
    /// The entry after the given one, or nullptr.
    static Item* Next(const Item* item) { return item ? static_cast<Item*>(item->next) : nullptr; }

    /// The amount of the first entry of the type, 0 when there is none.
    int GetNum(int type) const;
    /// Sets the amount of the first entry of the type (appending a new entry at the tail);
    /// 0 deletes the entry. With spares, an entry that leaves is kept there and a new one
    /// is made from them.
    void SetNum(int type, int n, ItemSpares* spares = nullptr);
    /// SetNum (type, GetNum (type) + n), with one walk of the list; the sum is held
    /// within the 32-bit range.
    void AddNum(int type, int n, ItemSpares* spares = nullptr);
    /// Replaces the whole list by copies of the other's entries, in its order; the entries
    /// already here are reused for them. With spares, the entries left over are kept
    /// there and the ones missing are made from them.
    void CopyFrom(const ItemList& other, ItemSpares* spares = nullptr);

    /// The item texts joined by ", "; with first false every text is preceded by ", ".
    AString Report(bool mark, bool first) const;
    /// Appends Report(mark, first) to the text.
    void AppendReport(TextOut& out, bool mark, bool first) const;
    /// The fighting items, each preceded by ", ", monsters with their combat figures.
    AString CombatReport() const;
    /// Appends CombatReport() to the text.
    void AppendCombatReport(TextOut& out) const;

    /// Writes the "Number of Items" block.
    void WriteFields(FieldWriter& out) const;
    /// Appends the entries of a "Number of Items" block; false when the file failed
    /// inside the block (the entries read in full so far are kept).
    bool ReadFields(FieldReader& in);

private:
    /// Sets the amount of found, the first entry of the type or nullptr when there is none.
    void SetFound(Item* found, int type, int n, ItemSpares* spares);
};
