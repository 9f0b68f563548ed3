#include "model/unit.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "core/message_sink.h"
#include "model/item_spares.h"
#include "rules/item_rows.h"
#include "rules/item_types.h"

Unit::Unit() {
    elemType = ELEM_UNIT;
    name = std::make_unique<AString>("Unit");
    shownName.reset(name->Duplicate());
}

Unit::Unit(const Unit& other) : ADynListElem() {
    elemType = ELEM_UNIT;
    CopyFrom(other);
}

// The lists purge themselves; the unit does not leave an object's list here, the list's
// owner does that.
Unit::~Unit() = default;

// The other's text (or none) into the string held: a string already here takes it in
// place, so that a copy set back to its source takes no memory.
static void CopyText(std::unique_ptr<AString>& mine, const AString* theirs) {
    if (!theirs)
        mine.reset();
    else if (mine)
        *mine = *theirs;
    else
        mine.reset(theirs->Duplicate());
}

// Deviation: the game's copy takes the source's object as a plain reference, and every
// copy that moves elsewhere had to be cleared by hand before it was moved (one missed
// clear moves a unit out of a freed building). A copy here starts outside any object, and
// CopyFrom leaves the unit's own object alone; the battle's copies name their source's
// object themselves (setup/fought_battle.cpp).
void Unit::CopyFrom(const Unit& other, ItemSpares* spares) {
    if (&other == this) return;
    CopyText(name, other.name.get());
    CopyText(shownName, other.shownName.get());
    CopyText(description, other.description.get());
    number = other.number;
    type = other.type;
    flags = other.flags;
    combatSpell = other.combatSpell;
    casualties = other.casualties;
    skills.CopyFrom(other.skills);
    items.CopyFrom(other.items, spares);
}

void Unit::Clear() {
    name = std::make_unique<AString>("Unit");
    shownName.reset(name->Duplicate());
    description.reset();
    skills.Purge();
    items.Purge();
    number = 0;
    type = UNIT_NORMAL;
    flags = 0;
    object = nullptr;
    combatSpell = -1;
}

void Unit::SetName(const char* text) {
    if (!text) return;
    std::unique_ptr<AString> clean(AString(text).CleanCopy());
    if (!clean) return;
    name = std::move(clean);
    SetNumber(number);
}

void Unit::SetNumber(int n) {
    number = n;
    shownName = std::make_unique<AString>(TextOf(name.get()));
    if (n > 0) *shownName += AString(" (") + AString(n) + AString(")");
}

// Amounts from a hand-made file may add up past 32 bits; the sums stop at the limits.
static int ClampedSum(int64_t sum) {
    return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// The amounts of the man items, added up in 64 bits.
static int64_t MenSum(const ItemList& items) {
    int64_t men = 0;
    for (const Item* item = items.First(); item; item = ItemList::Next(item)) {
        const ItemType* it = ItemTypeAt(item->type);
        if (it && (it->kind & KIND_MAN)) men += item->num;
    }
    return men;
}

int Unit::MenCount() const { return ClampedSum(MenSum(items)); }

int Unit::FigureCount() const {
    int64_t figures = 0;
    for (const Item* item = items.First(); item; item = ItemList::Next(item))
        if (IsFigure(item->type)) figures += item->num;
    return ClampedSum(figures);
}

bool Unit::HasFigures() const {
    if (type == UNIT_MAGE) return MenCount() != 0;
    for (const Item* item = items.First(); item; item = ItemList::Next(item))
        if (IsFigure(item->type) && item->num > 0) return true;
    return false;
}

bool Unit::HasLeaders() const {
    return items.GetNum(I_LEADER) != 0;
}

int Unit::GetItem(int type) const {
    return items.GetNum(type);
}

void Unit::SetItem(int itemType, int n) {
    const ItemType* it = ItemTypeAt(itemType);
    if (!it || !(it->kind & KIND_MAN)) {
        items.SetNum(itemType, n);
        return;
    }
    const int before = MenCount();
    items.SetNum(itemType, n);
    const int after = MenCount();
    // The departing men take their share of every skill's days with them; the days are
    // lost. A count that falls below 0 takes every day away, not more than there are.
    if (after < before && before > 0) {
        const int moving = before - std::max(after, 0);
        skills.Lose(before, moving);
    }
}

void Unit::RemoveFigures(int type, int count, ItemSpares* spares) {
    if (count <= 0) return;
    const ItemType* it = ItemTypeAt(type);
    const bool man = it && (it->kind & KIND_MAN);
    const int64_t men = man ? MenSum(items) : 0;
    // Each step takes one from the first entry of the type: from an amount above 0 until
    // it is used up and the entry leaves (the next entry of the type is then the first),
    // and from an amount of 0 or less (or a new entry) for all the steps that are left.
    for (int64_t left = count; left > 0;) {
        const int held = GetItem(type);
        const int64_t taken = held > 0 ? std::min<int64_t>(left, held) : left;
        items.SetNum(type, static_cast<int>(std::max<int64_t>(held - taken, INT32_MIN)), spares);
        left -= taken;
    }
    if (!man) return;
    // Every step lowers the men's sum by one. A step takes its man's share of the days
    // when the men before it, counted as MenCount counts them, are above 0 and more
    // than after it: those are the steps from min(men, INT32_MAX) men down to
    // max(men - count + 1, 1), one man each.
    const int64_t highest = std::min<int64_t>(men, INT32_MAX);
    const int64_t lowest = std::max<int64_t>(men - count + 1, 1);
    if (highest >= lowest) skills.LoseOneByOne(static_cast<int>(highest), static_cast<int>(highest - lowest + 1));
}

int Unit::TakeItem(int kindBits, int row, ItemSpares* spares) {
    for (Item* item = items.First(); item; item = ItemList::Next(item)) {
        const ItemType* it = ItemTypeAt(item->type);
        if (item->num <= 0 || !it || !(it->kind & kindBits) || it->subIndex != row) continue;
        const int taken = item->type;
        if (item->num == 1) {
            items.Unlink(item);
            std::unique_ptr<Item> gone(item);
            if (spares) spares->Keep(std::move(gone));
        } else {
            --item->num;
        }
        return taken;
    }
    return -1;
}

void Unit::ReportError(const char* text) const {
    ShowMessage("Error", text);
}
