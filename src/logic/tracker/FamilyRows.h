#pragma once

#include "tracker/WinnerGames.h"

#include <iterator>

// The one lookup of a per-family table: the row whose `family` is `family`,
// or the table's first row when none is (every table has a row per family).
template <typename Table>
const auto &familyRow(const Table &table, WinnerFamily family)
{
    for (const auto &row : table)
        if (row.family == family)
            return row;
    return *std::begin(table);
}
