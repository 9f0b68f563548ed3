#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

// A text written piece by piece onto its end: the battle's lines and the pieces they are
// made of (names, items, numbers). A battle writes some thirty pieces for every unit it
// lists and a line for every spell and loss, so adding a piece is inline: a check for
// room and a copy, which for a piece of fixed length (", ", " [") is a few moves. The
// room only grows, doubling, until Free; Clear keeps it for the next text.
class TextOut {
public:
    TextOut() = default;
    TextOut(TextOut&& other) noexcept { Take(other); }
    TextOut& operator=(TextOut&& other) noexcept {
        if (this != &other) Take(other);
        return *this;
    }

    /// Appends the characters (which must not be part of this text).
    void Append(std::string_view text) {
        Reserve(text.size());
        Copy(end, text.data(), text.size());
        end += text.size();
    }
    void Append(char c) {
        Reserve(1);
        *end++ = c;
    }
    TextOut& operator+=(std::string_view text) {
        Append(text);
        return *this;
    }
    TextOut& operator+=(char c) {
        Append(c);
        return *this;
    }
    /// Appends the decimal text of the number ("-5", "0", "42").
    void Append(int64_t number) {
        Reserve(DIGITS);
        end = std::to_chars(end, end + DIGITS, number).ptr;
    }

    /// A piece of known greatest length written in place: Room(n) gives where the next
    /// characters go, with room for n of them, and Commit takes the end of those written
    /// (at most n); nothing else may change the text between the two. The end of the text
    /// stays in a register while the piece is written, instead of being stored and read
    /// back after every character (a character written may alias it).
    char* Room(size_t n) {
        Reserve(n);
        return end;
    }
    void Commit(char* written) { end = written; }
    /// Copies the characters to `to`, which has room for them; returns the end of the copy.
    static char* Put(char* to, std::string_view text) {
        Copy(to, text.data(), text.size());
        return to + text.size();
    }

    /// The characters so far, valid until the next change.
    std::string_view View() const { return {storage.get(), Size()}; }
    /// Number of characters so far.
    size_t Size() const { return static_cast<size_t>(end - storage.get()); }
    /// Forgets the characters, keeping the room for the next ones.
    void Clear() { end = storage.get(); }
    /// Number of characters the room holds.
    size_t Capacity() const { return static_cast<size_t>(limit - storage.get()); }
    /// Lets go of the room as well.
    void Free() {
        storage.reset();
        end = limit = nullptr;
    }

private:
    // The longest decimal text of a 64-bit number: a sign and 19 digits.
    static constexpr size_t DIGITS = 20;

    /// Copies n characters. Most pieces are names of units, items and spells of four to
    /// sixteen characters, which two copies of a fixed length cover inline (overlapping
    /// where the piece is shorter); the rest go to memcpy.
    static void Copy(char* to, const char* from, size_t n) {
        if (n >= 8 && n <= 16) {
            std::memcpy(to, from, 8);
            std::memcpy(to + n - 8, from + n - 8, 8);
        } else if (n >= 4 && n < 8) {
            std::memcpy(to, from, 4);
            std::memcpy(to + n - 4, from + n - 4, 4);
        } else {
            std::char_traits<char>::copy(to, from, n);
        }
    }
    /// Makes room for n more characters; there is always room left behind them, so that
    /// after a first piece, even an empty one, the room exists.
    void Reserve(size_t n) {
        if (static_cast<size_t>(limit - end) <= n) Grow(n);
    }
    /// Moves the text into a room at least twice as large that holds n more characters.
    void Grow(size_t n);
    void Take(TextOut& other) {
        storage = std::move(other.storage);
        end = other.end;
        limit = other.limit;
        other.end = other.limit = nullptr;
    }

    std::unique_ptr<char[]> storage;
    char* end = nullptr;    // behind the last character
    char* limit = nullptr;  // behind the room
};
