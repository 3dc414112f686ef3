#pragma once
// The enhancement handler table, keyed by the enhancement's name and "_Use", "_PlayEnd" or "_RoundEnd".
// Stand-in for the card enhancements: the table and its lookup; the enhancements fill it in Init.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <variant>

class Card;

using GainHandle = std::function<void(Card&)>;
using EndHandle = std::function<void(const std::any&)>;

class StrengCardCollect {
public:
    static StrengCardCollect& Instance()
    {
        static StrengCardCollect instance;
        return instance;
    }
    void Init() { htData.clear(); }
    void Dispose() {}

    std::map<std::string, std::variant<GainHandle, EndHandle>, std::less<>> htData;
};
