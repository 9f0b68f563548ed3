/*
 * Formats counts, shares, means and durations as short texts. The functions keep no state and
 * depend only on their argument.
 */
#include "ui/odds_text.h"

#include <cmath>
#include <cstdio>

std::string CountText(int64_t value)
{
    const bool negative = value < 0;
    // Digits of the magnitude, from the last; INT64_MIN has no positive twin, so work unsigned.
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string reversed;
    int digits = 0;
    // The loop runs at least once, so 0 gives "0".
    do {
        // The comma goes in before the fourth, seventh and later digits, so none ends up in front:
        // 1234567 is built as "765,432,1" and then reversed.
        if (digits > 0 && digits % 3 == 0) reversed += ',';
        reversed += static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++digits;
    } while (magnitude > 0);
    if (negative) reversed += '-';
    return {reversed.rbegin(), reversed.rend()};
}

std::string PercentText(double share)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", share * 100.0);
    return text;
}

std::string MeanText(double value)
{
    char text[32];
    // Values that would round to a ".0" decimal are written whole: 12.96 becomes "13", while 12.3
    // keeps its decimal.
    if (std::fabs(value - std::round(value)) < 0.05)
        std::snprintf(text, sizeof text, "%.0f", value);
    else
        std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string DurationText(double seconds)
{
    char text[32];
    // Written as a negation so that NaN becomes 0 too.
    if (!(seconds >= 0)) seconds = 0;
    if (seconds < 1)
        std::snprintf(text, sizeof text, "%.2f s", seconds);
    else if (seconds < 10)
        std::snprintf(text, sizeof text, "%.1f s", seconds);
    else if (seconds < 60)
        std::snprintf(text, sizeof text, "%.0f s", seconds);
    else {
        // Rounded before splitting, so 185.4 gives 185 and then "3 min 05 s".
        const auto whole = static_cast<int64_t>(seconds + 0.5);
        std::snprintf(text, sizeof text, "%lld min %02lld s", static_cast<long long>(whole / 60),
                      static_cast<long long>(whole % 60));
    }
    return text;
}
