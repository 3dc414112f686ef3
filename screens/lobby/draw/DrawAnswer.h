#pragma once
// The answer of a lucky draw and what it changes outside the panels: the heroes leave the list of
// heroes still to be drawn, become collected in the picture book and carry the new mark (the user
// record is written once), the wallet takes the server's totals, and after a single draw the free
// draws left and the lucky-draw red dot follow the server. The panels only show it.
#include <cstdint>
#include <string>
#include <vector>

struct DrawAnswer {
    std::vector<int32_t> heroIds;
    int64_t ingot = 0;
    int64_t diamond = 0;
    int64_t lxFu = 0;
    int32_t freeHeroNum = 0;

    // A missing key reads as 0 or an empty list; text that is no JSON object as an empty answer.
    static DrawAnswer Parse(const std::string& data);
};

namespace LuckyDraw {

// Removes the first occurrence from the heroes still to be drawn, unlocks the book entry and marks
// the hero new.
void RemainRemoveHeroID(int32_t heroId);
// Applies the answer (every hero, the user record, the wallet, and for a single draw the free draws
// and the red dot) and pushes the events: OnRefreshMainUIRedPoint after a single draw, then
// RefreshMoneyNumber and SetBtnLuckyDraw.
void Apply(const DrawAnswer& answer, bool single);

}  // namespace LuckyDraw
