// Heroes that switch on a run flag read elsewhere: every rank elite (the elite test), repeated
// scoring of low or elite cards (the fight), better odds (the card effects and the lucky draws), and
// boss protection (the boss dispatcher). Their removal handlers clear the flags.
#include "battle/run/BattleManager.h"
#include "content/heroes/HeroData.h"
#include "content/heroes/effects/HeroEffectFamilies.h"

using namespace HeroEffectKit;

namespace {

using M = MagicEventEnum;

// ShenWei's factor at a level: level × 5 ÷ 10 + 1.
double ShenWeiFactor(int32_t level)
{
    return static_cast<double>(level) * 5 / 10 + 1;
}

void AddScoringFlags(SkillTable& skills)
{
    skills.Add("ChangeElite", Handler([](RoundData&) { HeroData::Instance().ChangeElite = true; }));
    // The fight scores the card again; the hero shows itself on the cards it repeats.
    skills.Add("TwoAgain", Handler([](RoundData& data) {
                   if (At(data, M::Buy)) HeroData::Instance().TwoAgain = true;
                   const CardPtr& card = data.currentCard;
                   if (At(data, M::CardScoring) && card && card->CardNum >= 2 && card->CardNum <= 5)
                       data.IsTakeEffect = true;
               }));
    skills.Add("EliteAgain", Handler([](RoundData& data) {
                   if (At(data, M::Buy)) HeroData::Instance().EliteAgain = true;
                   if (At(data, M::CardScoring) && IsElite(data.currentCard)) data.IsTakeEffect = true;
               }));
    skills.Add("Lucky", Handler([](RoundData& data) {
                   if (At(data, M::Buy)) HeroData::Instance().Lucky = true;
               }));
    // Nothing while owned; its removal gives a tribute.
    skills.Add("FuZhi", Handler([](RoundData&) {}));
}

void AddBossFlags(SkillTable& skills, ShowTable& shows)
{
    skills.Add("ShenWei", Handler([](RoundData& data) {
                   if (At(data, M::Buy)) HeroData::Instance().ShenWei = true;
                   const int32_t level = BattleManager::Instance().Level;
                   if (At(data, M::PlayCardEnd) && level > 0) {
                       AddRateShare(data, engine::BigInteger(static_cast<int64_t>(level) * 5), 10);
                       data.multipliRate = ShenWeiFactor(level);
                   }
                   data.IsTakeEffect = true;
               }));
    shows.Add("ShowShenWei", Shown([](const HeroInfo&) {
                  const int32_t level = BattleManager::Instance().Level;
                  return level < 2 ? std::string("1") : ShowNumber(ShenWeiFactor(level));
              }));
    skills.Add("Wei", Handler([](RoundData& data) {
                   if (At(data, M::Buy)) HeroData::Instance().Wei = true;
                   data.IsTakeEffect = true;
               }));
}

}  // namespace

namespace RunFlagEffects {

void Register(SkillTable& skills, ShowTable& shows)
{
    AddScoringFlags(skills);
    AddBossFlags(skills, shows);
}

}  // namespace RunFlagEffects
