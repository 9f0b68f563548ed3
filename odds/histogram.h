#pragma once

#include <cstdint>
#include <vector>

// Counts of whole values from 0 to a known largest value (the men and monsters a unit
// brings, the rounds a battle can last), in bins of equal width: one bin per value up
// to MAX_BINS values, wider bins above. So the memory of a histogram never grows with
// the number of values counted, and two histograms of the same range add up exactly.
class Histogram {
public:
    static constexpr int64_t MAX_BINS = 4096;

    Histogram() : Histogram(0) {}
    /// Counts values from 0 to `largest` (negative `largest` counts only 0).
    explicit Histogram(int64_t largest);

    /// Counts one value; values outside 0..largest count in the first or last bin.
    void Add(int64_t value);
    /// Adds the counts of a histogram of the same range; false, with nothing changed,
    /// for another range.
    bool Merge(const Histogram& other);
    /// Sets the count of the bin that starts at `lower`; false when no bin starts there.
    bool SetBin(int64_t lower, int64_t count);

    /// The smallest value v whose bin brings the count of values up to v to at least
    /// `percent` of all values (nearest rank); the lower edge of that bin, so exact when
    /// bins are one value wide. 0 for an empty histogram.
    int64_t Percentile(int percent) const;

    int64_t Largest() const { return largest; }
    int64_t BinWidth() const { return width; }
    /// Number of bins; bin i holds the values from i * BinWidth() up to the next bin's.
    int64_t Bins() const { return static_cast<int64_t>(counts.size()); }
    int64_t BinCount(int64_t bin) const { return counts[static_cast<std::size_t>(bin)]; }
    int64_t BinLower(int64_t bin) const { return bin * width; }
    /// The last value bin `bin` holds.
    int64_t BinUpper(int64_t bin) const;
    int64_t Total() const { return total; }

    bool operator==(const Histogram&) const = default;

private:
    int64_t largest = 0;
    int64_t width = 1;
    std::vector<int64_t> counts;
    int64_t total = 0;
};
