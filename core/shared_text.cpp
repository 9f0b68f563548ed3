#include "core/shared_text.h"

#include <algorithm>
#include <cstring>
#include <new>

SharedText::Heap* SharedText::NewHeap(size_t capacity) {
    void* memory = ::operator new(sizeof(Heap) + capacity + 1);
    Heap* block = ::new (memory) Heap;
    block->capacity = capacity;
    return block;
}

void SharedText::Release() {
    if (!heap) return;
    if (heap->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        heap->~Heap();
        ::operator delete(heap);
    }
    heap = nullptr;
}

void SharedText::SetSmall(const char* text, size_t n) {
    char kept[SMALL + 1];
    // An empty view may hold no pointer at all, which memcpy must not be given.
    if (n != 0) std::memcpy(kept, text, n);
    Release();
    std::memcpy(small, kept, n);
    small[n] = '\0';
    length = n;
}


SharedText::SharedText(SharedText&& other) noexcept { Take(other); }

SharedText& SharedText::operator=(const SharedText& other) {
    // Already holding the other's block (a copy set back to its source): the same text,
    // and no count to change.
    if (heap && heap == other.heap && length == other.length) return *this;
    if (this != &other) {
        SharedText copy(other);
        *this = std::move(copy);
    }
    return *this;
}

SharedText& SharedText::operator=(SharedText&& other) noexcept {
    if (this != &other) {
        Release();
        Take(other);
    }
    return *this;
}

void SharedText::Take(SharedText& other) {
    heap = other.heap;
    length = other.length;
    if (heap)
        small[0] = '\0';
    else
        std::memcpy(small, other.small, sizeof small);  // the whole buffer: a fixed-size copy
    other.heap = nullptr;
    other.length = 0;
    other.small[0] = '\0';
}

void SharedText::Assign(std::string_view text) {
    const size_t n = text.size();
    if (n <= SMALL) {
        SetSmall(text.data(), n);
        return;
    }
    Heap* block = NewHeap(n);
    std::memcpy(block->chars(), text.data(), n);
    block->chars()[n] = '\0';
    Release();
    heap = block;
    length = n;
}

void SharedText::Append(std::string_view text) {
    if (text.empty()) return;  // which may hold no pointer, for memmove and memcpy alike
    const size_t n = length + text.size();
    if (!heap && n <= SMALL) {
        // The appended text may lie in small itself, always before the end.
        std::memmove(small + length, text.data(), text.size());
        small[n] = '\0';
        length = n;
        return;
    }
    if (heap && heap->capacity >= n && heap->refs.load(std::memory_order_acquire) == 1) {
        std::memmove(heap->chars() + length, text.data(), text.size());
        heap->chars()[n] = '\0';
        length = n;
        return;
    }
    // Room to grow by doubling, so that a text built by many appends is copied only a
    // few times.
    const size_t held = heap ? heap->capacity : SMALL;
    Heap* block = NewHeap(std::max(n, 2 * held));
    std::memcpy(block->chars(), c_str(), length);
    std::memcpy(block->chars() + length, text.data(), text.size());  // before the old is let go
    block->chars()[n] = '\0';
    Release();
    heap = block;
    length = n;
}

void SharedText::Truncate(size_t n) {
    if (n >= length) return;
    if (!heap) {
        small[n] = '\0';
        length = n;
    } else if (n <= SMALL) {
        SetSmall(heap->chars(), n);
    } else if (heap->refs.load(std::memory_order_acquire) == 1) {
        heap->chars()[n] = '\0';
        length = n;
    } else {
        Assign(std::string_view(heap->chars(), n));
    }
}
