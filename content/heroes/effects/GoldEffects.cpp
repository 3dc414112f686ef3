// Heroes that pay gold at scoring, at a fold or in the shop, raise sell prices, or switch on a line of
// the round reward (the flags are read when the reward is paid).
#include <algorithm>
#include <cstdint>

#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "content/formations/ZhenTuCollect.h"
#include "content/heroes/HeroData.h"
#include "content/heroes/effects/HeroEffectFamilies.h"

using namespace HeroEffectKit;

namespace {

using M = MagicEventEnum;

// The sum is made in 64 bits and clamped to the int32 range, so repeated payouts saturate rather
// than wrap: GoldGain 2147483646 plus 5 ends at 2147483647. IsTakeEffect is set even for an amount
// of 0, so callers test their condition before calling.
void AddGold(RoundData& data, int64_t gold)
{
    data.GoldGain =
        static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(data.GoldGain) + gold, INT32_MIN, INT32_MAX));
    data.IsTakeEffect = true;
}

bool IsScoringElite(const CardPtr& card)
{
    return IsScoringCard(card) && IsElite(card);
}

// 2 × (level − the level it was bought in) + 1.
int64_t BossMoneyGold(int32_t boughtIn)
{
    // Level is widened before the subtraction, so neither it nor the doubling can overflow 32
    // bits. Bought in level 3 and paid in level 5 gives 2 × 2 + 1 = 5; within the level of
    // purchase it gives 1.
    return 2 * (static_cast<int64_t>(BattleManager::Instance().Level) - boughtIn) + 1;
}

void AddCardGold(SkillTable& skills)
{
    skills.Add("OneGold", Handler([](RoundData& data) {
                   // LuckyChance comes last, so it is asked only for a card that has already
                   // passed the elite test.
                   if (IsScoringElite(data.currentCard) && LuckyChance()) AddGold(data, 1);
               }));
    skills.Add("EliteFoldMoney", Handler([](RoundData& data) {
                   // Empty slots and cards whose CardValue is 0 don't count towards the three. The
                   // reward is flat: three elites and five elites both pay 5.
                   const auto elite =
                       std::count_if(data.CardArrOrigin.begin(), data.CardArrOrigin.end(),
                                     [](const CardPtr& card) { return card && card->CardValue != 0 && IsElite(card); });
                   if (elite >= 3) AddGold(data, 5);
               }));
    skills.Add("MoneyMore", Handler([](RoundData& data) {
                   PerScoringCard(
                       data, [](const Card& card) { return card.CardColor == "d"; },
                       [](RoundData& d) { AddGold(d, 1); });
               }));
    skills.Add("EarnMoney", Handler([](RoundData& data) {
                   const CardPtr& card = data.currentCard;
                   // HuangJin is also the status EliteToMoney gives to elites, so the two heroes
                   // feed each other.
                   if (IsScoringCard(card) && card->statusEnum == StrengCardTypeEnum::HuangJin) AddGold(data, 3);
               }));
    // Pays nothing itself; it changes the card so that handlers testing for HuangJin can pay. As
    // AddGold is not called, IsTakeEffect has to be set by hand. IsStrength goes together with the
    // status here, just as RemoveToRate clears both.
    skills.Add("EliteToMoney", Handler([](RoundData& data) {
                   const CardPtr& card = data.currentCard;
                   if (!IsScoringElite(card)) return;
                   card->SetStrengCardTypeEnum(StrengCardTypeEnum::HuangJin, true);
                   card->IsStrength = true;
                   data.IsTakeEffect = true;
                   Talk(data);
               }));
}

void AddRoundGold(SkillTable& skills, ShowTable& shows)
{
    skills.Add("BossMoney", Handler([](RoundData& data) {
                   if (!data.heroInfo) return;
                   // The level must be stored before the amount is computed, because the same call
                   // goes on to AddGold: on Buy the difference is then 0 and the amount 1.
                   if (At(data, M::Buy)) data.heroInfo->data = BattleManager::Instance().Level;
                   AddGold(data, BossMoneyGold(data.heroInfo->data));
               }));
    shows.Add("ShowBossMoney", Shown([](const HeroInfo& hero) {
                  // A hero that has not stored a level yet holds 0 and shows 1, the amount it
                  // would start with. Without this test, level 8 would display 2 × 8 + 1 = 17.
                  return ShowNumber(hero.data > 0 ? BossMoneyGold(hero.data) : int64_t{1});
              }));
    skills.Add("FoldToMoney", Handler([](RoundData& data) {
                   const int32_t left = FoldsLeft();
                   // One gold for each fold left, so 3 left pays 3; with none left the hero stays
                   // silent.
                   if (left > 0) AddGold(data, left);
               }));
    skills.Add("SoliderMoney", Handler([](RoundData& data) {
                   // Pays only for a fold of exactly one card made while CurrentFoldCount is still
                   // 0, so the handler depends on running before that count is raised.
                   if (BattleManager::Instance().CurrentFoldCount != 0 || data.CardArrOrigin.size() != 1) return;
                   const CardPtr& card = data.CardArrOrigin.front();
                   if (!card) return;
                   card->SetIsLost(1);
                   AddGold(data, 3);
               }));
    // The wanted number lives in HeroData rather than in the hero, so all heroes of this kind look
    // for the same one, and it stays fixed from one shop visit to the next.
    skills.Add("FoldXMoney", Handler([](RoundData& data) {
                   HeroData& heroData = HeroData::Instance();
                   if (At(data, M::FoldCard)) {
                       const auto matching =
                           std::count_if(data.CardArrOrigin.begin(), data.CardArrOrigin.end(), [&](const CardPtr& c) {
                               return c && c->CardValue != 0 && c->CardNum == heroData.FoldXMoney;
                           });
                       // Paid per matching card: with 7 wanted, folding two sevens and a nine
                       // gives 10.
                       if (matching > 0) AddGold(data, 5 * static_cast<int64_t>(matching));
                   }
                   if (At(data, M::IntoShop)) {
                       engine::Random draw = RoundDraw();
                       // The upper bound is exclusive, as in the index draw of RemoveHeroDouble,
                       // so the result is 1 to 13.
                       heroData.FoldXMoney = draw.Range(1, 14);
                   }
               }));
    shows.Add("ShowFoldXMoney",
              Shown([](const HeroInfo&) { return ShowNumber(static_cast<int64_t>(HeroData::Instance().FoldXMoney)); }));
    // Works like FoldXMoney, with a hand type in place of a number: drawn on entering the shop,
    // shared through HeroData and tested at the end of a played hand. The payment is a flat 5, and
    // the new draw itself also marks the hero as taking effect.
    skills.Add("ZhenTuMoney", Handler([](RoundData& data) {
                   HeroData& heroData = HeroData::Instance();
                   if (At(data, M::PlayCardEnd) && Contains(data, heroData.ZhenTuMoney)) AddGold(data, 5);
                   if (At(data, M::IntoShop)) {
                       heroData.ZhenTuMoney = static_cast<PlayCardTypeEnum>(ZhenTuCollect::getRandomPlayCardTypeEnum());
                       data.IsTakeEffect = true;
                   }
               }));
    shows.Add("ShowZhenTuMoney",
              Shown([](const HeroInfo&) { return GameCore::CardTypeMap(HeroData::Instance().ZhenTuMoney); }));
}

void AddSellBonuses(SkillTable& skills)
{
    skills.Add("RaiseMoney", Handler([](RoundData& data) {
                   if (!data.heroInfo) return;
                   // The raise builds up on the hero itself, 3 per call, and nothing here resets
                   // it.
                   data.heroInfo->addPrice = WrappingAdd(data.heroInfo->addPrice, 3);
                   data.IsTakeEffect = true;
               }));
    skills.Add("RaiseAllMoney", Handler([](RoundData& data) {
                   if (HeroCount() == 0) return;
                   // The loop covers the whole roster, including the hero that owns this skill
                   // when it is listed there. Null slots are skipped.
                   for (const HeroInfoPtr& hero : HeroCollect::Instance().heroCardList)
                       if (hero) hero->addPrice = WrappingAdd(hero->addPrice, 1);
                   data.IsTakeEffect = true;
               }));
}

// The round reward reads these flags; the removal handlers clear them with the last hero of the kind.
void AddRewardFlags(SkillTable& skills, ShowTable& shows)
{
    // These handlers only switch a flag on and leave data alone, so no gold or effect is reported
    // at this moment. A second hero of the same kind changes nothing.
    skills.Add("FourGold", Handler([](RoundData&) { HeroData::Instance().HeroGold = true; }));
    skills.Add("FiveGold", Handler([](RoundData&) { HeroData::Instance().HeroInterest = true; }));
    skills.Add("NineToMoney", Handler([](RoundData&) { HeroData::Instance().NineToMoneyHero = true; }));
    shows.Add("ShowNineToMoney", Shown([](const HeroInfo&) {
                  // Displays the NineToMoney counter, not the NineToMoneyHero flag set above.
                  return ShowNumber(static_cast<int64_t>(HeroData::Instance().NineToMoney));
              }));
    skills.Add("UseZhenTuMoney", Handler([](RoundData&) { HeroData::Instance().ZhenTuGold = true; }));
    shows.Add("ShowUseZhenTuMoney", Shown([](const HeroInfo&) {
                  // The display is the number of entries in UseZhenTuIds; this handler only reads
                  // it.
                  return ShowNumber(static_cast<int64_t>(HeroData::Instance().UseZhenTuIds.Count()));
              }));
}

}  // namespace

namespace GoldEffects {

// The strings are the keys by which skills and displays are found, and a display is named "Show"
// plus its skill. Renaming one here means renaming it wherever hero data refers to it. The groups
// share no names, so their order is free.
void Register(SkillTable& skills, ShowTable& shows)
{
    AddCardGold(skills);
    AddRoundGold(skills, shows);
    AddSellBonuses(skills);
    AddRewardFlags(skills, shows);
}

}  // namespace GoldEffects
