/*
 * Keeps up to two army rooms for reuse between battles, and frees or measures all that the memory
 * holds.
 */
#include "battle/battle_memory.h"

#include "battle/army_room.h"

// Defined here because the unique_ptr members need ArmyRoom complete.
BattleMemory::BattleMemory() = default;

BattleMemory::~BattleMemory() { Release(); }

std::unique_ptr<ArmyRoom> BattleMemory::TakeRoom() {
    for (std::unique_ptr<ArmyRoom>& room : rooms)
        if (room) return std::move(room);
    return std::make_unique<ArmyRoom>();
}

void BattleMemory::GiveRoom(std::unique_ptr<ArmyRoom> room) {
    // The room of an army whose soldiers' block is too large to keep goes with it.
    if (!room || room->soldiers * sizeof(Soldier) > KEPT_BYTES) return;
    std::unique_ptr<ArmyRoom>* smallest = &rooms[0];
    // An empty slot wins; with 100 and 40 soldiers kept, a room of 60 replaces the 40, while one
    // of 30 is freed on return.
    for (std::unique_ptr<ArmyRoom>& r : rooms)
        if (!r || (*smallest && r->soldiers < (*smallest)->soldiers)) smallest = &r;
    if (!*smallest || (*smallest)->soldiers < room->soldiers) *smallest = std::move(room);
}

void BattleMemory::Release() {
    for (Block& b : blocks) {
        if (b.data) std::allocator<Soldier>().deallocate(b.data, b.capacity);
        // Emptied so that the destructor's Release cannot free the block again.
        b = Block{};
    }
    for (std::unique_ptr<ArmyRoom>& room : rooms) room.reset();
    lines.Free();
    spares.Clear();
}

size_t BattleMemory::KeptBytes() const {
    // A block lent out left capacity 0 behind, so it is not counted.
    size_t bytes = (blocks[0].capacity + blocks[1].capacity) * sizeof(Soldier) + lines.RoomBytes() + spares.Bytes();
    for (const std::unique_ptr<ArmyRoom>& room : rooms)
        if (room) bytes += room->Bytes();
    return bytes;
}
