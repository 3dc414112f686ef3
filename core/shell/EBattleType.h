#pragma once
// The kind of run being entered.
enum class EBattleType { None = 0, Normal = 1, Seed = 2 };
