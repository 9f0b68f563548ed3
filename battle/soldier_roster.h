#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <utility>

#include "battle/battle_memory.h"
#include "battle/soldier.h"

// The soldiers of one army in the order they were built, side by side in one block of
// memory taken once (from the caller's BattleMemory when one is lent, else fresh). A soldier
// holds equipment of his unit and is never copied or moved, so the block never grows:
// the army arranges indices into it instead.
class SoldierRoster {
public:
    SoldierRoster() = default;
    SoldierRoster(const SoldierRoster&) = delete;
    SoldierRoster& operator=(const SoldierRoster&) = delete;
    ~SoldierRoster() { Clear(); }

    /// Empties the roster and makes room for capacity soldiers, in a block of the memory
    /// when one is given (it must outlive the roster), else in one of its own.
    void Reserve(size_t capacity, BattleMemory* memory) {
        Clear();
        if (capacity == 0) return;
        this->memory = memory;
        data = memory ? memory->Take(capacity) : std::allocator<Soldier>().allocate(capacity);
        this->capacity = capacity;
    }
    /// Builds the next soldier in place from the arguments of a Soldier constructor; returns it.
    /// The army reserves room for every soldier it counted before building any.
    template <typename... Args>
    Soldier& Add(Args&&... args) {
        assert(count < capacity && "the army builds no more soldiers than it counted");
        Soldier* soldier = std::construct_at(data + count, std::forward<Args>(args)...);
        ++count;
        return *soldier;
    }
    /// Builds that many copies of the soldier (Soldier::SameAs), who is in this roster,
    /// after the last one.
    void AddCopies(const Soldier& first, int copies) {
        assert(copies >= 0 && static_cast<size_t>(copies) <= capacity - count && "room was counted");
        for (int k = 0; k < copies; ++k) std::construct_at(data + count++, Soldier::SameAs{first});
    }
    /// The soldier built as number i (0 <= i < Size()).
    Soldier& operator[](size_t i) { return data[i]; }
    const Soldier& operator[](size_t i) const { return data[i]; }
    /// The number of soldiers built.
    size_t Size() const { return count; }
    /// Destroys every soldier and gives the memory back.
    void Clear() {
        while (count > 0) std::destroy_at(data + --count);
        if (data && memory)
            memory->Give(data, capacity);
        else if (data)
            std::allocator<Soldier>().deallocate(data, capacity);
        data = nullptr;
        memory = nullptr;
        capacity = 0;
    }

private:
    Soldier* data = nullptr;
    BattleMemory* memory = nullptr;  // where data came from and goes back to; nullptr: its own
    size_t capacity = 0;
    size_t count = 0;
};
