#pragma once

#include <atomic>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <string_view>

// The characters of an AString. Up to 15 of them are held in place; longer texts live on
// the heap and are shared by copies, each copy counting once, until one of them changes:
// a battle gives every man of a unit the unit's name, and copying a name then costs a
// count instead of an allocation. Every SharedText still behaves as a value of its own.
// The text is always followed by a zero byte.
class SharedText {
public:
    SharedText() { small[0] = '\0'; }
    explicit SharedText(std::string_view text) : SharedText() { Assign(text); }
    // Texts are copied often (every soldier of a battle copies his name), so this is inline.
    SharedText(const SharedText& other) : heap(other.heap), length(other.length) {
        if (heap) {
            heap->refs.fetch_add(1, std::memory_order_relaxed);
            small[0] = '\0';
        } else {
            std::memcpy(small, other.small, sizeof small);  // the whole buffer: a fixed-size copy
        }
    }
    SharedText(SharedText&& other) noexcept;
    SharedText& operator=(const SharedText& other);
    SharedText& operator=(SharedText&& other) noexcept;
    ~SharedText() { Release(); }

    const char* c_str() const { return heap ? heap->chars() : small; }
    size_t size() const { return length; }
    std::string_view View() const { return {c_str(), length}; }
    char operator[](size_t i) const { return c_str()[i]; }

    /// Replaces the text (which may be a part of this one).
    void Assign(std::string_view text);
    /// Appends the text (which may be a part of this one).
    void Append(std::string_view text);
    /// Keeps the first n characters (n <= size()).
    void Truncate(size_t n);

private:
    static constexpr size_t SMALL = 15;
    // A heap block: this header, then capacity characters and a zero byte.
    struct Heap {
        std::atomic<int32_t> refs{1};  // the SharedTexts holding it
        size_t capacity = 0;           // characters it can hold, the zero byte not counted
        char* chars() { return reinterpret_cast<char*>(this + 1); }
    };
    static Heap* NewHeap(size_t capacity);
    /// Lets go of the heap block, if any, freeing it when nobody else holds it; the
    /// text is then left as it was in small, which the caller sets.
    void Release();
    /// Takes the characters into small (n <= SMALL), which may be a part of this text.
    void SetSmall(const char* text, size_t n);
    /// Takes over the other's text, which is left empty; this one holds nothing yet.
    void Take(SharedText& other);

    Heap* heap = nullptr;  // nullptr: the characters are in small
    size_t length = 0;
    char small[SMALL + 1];
};
