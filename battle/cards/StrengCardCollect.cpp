#include "battle/cards/StrengCardCollect.h"

#include "battle/cards/Card.h"
#include "battle/fight/GameControl.h"
#include "battle/run/BattleManager.h"
#include "content/heroes/HeroData.h"
#include "core/log/RyxDebug.h"
#include "engine/Random.h"

namespace {
// The lucky card: 20 multiplier with chance 1 in 5 and 10 gold with chance 1 in 10 (1 in 3 and 1 in 5
// with the hero's luck), independently; each hit counts for the hero that tallies them.
void XingYun(Card& card)
{
    HeroData& heroes = HeroData::Instance();
    const int32_t a = engine::UnseededRandom::Range(0, heroes.Lucky ? 3 : 5);
    card.Rate = a == 0 ? 20 : 0;
    const int32_t g = engine::UnseededRandom::Range(0, heroes.Lucky ? 5 : 10);
    card.Gold = g == 0 ? 10 : 0;
    if ((a == 0 || g == 0) && heroes.LuckRate >= 0) heroes.LuckRate = WrappingAdd(heroes.LuckRate, 1);
}

void JiangLi(Card& card)
{
    card.JinNangScore = 30;
}
void ShiTou(Card& card)
{
    card.JinNangScore = 50;
}
void BeiLv(Card& card)
{
    card.Rate = 4;
}

// Doubles the play's multiplier, and may break: the break shows when the scoring ends.
void BoLi(Card& card)
{
    card.XRate = 2;
    if (engine::UnseededRandom::Range(0, HeroData::Instance().Lucky ? 9 : 4) == 0) card.SetIsLost(1);
}

bool IsCard(const std::any& data)
{
    return std::any_cast<CardPtr>(&data) != nullptr;
}

void GangTie(const std::any& data)
{
    if (!IsCard(data)) return;
    RyxDebug::Log("钢铁牌效果");
    if (GameControl* fight = GameControl::Current()) fight->SetPlayRateTotal(fight->PlayRateTotal() * 15 / 10);
}

void HuangJin(const std::any& data)
{
    if (!IsCard(data)) return;
    RyxDebug::Log("黄金牌效果");
    BattleManager::Instance().AddCurrentTotalGold(3, true);
}
}  // namespace

void StrengCardCollect::Init()
{
    htData.clear();
    htData["XingYun_Use"] = GainHandle(XingYun);
    htData["JiangLi_Use"] = GainHandle(JiangLi);
    htData["ShiTou_Use"] = GainHandle(ShiTou);
    htData["BeiLv_Use"] = GainHandle(BeiLv);
    htData["BoLi_Use"] = GainHandle(BoLi);
    htData["GangTie_PlayEnd"] = EndHandle(GangTie);
    htData["HuangJin_RoundEnd"] = EndHandle(HuangJin);
}
