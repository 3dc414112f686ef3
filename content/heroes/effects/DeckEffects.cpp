// Heroes that add soldier cards to the run deck (new cards from the selector, a copy of the round's
// first single card) and heroes that level up hand types.
#include <string>

#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "battle/run/DrawSite.h"
#include "content/formations/ZhenTuCollect.h"
#include "content/heroes/HeroData.h"
#include "content/heroes/effects/HeroEffectFamilies.h"
#include "content/shop/PackageCollect.h"
#include "core/helpers/EngineUtils.h"
#include "ui/panels/UIManager.h"

using namespace HeroEffectKit;

namespace {

void JoinDeck(const CardPtr& card, bool atDrawPosition)
{
    GameCore::Instance().AddCardInAllCard(card, atDrawPosition);
    UIManager::Instance().ShowMessage("添加士兵卡" + std::to_string(card->CardNum));
}

// A new card of the soldier selector's first id; none when the selector or the card table gives none.
CardPtr NewSoldier()
{
    const std::vector<int32_t> ids =
        PackageCollect::Instance().SoldierSelect(1, BattleManager::Instance().LevelSum(), Site(DrawSite::Battle), 0);
    return ids.empty() ? nullptr : Card::Create(ids.front());
}

void AddNewSoldiers(SkillTable& skills)
{
    skills.Add("ZhengShu", Handler([](RoundData& data) {
                   const CardPtr card = NewSoldier();
                   if (!card) return;
                   engine::Random draw = RoundDraw();
                   card->AddWaxSeal(static_cast<EWaxSealType>(draw.Range(1, 5)));
                   JoinDeck(card, false);
                   data.IsTakeEffect = true;
               }));
    skills.Add("ShiTou", Handler([](RoundData& data) {
                   const CardPtr card = NewSoldier();
                   if (!card) return;
                   card->IsStrength = true;
                   // Not counted here: joining the deck counts the card's enhancement.
                   card->SetStrengCardTypeEnum(StrengCardTypeEnum::ShiTou, false);
                   JoinDeck(card, false);
                   data.IsTakeEffect = true;
               }));
    // Once per round and slot, and only when the round's first play is a single card.
    skills.Add("CopySoldier", Handler([](RoundData& data) {
                   if (BattleManager::Instance().CurrentPlayCount != 0) return;
                   HeroData& heroData = HeroData::Instance();
                   const std::string key =
                       std::to_string(BattleManager::Instance().LevelSum()) + "_" + std::to_string(data.heroIndex);
                   if (heroData.CopySoldier.Contains(key)) return;
                   if (data.CardArrOrigin.size() == 1 && data.CardArrOrigin.front()) {
                       const CardPtr copy = EngineUtils::DeepCopy(data.CardArrOrigin.front());
                       copy->SetIsLost(0);
                       JoinDeck(copy, true);
                       data.IsTakeEffect = true;
                   }
                   heroData.CopySoldier.Add(key);
               }));
}

void AddLevelUps(SkillTable& skills)
{
    skills.Add("ZhanLingLevelUp", Handler([](RoundData& data) {
                   if (!LuckyChance()) return;
                   data.IsTakeEffect = true;
                   ZhenTuCollect::Instance().UseZhenTuCard(static_cast<int32_t>(data.CardTypeOrigin), true);
               }));
    skills.Add("FoldLevelUp", Handler([](RoundData& data) {
                   if (BattleManager::Instance().CurrentFoldCount != 0) return;
                   std::vector<CardPtr> folded;
                   for (const CardPtr& card : data.CardArrOrigin)
                       if (card) folded.push_back(card);
                   if (folded.empty()) return;
                   data.IsTakeEffect = true;
                   const PlayCardTypeEnum type = GameCore::Instance().CalculateAndIsScoring(folded, false);
                   ZhenTuCollect::Instance().UseZhenTuCard(static_cast<int32_t>(type), true);
               }));
}

}  // namespace

namespace DeckEffects {

void Register(SkillTable& skills, ShowTable&)
{
    AddNewSoldiers(skills);
    AddLevelUps(skills);
}

}  // namespace DeckEffects
