#include "core/text_out.h"

#include <algorithm>
#include <cstring>

namespace {
// The first room: a few lines of a battle's text.
constexpr size_t FIRST_ROOM = 240;
}  // namespace

void TextOut::Grow(size_t n) {
    const size_t size = Size();
    const size_t room = std::max({2 * Capacity(), size + n + 1, FIRST_ROOM});
    std::unique_ptr<char[]> grown = std::make_unique_for_overwrite<char[]>(room);
    if (size > 0) std::memcpy(grown.get(), storage.get(), size);
    storage = std::move(grown);
    end = storage.get() + size;
    limit = storage.get() + room;
}
