/*
 * Counts values in bins of equal width and keeps total equal to the sum of counts, so Percentile
 * can turn a share into a rank and walk the bins up to it. Merge relies on an equal largest giving
 * equal bins.
 */
#include "odds/histogram.h"

#include <algorithm>

Histogram::Histogram(int64_t largestValue) : largest(std::max<int64_t>(largestValue, 0)) {
    const int64_t values = largest + 1;
    // Rounded up: largest 10000 gives 10001 values, width 3 and 3334 bins.
    width = (values + MAX_BINS - 1) / MAX_BINS;
    counts.assign(static_cast<std::size_t>((values + width - 1) / width), 0);
}

void Histogram::Add(int64_t value) {
    const int64_t bin = std::clamp<int64_t>(value, 0, largest) / width;
    counts[static_cast<std::size_t>(bin)] += 1;
    total += 1;
}

bool Histogram::Merge(const Histogram& other) {
    if (other.largest != largest) return false;
    for (std::size_t i = 0; i < counts.size(); ++i) counts[i] += other.counts[i];
    total += other.total;
    return true;
}

bool Histogram::SetBin(int64_t lower, int64_t count) {
    if (lower < 0 || lower % width != 0 || lower / width >= Bins() || count < 0) return false;
    int64_t& bin = counts[static_cast<std::size_t>(lower / width)];
    // Only the difference is added, so setting a bin again replaces its count.
    total += count - bin;
    bin = count;
    return true;
}

int64_t Histogram::Percentile(int percent) const {
    if (total == 0) return 0;
    // The rank of the value sought, 1 to total: ceil(percent * total / 100).
    const int64_t rank = std::max<int64_t>(1, (static_cast<int64_t>(percent) * total + 99) / 100);
    int64_t seen = 0;
    for (int64_t bin = 0; bin < Bins(); ++bin) {
        seen += BinCount(bin);
        if (seen >= rank) return BinLower(bin);
    }
    return BinLower(Bins() - 1);
}

// The last bin may be cut short: with largest 10000 and width 3, bin 3333 holds 9999 to 10000.
int64_t Histogram::BinUpper(int64_t bin) const { return std::min(largest, BinLower(bin) + width - 1); }
