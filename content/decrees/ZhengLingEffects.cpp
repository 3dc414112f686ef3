// The 20 decree effects. Each reads its row's Param1; on a replay after a resume only
// ChangeBossSkillCostCoin acts, because the run state saved with the run already holds the others.
#include <algorithm>
#include <optional>
#include <utility>

#include "battle/run/BattleManager.h"
#include "content/decrees/ZhengLingCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/shop/ShopManager.h"
#include "core/codecs/DelimitedText.h"
#include "core/events/EventMgr.h"

namespace {

std::optional<int32_t> One(const std::string& param)
{
    return DelimitedText::ParseInt32(param);
}

// Reads the first two comma-separated integers and ignores further parts: "1,2,3" gives (1, 2). A
// single part, or one of the two that does not parse, gives none, and the callers then change
// nothing.
std::optional<std::pair<int32_t, int32_t>> Two(const std::string& param)
{
    const auto parts = DelimitedText::Split(param, ',');
    if (parts.size() < 2) return std::nullopt;
    const auto a = DelimitedText::ParseInt32(parts[0]);
    const auto b = DelimitedText::ParseInt32(parts[1]);
    if (!a || !b) return std::nullopt;
    return std::make_pair(*a, *b);
}

// An effect of one integer that acts at the purchase only.
template <class Apply>
ZhengLingCollect::ZhengLingExecuteHandle WithOne(Apply apply)
{
    // The handler is stored in the table and outlives this call, so it holds its own copy of
    // apply. A parameter that does not parse leaves the run untouched.
    return [apply](const std::string& param, bool reTrigger) {
        if (reTrigger) return;
        if (const auto a = One(param)) apply(*a);
    };
}

// An effect without argument that acts at the purchase only.
template <class Apply>
ZhengLingCollect::ZhengLingExecuteHandle Once(Apply apply)
{
    // Registered with the same signature as the other handlers, so the parameter text is accepted
    // and ignored.
    return [apply](const std::string&, bool reTrigger) {
        if (!reTrigger) apply();
    };
}

BattleManager& Run()
{
    return BattleManager::Instance();
}

}  // namespace

void ZhengLingCollect::RegisterFunc()
{
    // Adds to the present count, so repeated purchases add up; a count of 1 with parameter 1
    // becomes 2.
    dicFunc.Add("AddShopCardSlot", WithOne([](int32_t a) { Run().SetPubAddCount(Run().PubAddCount() + a); }));
    dicFunc.Add("Discount", WithOne([](int32_t a) { ShopManager::Instance().SetDiscount(a); }));
    // The rate is multiplied, not set: a parameter of 2 doubles it, and a second such decree
    // doubles it again. This is why a replay must not reach it.
    dicFunc.Add("LegendCardsProbability", WithOne([](int32_t a) { Run().heroWeaponRate *= a; }));
    // The row holds the reduction as a positive number: 2 reaches the shop as -2.
    dicFunc.Add("RefreshShop", WithOne([](int32_t a) { ShopManager::Instance().AddRefreshGold(-a); }));
    dicFunc.Add("AddCostSlot", WithOne([](int32_t a) {
                    // The count is raised before the event is pushed, so whoever handles the event
                    // reads the new size.
                    Run().bagAddCount += a;
                    EventMgr::Instance().PushEvent(EventEnum::OnAddItemToBag);
                }));
    dicFunc.Add("OmenBalls", Once([] { Run().omenBalls = true; }));
    dicFunc.Add("Telescope", Once([] { Run().telescope = true; }));
    dicFunc.Add("AddMagnification", Once([] { Run().addMagnification = true; }));
    dicFunc.Add("AddPlayCardMaxCount", WithOne([](int32_t a) { Run().SetDeltaPlayCount(a); }));
    dicFunc.Add("AddDrawCardMaxCount", WithOne([](int32_t a) { Run().SetDeltaFoldCount(a); }));
    dicFunc.Add("TarotProbability", WithOne([](int32_t a) { Run().jinNangRate *= a; }));
    dicFunc.Add("StarProbability", WithOne([](int32_t a) { Run().zhenTuRate *= a; }));
    dicFunc.Add("InterestLimit", WithOne([](int32_t a) { Run().SetInterestLimit(a); }));
    // Has no effect of its own, but the name must stay registered so that a row carrying it finds
    // a handler.
    dicFunc.Add("BuyUnlock", [](const std::string&, bool) {});
    dicFunc.Add("HeroerSlotLimit", WithOne([](int32_t a) { HeroCollect::Instance().SetHeroMaxNum(a); }));
    dicFunc.Add("MagicShop", Once([] { Run().soldierWeight += 20; }));
    dicFunc.Add("MagicShopPlus", Once([] { Run().soldierWeaponWeight = 1; }));
    // Trades progress for plays. With "1,1" at Level 3 and BattleRound 3, both become 2 and -1
    // goes to SetDeltaPlayCount.
    dicFunc.Add("Hieroglyph", [](const std::string& param, bool reTrigger) {
        if (reTrigger) return;
        const auto ab = Two(param);
        BattleManager& run = Run();
        // Below Level 2 there is nothing to go back to, so the cost in plays is not charged
        // either.
        if (!ab || run.Level < 2) return;
        // The floor of 1 matters when the step exceeds the progress: Level 2 with a step of 3
        // gives 1, not -1.
        run.SetLevel(std::max(run.Level - ab->first, 1));
        run.SetBattleRound(std::max(run.BattleRound - ab->first, 1));
        run.SetDeltaPlayCount(-ab->second);
    });
    // Ignores the replay flag on purpose of its values: both go to ShopManager rather than to the
    // run state, and they are set, not added, so running it again gives the same result.
    dicFunc.Add("ChangeBossSkillCostCoin", [](const std::string& param, bool) {
        const auto ab = Two(param);
        if (!ab) return;
        ShopManager::Instance().SetRefreshBossCnt(ab->first);
        ShopManager::Instance().SetRefreshBossPrice(ab->second);
    });
    dicFunc.Add("AddHandCardsMaxCount", WithOne([](int32_t a) { Run().SetPlayerCardNumber(a); }));
}
