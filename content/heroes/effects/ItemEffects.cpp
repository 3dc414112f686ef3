// Heroes that put strategy cards and formation charts into the bag. A full bag takes nothing (the
// shop shows its toast) and the hero still takes effect where its row says so.
#include <algorithm>
#include <memory>

#include "battle/run/BattleManager.h"
#include "battle/run/DrawSite.h"
#include "content/decrees/ZhengLingCollect.h"
#include "content/heroes/HeroData.h"
#include "content/heroes/effects/HeroEffectFamilies.h"
#include "content/shop/PackageCollect.h"
#include "content/shop/ShopManager.h"

using namespace HeroEffectKit;

namespace {

using M = MagicEventEnum;

// The decrees DoubleJinNang buys with itself, and the strategy card it gives when the bag is empty.
constexpr int32_t kDoubleJinNangDecrees[] = {9, 10};
constexpr int32_t kEmptyBagStrategyCard = 3;

// Returns whether there was room. The room is tested anew for each item, so of two calls in a row
// the first can succeed and the second fail. The handlers here don't look at the result.
bool PutInBag(int32_t id, EItemType type)
{
    if (!ShopManager::Instance().CanAddBaiHuo()) return false;
    BattleManager::Instance().OnAddItemToBag(std::make_shared<ShopItem>(id, type));
    return true;
}

// An empty selection adds nothing and is no error; the handler that asked carries on as usual.
void PutFirstInBag(const std::vector<int32_t>& ids, EItemType type)
{
    if (!ids.empty()) PutInBag(ids.front(), type);
}

// The handlers that run during a round pass PlaysLeft as the refresh number, so the request
// changes from play to play although the level sum and the site stay the same.
void StrategyCardFromSelector(int32_t site, int32_t refresh)
{
    PutFirstInBag(PackageCollect::Instance().JinNangSelect(1, BattleManager::Instance().LevelSum(), site, refresh),
                  EItemType::JinNang);
}

void ChartFromSelector(int32_t site, int32_t refresh)
{
    PutFirstInBag(PackageCollect::Instance().ZhenTuSelect(1, BattleManager::Instance().LevelSum(), site, refresh),
                  EItemType::ZhenTu);
}

void AddPlayRewards(SkillTable& skills)
{
    // Needs a straight in the play and at least one elite among the scoring cards; an elite that
    // doesn't score is not enough. Once both hold, the hero takes effect even if the bag was full.
    skills.Add("AddJinNang", Handler([](RoundData& data) {
                   if (!Contains(data, PlayCardTypeEnum::ShunZi)) return;
                   const std::vector<CardPtr> scoring = ScoringCards(data);
                   if (std::none_of(scoring.begin(), scoring.end(), [](const CardPtr& c) { return IsElite(c); }))
                       return;
                   StrategyCardFromSelector(Site(DrawSite::Soldier), PlaysLeft());
                   data.IsTakeEffect = true;
               }));
    skills.Add(
        "AddZhenTu", Handler([](RoundData& data) {
            const std::vector<CardPtr> scoring = ScoringCards(data);
            // Counts scoring cards only: 8, 8, 5 all scoring earns a chart, but two eights of
            // which one doesn't score earn none.
            if (std::count_if(scoring.begin(), scoring.end(), [](const CardPtr& c) { return c->CardNum == 8; }) < 2)
                return;
            ChartFromSelector(Site(DrawSite::Soldier), PlaysLeft());
            data.IsTakeEffect = true;
        }));
    skills.Add("SoliderJinNang", Handler([](RoundData& data) {
                   // Only the first play of the round with exactly one card qualifies. The size
                   // test also guards the front() below, which would be undefined on an empty
                   // play.
                   if (BattleManager::Instance().CurrentPlayCount != 0 || data.CardArrOrigin.size() != 1) return;
                   const CardPtr& card = data.CardArrOrigin.front();
                   // A lone 6 passes and a lone 7 doesn't.
                   if (!card || card->CardNum % 2 != 0) return;
                   StrategyCardFromSelector(Site(DrawSite::Hero), PlaysLeft());
                   // The card is marked lost whether or not the bag had room for the strategy
                   // card.
                   card->SetIsLost(1);
                   data.IsTakeEffect = true;
               }));
}

void AddRoundRewards(SkillTable& skills)
{
    skills.Add("RoundToJinNang", Handler([](RoundData& data) {
                   StrategyCardFromSelector(Site(DrawSite::Hero), PlaysLeft());
                   data.IsTakeEffect = true;
               }));
    skills.Add("MoneyToJinNang", Handler([](RoundData& data) {
                   // The limit is inclusive: 4 gold still earns a card and 5 doesn't. The hero
                   // takes effect in both cases.
                   if (BattleManager::Instance().CurrentTotalGold <= 4)
                       StrategyCardFromSelector(Site(DrawSite::Hero), PlaysLeft());
                   data.IsTakeEffect = true;
               }));
    skills.Add("LibaoJinNang", Handler([](RoundData& data) {
                   // A failed chance leaves before IsTakeEffect is touched, so the hero takes
                   // effect only when the chance succeeds.
                   if (!LuckyChance()) return;
                   StrategyCardFromSelector(Site(DrawSite::Hero), 0);
                   data.IsTakeEffect = true;
               }));
    skills.Add("DoubleJinNang", Handler([](RoundData& data) {
                   if (At(data, M::Buy)) {
                       ZhengLingCollect& decrees = ZhengLingCollect::Instance();
                       // Decrees already bought are skipped, so joining buys just the ones still
                       // lacking.
                       for (int32_t decree : kDoubleJinNangDecrees)
                           if (!decrees.HadBuyZhengLing(decree)) decrees.BuyZhengLing(decree);
                   }
                   // Joining ends here; the bag is filled only at the start of a round.
                   if (!At(data, M::RoundStart)) return;
                   // This is a reference to the live bag, not a snapshot, so both PutInBag
                   // branches change what it refers to.
                   const std::vector<ShopItemPtr>& bag = BattleManager::Instance().LtBag;
                   if (bag.empty()) {
                       PutInBag(kEmptyBagStrategyCard, EItemType::JinNang);
                   } else {
                       // RoundDraw repeats its seed within a round, so two heroes drawing here
                       // start from the same number and differ only if the bag's size has changed
                       // between them. The upper bound is exclusive: a bag of 3 gives index 0 to
                       // 2.
                       engine::Random draw = RoundDraw();
                       // Held by value: the bag grows under the first copy.
                       const ShopItemPtr copied =
                           bag[static_cast<size_t>(draw.Range(0, static_cast<int32_t>(bag.size())))];
                       if (copied) {
                           // Each copy is a new item made from the id and type alone, so nothing
                           // else of the original carries over. With one free place only the first
                           // copy goes in.
                           PutInBag(copied->ItemId(), copied->ItemType());
                           PutInBag(copied->ItemId(), copied->ItemType());
                       }
                   }
                   data.IsTakeEffect = true;
               }));
}

}  // namespace

namespace ItemEffects {

// No hero of this family has a display handler, so the second table is left unnamed and unused.
void Register(SkillTable& skills, ShowTable&)
{
    AddPlayRewards(skills);
    AddRoundRewards(skills);
}

}  // namespace ItemEffects
