#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "battle/battle_lines.h"
#include "battle/soldier.h"
#include "model/item_spares.h"

struct ArmyRoom;

// The soldiers' memory of battles gone, kept by whoever fights battle after battle (the
// document for "Run Battle" and the command line's runs, each thread of an odds run) and
// lent to each battle it fights. A block taken fresh from the system is faulted in page
// by page as soldiers are built into it, and the allocator gives a large one back to the
// system when it is freed: a caller fighting many battles paid for that every time, a
// quarter to a third of a battle of ten thousand a side. It holds two blocks (one per
// army) and two rooms for the armies' other lists (ArmyRoom); the soldiers are always
// built afresh into them, so the memory changes no result. It also keeps the room the
// last battle's text took (empty: the next battle writes its own lines into it), so that
// a battle with its text does not grow that room afresh. One battle at a time may use
// it: threads fighting at once each own one.
class BattleMemory {
public:
    BattleMemory();
    BattleMemory(const BattleMemory&) = delete;
    BattleMemory& operator=(const BattleMemory&) = delete;
    ~BattleMemory();

    /// A room kept from an army before, or a new one.
    std::unique_ptr<ArmyRoom> TakeRoom();
    /// Takes back an army's room: kept in place of a smaller one, or freed; the room of
    /// an army whose block would be above KEPT_BYTES is always freed.
    void GiveRoom(std::unique_ptr<ArmyRoom> room);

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
    /// smaller one, or freed. Blocks above KEPT_BYTES are always freed, so that a caller
    /// who once fought a giant battle does not hold its memory for good.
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

    /// The room for a battle's text kept from the battle before, holding no line.
    BattleLines TakeLines() { return std::move(lines); }
    /// Takes back the room of a battle's text, its lines forgotten; a room above
    /// KEPT_BYTES is freed.
    void GiveLines(BattleLines&& given) {
        given.Clear();
        if (given.RoomBytes() <= KEPT_BYTES) lines = std::move(given);
    }

    /// The item entries a battle took out of lists (its soldiers' used-up equipment, the
    /// loser's dead and lost goods), kept for those the lists gain after (the equipment
    /// handed back, the spoils and the winner's shares).
    ItemSpares& Spares() { return spares; }

    /// Frees the blocks and rooms kept, the text's room and the spare entries.
    void Release();
    /// The bytes of the blocks and rooms kept, of the text's room and the spare entries.
    size_t KeptBytes() const;

private:
    static constexpr size_t KEPT_BYTES = size_t{64} << 20;
    struct Block {
        Soldier* data = nullptr;
        size_t capacity = 0;
    };
    Block blocks[2];
    std::unique_ptr<ArmyRoom> rooms[2];
    BattleLines lines;  // holding no line
    ItemSpares spares;
};
