#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <utility>

#include "battle/soldier.h"

// The blocks of soldiers' memory a thread gave back, kept for its next battles. A block
// taken fresh from the system is faulted in page by page as soldiers are built into it,
// and the allocator gives a large one back to the system when it is freed: a thread
// that fights battle after battle (an odds run) paid for that every time, a quarter to
// a third of a battle of ten thousand a side. Each thread keeps its own two (one per
// army), so nothing is shared between threads and no battle sees another's; the
// soldiers are always built afresh into them, so the blocks change no result.
class SpareSoldierBlocks {
public:
    SpareSoldierBlocks() = default;
    SpareSoldierBlocks(const SpareSoldierBlocks&) = delete;
    SpareSoldierBlocks& operator=(const SpareSoldierBlocks&) = delete;
    ~SpareSoldierBlocks() { Release(); }

    /// The calling thread's spare blocks.
    static SpareSoldierBlocks& OfThisThread() {
        static thread_local SpareSoldierBlocks spares;
        return spares;
    }
    /// A block for at least capacity soldiers; capacity is updated to its size.
    Soldier* Take(size_t& capacity) {
        for (Block& b : blocks) {
            if (!b.data || b.capacity < capacity) continue;
            capacity = std::exchange(b.capacity, 0);
            return std::exchange(b.data, nullptr);
        }
        return std::allocator<Soldier>().allocate(capacity);
    }
    /// Takes back a block of capacity soldiers, none of them alive: kept in place of a
    /// smaller spare, or freed. Blocks above KEPT_BYTES are always freed, so that a
    /// thread that once fought a giant battle does not hold its memory for good.
    void Give(Soldier* data, size_t capacity) {
        Block* smallest = &blocks[0];
        for (Block& b : blocks)
            if (!b.data || (smallest->data && b.capacity < smallest->capacity)) smallest = &b;
        if (capacity * sizeof(Soldier) <= KEPT_BYTES && (!smallest->data || smallest->capacity < capacity)) {
            std::swap(smallest->data, data);
            std::swap(smallest->capacity, capacity);
        }
        if (data) std::allocator<Soldier>().deallocate(data, capacity);
    }

    /// Frees the blocks kept.
    void Release() {
        for (Block& b : blocks) {
            if (b.data) std::allocator<Soldier>().deallocate(b.data, b.capacity);
            b = Block{};
        }
    }
    /// The bytes of the blocks kept.
    size_t KeptBytes() const { return (blocks[0].capacity + blocks[1].capacity) * sizeof(Soldier); }

private:
    static constexpr size_t KEPT_BYTES = size_t{64} << 20;
    struct Block {
        Soldier* data = nullptr;
        size_t capacity = 0;
    };
    Block blocks[2];
};

// The soldiers of one army in the order they were built, side by side in one block of
// memory taken once (from the thread's spare blocks when one is large enough). A soldier
// holds equipment of his unit and is never copied or moved, so the block never grows:
// the army arranges indices into it instead.
class SoldierRoster {
public:
    SoldierRoster() = default;
    SoldierRoster(const SoldierRoster&) = delete;
    SoldierRoster& operator=(const SoldierRoster&) = delete;
    ~SoldierRoster() { Clear(); }

    /// Empties the roster and makes room for capacity soldiers.
    void Reserve(size_t capacity) {
        Clear();
        if (capacity == 0) return;
        data = SpareSoldierBlocks::OfThisThread().Take(capacity);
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
    /// The soldier built as number i (0 <= i < Size()).
    Soldier& operator[](size_t i) { return data[i]; }
    const Soldier& operator[](size_t i) const { return data[i]; }
    /// The number of soldiers built.
    size_t Size() const { return count; }
    /// Destroys every soldier and gives the memory back.
    void Clear() {
        while (count > 0) std::destroy_at(data + --count);
        if (data) SpareSoldierBlocks::OfThisThread().Give(data, capacity);
        data = nullptr;
        capacity = 0;
    }

private:
    Soldier* data = nullptr;
    size_t capacity = 0;
    size_t count = 0;
};
