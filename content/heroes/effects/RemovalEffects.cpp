// The removal handlers: run once when a hero leaves, while it is still in the roster. They take back
// the hand, play and fold changes the hero made when it joined, and clear the run flags and counters
// that heroes of one kind share once the last of that kind leaves.
#include "battle/run/BattleManager.h"
#include "content/heroes/HeroData.h"
#include "content/heroes/effects/HandLimits.h"
#include "content/heroes/effects/HeroEffectFamilies.h"
#include "content/tributes/GongPinCollect.h"
#include "core/events/EventMgr.h"

using namespace HeroEffectKit;

namespace {

// The tribute a FuZhi hero leaves behind.
constexpr int32_t kFuZhiTribute = 18;

struct SharedFlag {
    const char* removal;
    const char* skill;
    bool HeroData::*flag;
};
constexpr SharedFlag kSharedFlags[] = {
    {"InvalidFourGold", "FourGold", &HeroData::HeroGold},
    {"InvalidFiveGold", "FiveGold", &HeroData::HeroInterest},
    {"InvalidUseZhenTuMoney", "UseZhenTuMoney", &HeroData::ZhenTuGold},
    {"InvalidNineToMoney", "NineToMoney", &HeroData::NineToMoneyHero},
    {"InvalidChangeElite", "ChangeElite", &HeroData::ChangeElite},
    {"InvalidTwoAgain", "TwoAgain", &HeroData::TwoAgain},
    {"InvalidEliteAgain", "EliteAgain", &HeroData::EliteAgain},
    {"InvalidLucky", "Lucky", &HeroData::Lucky},
    {"InvalidShenWei", "ShenWei", &HeroData::ShenWei},
};

// Counters shared by heroes of one kind; -1 means that no such hero is owned.
struct SharedCounter {
    const char* removal;
    const char* skill;
    int32_t HeroData::*counter;
};
constexpr SharedCounter kSharedCounters[] = {
    {"InvalidSellHeroRate", "SellHeroRate", &HeroData::SellHeroRate},
    {"InvalidLuckRate", "LuckRate", &HeroData::LuckRate},
};

void AddHandLimitRemovals(SkillTable& skills)
{
    for (const HandLimits::Change& change : HandLimits::Fixed)
        skills.Add(change.removal, Handler([&change](RoundData&) { HandLimits::Apply(change, -1); }));
    skills.Add("InvalidOutFoldZero", Handler([](RoundData&) {
                   BattleManager& run = BattleManager::Instance();
                   if (LastOfKind("OutFoldZero")) run.foldCountZero = false;
                   run.SetPlayerCardNumber(-HandLimits::kOutFoldZeroHand);
                   EventMgr::Instance().PushEvent(EventEnum::RefreshFoldCardNum);
               }));
    // What is left of its extra hand cards.
    skills.Add("InvalidReduceSoldier", Handler([](RoundData& data) {
                   if (data.heroInfo) BattleManager::Instance().SetPlayerCardNumber(-data.heroInfo->data);
               }));
}

void AddSharedRemovals(SkillTable& skills)
{
    for (const SharedFlag& shared : kSharedFlags)
        skills.Add(shared.removal, Handler([&shared](RoundData&) {
                       if (LastOfKind(shared.skill)) HeroData::Instance().*shared.flag = false;
                   }));
    for (const SharedCounter& shared : kSharedCounters)
        skills.Add(shared.removal, Handler([&shared](RoundData&) {
                       if (LastOfKind(shared.skill)) HeroData::Instance().*shared.counter = -1;
                   }));
    // Whatever other Wei heroes remain: the boss dispatcher skips its next ability once.
    skills.Add("InvalidWei", Handler([](RoundData&) { HeroData::Instance().Wei = false; }));
}

void AddOtherRemovals(SkillTable& skills)
{
    skills.Add("InvalidFuZhi", Handler([](RoundData&) {
                   GongPinCollect::Instance().AddGongPin(kFuZhiTribute);
                   EventMgr::Instance().PushEvent(EventEnum::RefreshLabel);
               }));
    // FoldToMoney pays at its moments only: nothing to take back.
    skills.Add("InvalidFoldToMoney", Handler([](RoundData&) {}));
}

}  // namespace

namespace RemovalEffects {

void Register(SkillTable& skills, ShowTable&)
{
    AddHandLimitRemovals(skills);
    AddSharedRemovals(skills);
    AddOtherRemovals(skills);
}

}  // namespace RemovalEffects
