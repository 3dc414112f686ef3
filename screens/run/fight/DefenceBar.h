#pragma once
// The city's defence bar from the score and the defence, both big integers of any size: the fill is
// the defence left over the defence, computed on their leading digits so that numbers past the float
// range still give a true fraction, and kept in 0 … 1 (a score past the defence empties the bar, a
// defence of 0 or less shows an empty bar).
#include <string>

#include "engine/BigInteger.h"

namespace DefenceBar {

float Fill(const engine::BigInteger& score, const engine::BigInteger& defence);
// "left/defence" in the short number form; "0/defence" once the score reaches the defence.
std::string Label(const engine::BigInteger& score, const engine::BigInteger& defence);

}  // namespace DefenceBar
