#include "model/item.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/field_reader.h"
#include "core/field_writer.h"
#include "model/item_spares.h"
#include "rules/item_types.h"

std::unique_ptr<Item> Item::Clone() const {
    return std::make_unique<Item>(type, num);
}

void Item::WriteFields(FieldWriter& out) const {
    out.WriteText("Item");
    out.WriteInt(type);
    out.WriteInt(num);
}

int ItemList::GetNum(int type) const {
    for (const Item* item = First(); item; item = Next(item))
        if (item->type == type) return item->num;
    return 0;
}

void ItemList::SetNum(int type, int n, ItemSpares* spares) {
    Item* found = First();
    while (found && found->type != type) found = Next(found);
    SetFound(found, type, n, spares);
}

void ItemList::SetFound(Item* found, int type, int n, ItemSpares* spares) {
    if (n != 0) {
        if (found)
            found->num = n;
        else
            Append((spares ? spares->Make(type, n) : std::make_unique<Item>(type, n)).release());
    } else if (found) {
        Unlink(found);
        std::unique_ptr<Item> gone(found);
        if (spares) spares->Keep(std::move(gone));
    }
}

void ItemList::AddNum(int type, int n, ItemSpares* spares) {
    Item* found = First();
    while (found && found->type != type) found = Next(found);
    // Amounts come from files without an upper limit: spoils and shares piled onto
    // them stop at the largest amount instead of wrapping round to a negative one.
    const int64_t sum = int64_t{found ? found->num : 0} + n;
    SetFound(found, type, static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)), spares);
}

void ItemList::CopyFrom(const ItemList& other, ItemSpares* spares) {
    if (&other == this) return;
    // The entries already here take the other's in order, so that a copy set back to its
    // source (an odds run does it before every battle) takes no memory; through the
    // spares, the entries a winner gained in the battle before make those its losers lost.
    Item* mine = First();
    const Item* theirs = other.First();
    for (; mine && theirs; mine = Next(mine), theirs = Next(theirs)) {
        mine->type = theirs->type;
        mine->num = theirs->num;
    }
    for (AListElem* left = CutAfter(other.Count()); left;) {
        AListElem* following = left->next;
        left->next = nullptr;
        std::unique_ptr<Item> gone(static_cast<Item*>(left));
        if (spares) spares->Keep(std::move(gone));
        left = following;
    }
    for (; theirs; theirs = Next(theirs))
        Append((spares ? spares->Make(theirs->type, theirs->num) : theirs->Clone()).release());
}

void ItemList::WriteFields(FieldWriter& out) const {
    out.WriteText("Number of Items");
    out.WriteInt(Count());
    for (const Item* item = First(); item; item = Next(item))
        item->WriteFields(out);
}

bool ItemList::ReadFields(FieldReader& in) {
    in.SkipString();  // "Number of Items"
    const int n = in.ReadInt();
    // Deviation: the game keeps two entries of one type from a file as two; a hand-made
    // file of thousands of copies of one entry then costs every lookup (and every man
    // who dies in battle) a walk past all of them. A later entry of a type adds its
    // amount to the first, as the program's own commands do, within the 32-bit range.
    std::array<Item*, ITEM_COUNT> entryOf{};  // on the stack: a battle file holds a list for every unit
    for (Item* item = First(); item; item = Next(item))
        if (ValidItem(item->type) && !entryOf[static_cast<size_t>(item->type)])
            entryOf[static_cast<size_t>(item->type)] = item;
    // A failed reader ends the loop at once, whatever count the file announced.
    for (int i = 0; i < n && !in.Failed(); ++i) {
        auto item = std::make_unique<Item>();
        if (!ReadTypeAmount(*item, in)) break;
        // Amounts below 1 are dropped, and so is a type the item table does not have.
        if (item->num < 1 || !ValidItem(item->type)) continue;
        Item*& first = entryOf[static_cast<size_t>(item->type)];
        if (first) {
            first->num = static_cast<int>(std::min<int64_t>(int64_t{first->num} + item->num, INT32_MAX));
        } else {
            first = item.get();
            Append(item.release());
        }
    }
    return !in.Failed();
}
