#pragma once
// The hand-type judgement on a card buffer, shared by GameCore's judgement and its search.
#include "battle/cards/CardBuffer.h"
#include "battle/hands/PlayCardTypeEnum.h"

namespace HandJudge {

// Judges the cards (any order; the buffer is not reordered) and, with mark, sets IsScoring on the
// cards that count. Sets fiveSeen (the run's WuRenZhen note) for the types 10 to 12; never clears it.
PlayCardTypeEnum Judge(const CardBuffer& cards, bool mark, bool& fiveSeen);
bool Contains(const CardBuffer& cards, PlayCardTypeEnum judgeType, bool& fiveSeen);
// The straight test on the cards in the given order: 0 none, 1 straight, 2 within 10, J, Q, K, A.
int32_t CheckShunzi(const CardBuffer& cards);

}  // namespace HandJudge
