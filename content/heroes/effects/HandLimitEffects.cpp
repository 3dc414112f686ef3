// Heroes that change the hand size, the plays and the folds when they join; their removal handlers
// (with the other removals) take the change back. ReduceSoldier's extra hand cards wear off, one per
// shop visit, and it leaves when none are left.
#include "battle/run/BattleManager.h"
#include "content/heroes/HeroData.h"
#include "content/heroes/effects/HandLimits.h"
#include "content/heroes/effects/HeroEffectFamilies.h"
#include "core/log/RyxDebug.h"

using namespace HeroEffectKit;

namespace HandLimits {

void Apply(const Change& change, int32_t sign)
{
    BattleManager& run = BattleManager::Instance();
    if (change.plays != 0) run.SetDeltaPlayCount(sign * change.plays);
    if (change.folds != 0) run.SetDeltaFoldCount(sign * change.folds);
    if (change.hand != 0) run.SetPlayerCardNumber(sign * change.hand);
}

const Change* Find(std::string_view skill)
{
    for (const Change& change : Fixed)
        if (skill == change.skill) return &change;
    return nullptr;
}

}  // namespace HandLimits

namespace {

using M = MagicEventEnum;

void AddFixedChanges(SkillTable& skills)
{
    for (const HandLimits::Change& change : HandLimits::Fixed) {
        skills.Add(change.skill, Handler([&change](RoundData& data) {
                       if (At(data, M::Buy)) HandLimits::Apply(change, 1);
                   }));
    }
    // Besides its hand card fewer, its counter in chips at every play.
    const HandLimits::Change& score300 = *HandLimits::Find("Score300");
    skills.Add("Score300", Handler([&score300](RoundData& data) {
                   if (At(data, M::Buy)) HandLimits::Apply(score300, 1);
                   if (At(data, M::PlayCardEnd) && data.heroInfo) {
                       AddChips(data, data.heroInfo->data);
                       data.IsTakeEffect = true;
                   }
               }));
    skills.Add("OutFoldZero", Handler([](RoundData& data) {
                   if (!At(data, M::Buy)) return;
                   BattleManager& run = BattleManager::Instance();
                   run.foldCountZero = true;
                   run.SetPlayerCardNumber(HandLimits::kOutFoldZeroHand);
               }));
}

void AddReduceSoldier(SkillTable& skills, ShowTable& shows)
{
    skills.Add("ReduceSoldier", Handler([](RoundData& data) {
                   if (!data.heroInfo) return;
                   int32_t& left = data.heroInfo->data;
                   BattleManager& run = BattleManager::Instance();
                   if (At(data, M::Buy)) run.SetPlayerCardNumber(left);
                   if (At(data, M::IntoShop) && left > 0) {
                       --left;
                       run.SetPlayerCardNumber(-1);
                   }
                   if (left == 0) RemoveSelf(data);
                   data.IsTakeEffect = true;
               }));
    shows.Add("ShowReduceSoldier", Shown([](const HeroInfo& hero) {
                  RyxDebug::Log("---------" + std::to_string(hero.data), RyxDebug::COLOR::WHITE);
                  return ShowNumber(static_cast<int64_t>(hero.data));
              }));
}

}  // namespace

namespace HandLimitEffects {

void Register(SkillTable& skills, ShowTable& shows)
{
    AddFixedChanges(skills);
    AddReduceSoldier(skills, shows);
}

}  // namespace HandLimitEffects
