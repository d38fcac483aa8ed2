#pragma once

#include <functional>
#include <iterator>
#include <ranges>

// The one row lookup of the program's tables: the first row whose `key`
// member (or any projection of the row) equals `value`; nullptr when no row
// does. Rows are looked up by the game, family, window name or code they
// carry, never by their position.
template <std::ranges::range Rows, typename Value, typename Key>
auto findRow(const Rows &rows, const Value &value, Key key) -> const std::ranges::range_value_t<Rows> *
{
    for (const auto &row : rows)
        if (std::invoke(key, row) == value)
            return &row;
    return nullptr;
}
