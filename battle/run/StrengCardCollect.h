#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// The enhancement handler table, keyed by the enhancement's name and "_Use", "_PlayEnd" or "_RoundEnd".
// Stand-in for the card enhancements: the table and its lookup; the enhancements fill it in Init.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "core/singleton/Singleton.h"

class Card;

using GainHandle = std::function<void(Card&)>;
using EndHandle = std::function<void(const std::any&)>;

class StrengCardCollect : public Singleton<StrengCardCollect> {
public:
    void Init() override { htData.clear(); }
    void Dispose() override {}

    std::map<std::string, std::variant<GainHandle, EndHandle>, std::less<>> htData;
};
