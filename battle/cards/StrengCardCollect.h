#pragma once
// The card enhancements: a table from the enhancement's name followed by "_Use" (the card scores),
// "_PlayEnd" (a play ends while the card is held) or "_RoundEnd" (a round is won while it is held) to
// its handler. The "_Use" handlers set the card's per-play bonus fields, which the scoring consumes.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "core/singleton/Singleton.h"

class Card;

using GainHandle = std::function<void(Card&)>;
// Receives the held card; anything else does nothing.
using EndHandle = std::function<void(const std::any&)>;

class StrengCardCollect : public Singleton<StrengCardCollect> {
public:
    // A new table with the seven handlers; every run start replaces it.
    void Init() override;
    void Dispose() override {}

    std::map<std::string, std::variant<GainHandle, EndHandle>, std::less<>> htData;
};
