#pragma once

#include "state/TableLookup.h"
#include "tracker/WinnerGames.h"

#include <iterator>

// A per-family table's row for `family` through the one row lookup; the
// table's first row when none is (every such table has a row per family).
template <typename Table>
const auto &familyRow(const Table &table, WinnerFamily family)
{
    if (const auto *row = findRow(table, family, [](const auto &r) { return r.family; }))
        return *row;
    return *std::begin(table);
}
