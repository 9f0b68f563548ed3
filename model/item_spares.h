#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <utility>

#include "model/item.h"

// Entries that left item lists, kept to hold the entries that lists gain next. A battle's
// wrap-up takes whole entries out of the loser's units and the spoils, and the winner's
// units gain new ones for their shares and the equipment handed back: through the spares
// the one feeds the other instead of each entry being freed and made again. An entry made
// from a spare is the same as a new one, so the spares change no list.
class ItemSpares {
public:
    static constexpr int CAPACITY = 64;

    /// Keeps the entry (which belongs to no list) to be used again; frees it when the
    /// spares are full.
    void Keep(std::unique_ptr<Item> item) {
        if (count < CAPACITY) items[static_cast<size_t>(count++)] = std::move(item);
    }
    /// An entry of the type and amount that belongs to no list: a spare, or a new one.
    std::unique_ptr<Item> Make(int type, int num) {
        if (count == 0) return std::make_unique<Item>(type, num);
        std::unique_ptr<Item> item = std::move(items[static_cast<size_t>(--count)]);
        item->type = type;
        item->num = num;
        return item;
    }
    /// Frees every spare.
    void Clear() {
        while (count > 0) items[static_cast<size_t>(--count)].reset();
    }
    /// The bytes the spares hold on the heap.
    size_t Bytes() const { return static_cast<size_t>(count) * sizeof(Item); }

private:
    std::array<std::unique_ptr<Item>, CAPACITY> items;
    int count = 0;
};
