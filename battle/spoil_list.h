#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "rules/item_types.h"

class TextOut;

// The spoils of a battle: an amount of each item type, in the order the types were first
// added, kept exactly as an ItemList keeps its entries (one per type; an amount that
// comes to 0 leaves, and its type comes back at the tail), but in place rather than as
// entries on the heap: the spoils are gathered, written and shared out within one battle.
class SpoilList {
public:
    struct Entry {
        int type;  // ItemTypes row
        int num;   // amount
    };

    SpoilList() = default;
    SpoilList(const SpoilList&) = delete;
    SpoilList& operator=(const SpoilList&) = delete;

    /// The amount of the type, 0 when there is none.
    int GetNum(int type) const;
    /// Sets the amount of the type (a new type at the tail); 0 takes the type out.
    void SetNum(int type, int n);
    /// SetNum (type, GetNum (type) + n); the sum is held within the 32-bit range.
    void AddNum(int type, int n);
    /// Whether no type is held.
    bool Empty() const { return size == 0; }
    /// The entries, in order.
    const Entry* begin() const { return data; }
    const Entry* end() const { return data + size; }
    /// The entries' texts joined by ", ", as ItemList::AppendReport (out, false, true)
    /// writes them.
    void AppendReport(TextOut& out) const;

private:
    /// The entry of the type, or nullptr.
    Entry* Find(int type);
    /// Sets the amount of found (the entry of the type, or nullptr).
    void SetFound(Entry* found, int type, int n);

    // Every type of the item table fits in place; only types outside it (which no file
    // brings) could need more, and then the entries move to the heap.
    std::array<Entry, ITEM_COUNT> inPlace;
    std::vector<Entry> onHeap;
    Entry* data = inPlace.data();
    size_t size = 0;
};
