#pragma once
// Wax seal colours; the number is also the seal's row id in the seal table.
#include <cstdint>

enum class EWaxSealType : int32_t { None = 0, Gold = 1, Red = 2, Blue = 3, Purple = 4 };
