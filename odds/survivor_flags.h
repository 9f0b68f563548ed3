#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

// Which units of a set-up survived a battle: one flag per unit, in OddsSetUp::Units
// order, 64 to a word with the first flag in a word's highest bit. An odds run looks a
// battle's flags up among its outcome classes after every battle and merges the classes
// of every thread at its end; whole words compare at once, where a list of booleans is
// compared flag by flag. They order as such a list would: by the first flag that
// differs, false first, and a list before any longer one it begins.
class SurvivorFlags {
public:
    std::size_t size() const { return count; }
    bool operator[](std::size_t i) const { return i < count && (words[i / WORD] & Bit(i)) != 0; }

    void reserve(std::size_t flags) { words.reserve((flags + WORD - 1) / WORD); }
    void push_back(bool flag) {
        if (count % WORD == 0) words.push_back(0);
        if (flag) words.back() |= Bit(count);
        ++count;
    }
    /// The given number of flags, all false.
    void assign(std::size_t flags) {
        words.assign((flags + WORD - 1) / WORD, 0);
        count = flags;
    }
    /// Sets flag i, when there is one.
    void Set(std::size_t i) {
        if (i < count) words[i / WORD] |= Bit(i);
    }

    // Unused bits are zero and a flag's bit is higher the earlier it comes, so comparing
    // the words in turn compares the flags in turn; when one list of words begins the
    // other, its flags begin the other's, and the shorter comes first.
    std::strong_ordering operator<=>(const SurvivorFlags& other) const {
        const auto byWords = std::lexicographical_compare_three_way(words.begin(), words.end(), other.words.begin(),
                                                                    other.words.end());
        return byWords != 0 ? byWords : count <=> other.count;
    }
    bool operator==(const SurvivorFlags& other) const = default;

private:
    static constexpr std::size_t WORD = 64;
    static uint64_t Bit(std::size_t i) { return uint64_t{1} << (WORD - 1 - i % WORD); }

    std::vector<uint64_t> words;
    std::size_t count = 0;
};
