#pragma once

class ItemSpares;
class Unit;

// The changes one man's equipping made to his unit's items, in order: the rows he took
// from and the items he gave back unused. Every choice a man makes depends only on the
// unit's entries, their order and which of them still hold something, so the next man
// of the unit who finds them alike makes the very same changes, which are replayed here
// without the searching.
class EquipmentLog {
public:
    /// Forgets every change.
    void Clear() {
        size = 0;
        overflowed = false;
    }
    /// Notes that one item of the kind and row was taken, and that it was of the type.
    void Take(int kindBits, int row, int type) { Add({kindBits, row, type}); }
    /// Notes that one item of the type was put back.
    void GiveBack(int type) { Add({0, 0, type}); }
    /// Whether every change fitted in the log, so that it can be replayed.
    bool Complete() const { return !overflowed; }
    /// Whether an item was given back.
    bool GaveBack() const {
        for (int i = 0; i < size; ++i)
            if (changes[i].kindBits == 0) return true;
        return false;
    }
    /// Calls take (kindBits, row) for every item taken, in order.
    template <typename Take>
    void ForEachTake(Take take) const {
        for (int i = 0; i < size; ++i)
            if (changes[i].kindBits != 0) take(changes[i].kindBits, changes[i].row);
    }
    /// Makes the same changes to the unit's items, which must be as the first man found
    /// them (checked in debug builds: every item taken is of the type noted).
    void Replay(Unit& unit) const;

    /// Where the entries the men noted here use up are kept (the battle memory's spares,
    /// for the equipment handed back after the battle), or nullptr: they are freed.
    ItemSpares* spares = nullptr;

private:
    struct Change {
        int kindBits;  // 0: the type was given back
        int row;
        int type;
    };
    // Six battle items, an armour, three mounts and fifteen weapons, each mount and weapon
    // possibly given back.
    static constexpr int MAX_CHANGES = 6 + 1 + 2 * 3 + 2 * 15;

    void Add(const Change& change) {
        if (size == MAX_CHANGES) {
            overflowed = true;
            return;
        }
        changes[size++] = change;
    }

    Change changes[MAX_CHANGES] = {};
    int size = 0;
    bool overflowed = false;
};
