#pragma once

// Row numbers come from battle and unit files, so every table is also reached through a
// checked lookup that refuses a row outside the table instead of reading past it.

/// The row's record, or nullptr when row is outside [0, N).
template <typename T, int N>
constexpr const T* TableRow(const T (&table)[N], int row) {
    return row >= 0 && row < N ? &table[row] : nullptr;
}
