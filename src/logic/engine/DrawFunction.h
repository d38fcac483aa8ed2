#pragma once

#include <functional>

// One random draw: a whole number from 0 to n. The program draws through
// RandomPick; tests pass a scripted function.
using DrawFunction = std::function<int(int n)>;
