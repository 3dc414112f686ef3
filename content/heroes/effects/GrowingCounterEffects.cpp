// Heroes that grow or shrink a counter during the run and pay it out at scoring: the hero's own
// HeroInfo.data, or a run counter of HeroData that the deck, the shop and the strategy cards keep.
// Several are consumed by their counter or consume other heroes to grow.
#include <algorithm>

#include "battle/fight/GameControl.h"
#include "battle/run/BattleManager.h"
#include "content/heroes/HeroData.h"
#include "content/heroes/effects/HeroEffectFamilies.h"

using namespace HeroEffectKit;

namespace {

using engine::BigInteger;
using M = MagicEventEnum;

// Returns a reference into the hero, so a write through it lasts beyond this call. heroInfo is not
// tested here: use it only inside handlers built with Counter, which guarantees a hero.
int32_t& Data(RoundData& data)
{
    return data.heroInfo->data;
}

// Negative steps shrink the counter. The step is 64-bit so that sizes and products can be passed
// without casts, but it is cut to 32 bits before the addition and must fit there.
void Grow(RoundData& data, int64_t step)
{
    Data(data) = WrappingAdd(Data(data), static_cast<int32_t>(step));
}

// data ÷ d + 1 as a real division: the factor a "data ÷ d" hero shows and pays.
double Factor(int64_t value, int32_t d)
{
    // The cast comes before the division to keep the fraction: 25 over 10 gives 3.5, where integer
    // division would give 3.
    return static_cast<double>(value) / d + 1;
}

// Pays R × value ÷ d on the multiplier and shows value ÷ d + 1.
void PayShare(RoundData& data, int64_t value, int32_t d)
{
    // The payment uses the whole number and its divisor, while the double is only what the pop-up
    // shows. With R = 30, value 20 and d 10, the share is 60 and the total 90, matching the factor
    // 3. A value of 0 pays nothing but still raises IsTakeEffect, so heroes that should stay
    // silent test the value first.
    AddRateShare(data, BigInteger(value), d);
    data.multipliRate = Factor(value, d);
    data.IsTakeEffect = true;
}

// Takes a plain function pointer, so only lambdas without captures fit. Null slots are skipped
// before the test runs, which lets the tests take a reference.
int32_t CountFolded(const RoundData& data, bool (*test)(const Card&))
{
    return static_cast<int32_t>(std::count_if(data.CardArrOrigin.begin(), data.CardArrOrigin.end(),
                                              [test](const CardPtr& c) { return c && test(*c); }));
}

bool IsEnhanced(const CardPtr& card)
{
    // Any status above 0 counts, whichever kind it is; IsKind is the test for one particular kind.
    return card && static_cast<int32_t>(card->statusEnum) > 0;
}

bool IsKind(const CardPtr& card, StrengCardTypeEnum kind)
{
    return card && card->statusEnum == kind;
}

// Handlers that keep their counter in the hero: none without a hero.
template <class Body>
HeroCollect::SkillHandle Counter(Body body)
{
    // The body is copied into the handler, so it may be a temporary lambda. Returning early
    // without a hero is what lets every body call Data and Grow unchecked.
    return Handler([body](RoundData& data) {
        if (data.heroInfo) body(data);
    });
}

// A display of the hero's counter, as a whole number or as data ÷ d + 1.
HeroCollect::ShowSkillHandle ShowData()
{
    return Shown([](const HeroInfo& hero) { return ShowNumber(static_cast<int64_t>(hero.data)); });
}
HeroCollect::ShowSkillHandle ShowDataFactor(int32_t d)
{
    return Shown([d](const HeroInfo& hero) { return ShowNumber(Factor(hero.data, d)); });
}

// A hero that grows its data at one moment and pays R × data ÷ d at PlayCardEnd.
struct ShareHero {
    const char* name;
    M growsAt;
    int32_t divisor;
};

void AddShareHeroes(SkillTable& skills, ShowTable& shows)
{
    // The pattern of the share heroes: one moment grows the counter and puts the new factor in the
    // pop-up, and PlayCardEnd pays. Each added card is worth 0.2, so three of them leave data 6
    // and a factor of 1.6.
    skills.Add("AddSoliderRate", Counter([](RoundData& data) {
                   if (At(data, M::AddSoldier)) {
                       Grow(data, 2);
                       data.multipliRate = Factor(Data(data), 10);
                       data.IsTakeEffect = true;
                   }
                   if (At(data, M::PlayCardEnd)) PayShare(data, Data(data), 10);
               }));
    shows.Add("ShowAddSoliderRate", ShowDataFactor(10));

    skills.Add("DestroyBoliRate", Counter([](RoundData& data) {
                   // The kind is read from the card being removed, so only a removed BoLi card
                   // counts. Each adds 5, worth 0.5 on the factor.
                   if (At(data, M::RemoveSoldier) && IsKind(data.currentCard, StrengCardTypeEnum::BoLi)) {
                       Grow(data, 5);
                       data.multipliRate = Factor(Data(data), 10);
                       data.IsTakeEffect = true;
                   }
                   if (At(data, M::PlayCardEnd)) PayShare(data, Data(data), 10);
               }));
    shows.Add("ShowDestroyBoliRate", ShowDataFactor(10));

    // Shows whole tenths (data 15 shows 2) but pays the exact share.
    skills.Add("DestroyEliteRate", Counter([](RoundData& data) {
                   if (At(data, M::RemoveSoldier) && IsElite(data.currentCard)) {
                       Grow(data, 10);
                       // Integer division on purpose of the whole-number display. As growth comes
                       // in tens, the shown factor and the paid share differ only if the hero
                       // started from a number that is not a multiple of ten.
                       data.multipliRate = Data(data) / 10 + 1;
                       data.IsTakeEffect = true;
                   }
                   if (At(data, M::PlayCardEnd)) {
                       AddRateShare(data, BigInteger(Data(data)), 10);
                       data.multipliRate = Data(data) / 10 + 1;
                       data.IsTakeEffect = true;
                   }
               }));
    shows.Add("ShowDestroyEliteRate",
              Shown([](const HeroInfo& hero) { return ShowNumber(static_cast<int64_t>(hero.data / 10 + 1)); }));

    skills.Add("SkipGongPin", Counter([](RoundData& data) {
                   if (At(data, M::PlayCardEnd)) PayShare(data, Data(data), 100);
                   if (At(data, M::SkipGongPin)) {
                       // Counted in hundredths: each skip is worth 0.25, so two skips from 0 show
                       // and pay 1.5.
                       Grow(data, 25);
                       data.multipliRate = Factor(Data(data), 100);
                       data.IsTakeEffect = true;
                   }
               }));
    shows.Add("ShowSkipGongPin", ShowDataFactor(100));

    // Here data is the plain number of uses and the weight of 15 hundredths is applied when paying
    // and showing: four uses give 60 ÷ 100 + 1 = 1.6. The three places that multiply by 15 must
    // stay in step, and the widening keeps the product from overflowing.
    skills.Add("UseZhenTuRate", Counter([](RoundData& data) {
                   if (At(data, M::PlayCardEnd)) PayShare(data, static_cast<int64_t>(Data(data)) * 15, 100);
                   if (At(data, M::UseZhenTu)) {
                       Grow(data, 1);
                       data.multipliRate = Factor(static_cast<int64_t>(Data(data)) * 15, 100);
                       data.IsTakeEffect = true;
                   }
               }));
    shows.Add("ShowUseZhenTuRate", Shown([](const HeroInfo& hero) {
                  return ShowNumber(Factor(static_cast<int64_t>(hero.data) * 15, 100));
              }));

    skills.Add("JToRate", Counter([](RoundData& data) {
                   if (At(data, M::PlayCardEnd)) PayShare(data, Data(data), 10);
                   if (At(data, M::FoldCard)) {
                       // A jack counts only with a nonzero CardValue. Two jacks in one fold add
                       // 10, a full 1.0 on the factor.
                       const int32_t jacks =
                           CountFolded(data, [](const Card& c) { return c.CardNum == 11 && c.CardValue != 0; });
                       if (jacks > 0) {
                           Grow(data, 5 * static_cast<int64_t>(jacks));
                           data.multipliRate = Factor(Data(data), 10);
                           data.IsTakeEffect = true;
                       }
                   }
                   if (At(data, M::IntoShop)) {
                       // The growth lasts only until the next shop. The pop-up gets 1 directly,
                       // the factor of an empty counter.
                       Data(data) = 0;
                       data.multipliRate = 1;
                       data.IsTakeEffect = true;
                   }
               }));
    shows.Add("ShowJToRate", ShowDataFactor(10));

    // The pop-up and the card show the factor really paid: the share comes on top of the running
    // multiplier, so data ÷ 100 + 1.
    skills.Add("ReduceFoldRate", Counter([](RoundData& data) {
                   if (At(data, M::PlayCardEnd)) PayShare(data, Data(data), 100);
                   if (At(data, M::FoldCard)) {
                       // Runs downwards: every folded card costs 0.01, so data 100 pays a factor
                       // of 2 and after a fold of five 95 pays 1.95. The array's size is used, so
                       // card values play no part.
                       const auto folded = static_cast<int64_t>(data.CardArrOrigin.size());
                       if (folded > 0 && Data(data) > 0) {
                           Grow(data, -folded);
                           data.multipliRate = Factor(Data(data), 100);
                           data.IsTakeEffect = true;
                       }
                   }
               }));
    shows.Add("ShowReduceFoldRate", ShowDataFactor(100));

    skills.Add("RemoveToRate", Counter([](RoundData& data) {
                   const CardPtr& card = data.currentCard;
                   if (IsScoringCard(card) && IsEnhanced(card)) {
                       // The enhancement is spent to feed the counter. Clearing the status also
                       // keeps the same card from counting again until it is enhanced anew.
                       card->SetStrengCardTypeEnum(StrengCardTypeEnum::Null, true);
                       card->IsStrength = false;
                       Grow(data, 2);
                       data.multipliRate = Factor(Data(data), 10);
                       data.IsTakeEffect = true;
                       Talk(data);
                   }
                   // Cards stripped while this hand was scoring have already grown the counter
                   // when PlayCardEnd comes, so they raise this hand's payment too: three cards
                   // from 0 give data 6 and a factor of 1.6.
                   if (At(data, M::PlayCardEnd)) PayShare(data, Data(data), 10);
               }));
    shows.Add("ShowRemoveToRate", ShowDataFactor(10));

    skills.Add("TowToRate", Counter([](RoundData& data) {
                   const std::vector<CardPtr> scoring = ScoringCards(data);
                   // Several twos in one hand still add 15 only once. The pointers are used
                   // unchecked, which relies on ScoringCards returning no null entries.
                   if (std::any_of(scoring.begin(), scoring.end(), [](const CardPtr& c) { return c->CardNum == 2; }))
                       Grow(data, 15);
                   // Growth comes first, so the hand that brings the two already profits: the
                   // first one from 0 pays 1.15. Hands without a two still pay what was gathered.
                   PayShare(data, Data(data), 100);
               }));
    shows.Add("ShowTowToRate", ShowDataFactor(100));

    skills.Add("ZhenTuToRate", Counter([](RoundData& data) {
                   // Grows only when the hand does not contain the type MaxCardType reports, again
                   // before the payment. A hand that does contain it leaves the counter as it was
                   // and is still paid.
                   if (!Contains(data, BattleManager::Instance().MaxCardType())) Grow(data, 1);
                   if (Data(data) > 0) PayShare(data, Data(data), 10);
               }));
    shows.Add("ShowZhenTuToRate", ShowDataFactor(10));

    skills.Add("RemoveHeroDouble", Counter([](RoundData& data) {
                   if (At(data, M::RoundStart)) {
                       const std::vector<HeroInfoPtr>& heroes = HeroCollect::Instance().heroCardList;
                       // One hero or none means there is nobody else to consume. Leaving the
                       // handler here skips no payment, as that belongs to PlayCardEnd.
                       if (heroes.size() <= 1) return;
                       engine::Random draw = RoundDraw();
                       // Draws at random and tries again on an unsuitable hero, ten times at most,
                       // so the loop ends even when nobody qualifies. The counter then stays as it
                       // was for this round.
                       for (int32_t attempt = 0; attempt < 10; ++attempt) {
                           const auto at = draw.Range(0, static_cast<int32_t>(heroes.size()));
                           const HeroInfoPtr& victim = heroes[static_cast<size_t>(at)];
                           // Forever heroes and those with this same skill are passed over, so the
                           // hero never picks itself or a twin.
                           if (!victim || victim->HeroType == static_cast<int32_t>(EHeroType::Forever) ||
                               SkillOf(victim) == "RemoveHeroDouble")
                               continue;
                           // The victim is only queued for removal; heroCardList is not altered
                           // here, which keeps the reference to the victim valid. Each victim adds
                           // 5, worth 0.5 on the factor.
                           HeroData::Instance().HeroRemoveList.push_back(victim);
                           Grow(data, 5);
                           data.multipliRate = Factor(Data(data), 10);
                           data.IsTakeEffect = true;
                           break;
                       }
                   }
                   if (At(data, M::PlayCardEnd)) PayShare(data, Data(data), 10);
               }));
    shows.Add("ShowRemoveHeroDouble", ShowDataFactor(10));

    // Data is the number of cards folded so far, and every full 15 make one level. Only whole
    // levels are paid.
    skills.Add("FoldRate", Counter([](RoundData& data) {
                   if (At(data, M::FoldCard) && !data.CardArrOrigin.empty()) {
                       const int32_t level = Data(data) / 15;
                       Grow(data, static_cast<int64_t>(data.CardArrOrigin.size()));
                       // The level is compared before and after growing, so the hero talks only
                       // when a threshold is crossed: from 14, folding three gives 17 and moves
                       // level 0 to 1.
                       if (Data(data) / 15 > level) Talk(data);
                       data.IsTakeEffect = true;
                   }
                   if (At(data, M::PlayCardEnd)) {
                       const int32_t level = Data(data) / 15;
                       // At 31 folded cards the level is 2: twice R is added and the pop-up shows
                       // 3.
                       AddRateShare(data, BigInteger(level), 1);
                       data.multipliRate = level + 1;
                       data.IsTakeEffect = true;
                   }
               }));
    shows.Add("ShowFoldRate", Shown([](const HeroInfo& hero) {
                  // The text gives the current factor and how many more cards the next level
                  // takes: 31 shows 3 and 14 cards to go. Exactly on a threshold the remainder is
                  // 0, so the full 15 are shown.
                  return ShowNumber(static_cast<int64_t>(hero.data / 15 + 1)) + "下次升级需" +
                         ShowNumber(static_cast<int64_t>(15 - hero.data % 15)) + "张";
              }));
}

void AddDataHeroes(SkillTable& skills, ShowTable& shows)
{
    skills.Add("ScoreAdd", Counter([](RoundData& data) {
                   const CardPtr& card = data.currentCard;
                   // A two counts only if its score is still above 0 after GameControl::Weakens
                   // has been taken into account. Each adds 8 for good, and since scoring comes
                   // before PlayCardEnd, the chips paid for this hand include it.
                   if (At(data, M::CardScoring) && card && card->CardValue != 0 && card->CardNum == 2 &&
                       card->GetScore(GameControl::Weakens(*card)) > 0) {
                       Grow(data, 8);
                       data.IsTakeEffect = true;
                   }
                   if (At(data, M::PlayCardEnd)) {
                       AddChips(data, Data(data));
                       data.IsTakeEffect = true;
                   }
               }));
    shows.Add("ShowScoreAdd", ShowData());

    skills.Add("RateDouble", Counter([](RoundData& data) {
                   const std::vector<CardPtr> scoring = ScoringCards(data);
                   if (std::any_of(scoring.begin(), scoring.end(), IsElite)) {
                       // One scoring elite ends the streak: the counter drops to 0 and the hand
                       // gets nothing. Otherwise it grows first and then pays, so consecutive
                       // hands without elites from 0 add 1, 2, 3.
                       Data(data) = 0;
                       return;
                   }
                   Grow(data, 1);
                   AddRate(data, Data(data));
                   data.IsTakeEffect = true;
               }));
    shows.Add("ShowRateDouble", ShowData());

    skills.Add("TowPairRate", Counter([](RoundData& data) {
                   // A two-pair hand grows the counter before paying. Once above 0 it is added to
                   // every hand, with or without two pairs.
                   if (Contains(data, PlayCardTypeEnum::LiangDui)) Grow(data, 2);
                   if (Data(data) <= 0) return;
                   AddRate(data, Data(data));
                   data.IsTakeEffect = true;
               }));
    shows.Add("ShowTowPairRate", ShowData());

    // A countdown in data: each call takes 1 off, and the call that finds 1 pays ×4 and sets 6
    // again. After a payout five calls bring 6 down to 1 and the sixth pays. The hero has to start
    // at 1 or more, because counting down from 0 leads away from 1.
    skills.Add("FightRateFour", Counter([](RoundData& data) {
                   if (Data(data) != 1) {
                       Grow(data, -1);
                       return;
                   }
                   Times(data, 4);
                   data.IsTakeEffect = true;
                   Data(data) = 6;
               }));
    shows.Add("ShowFightRateFour", ShowData());

    skills.Add("SnakeAddScore", Counter([](RoundData& data) {
                   // Growth and payment both need a straight: from 0 the first pays 10 chips, the
                   // second 20, and other hands pay nothing while keeping the counter.
                   if (!Contains(data, PlayCardTypeEnum::ShunZi)) return;
                   Grow(data, 10);
                   AddChips(data, Data(data));
                   data.IsTakeEffect = true;
               }));
    shows.Add("ShowSnakeAddScore", ShowData());

    skills.Add("FourCardScore", Counter([](RoundData& data) {
                   // The size of the whole played hand decides, not the number of scoring cards,
                   // and it must be exactly four. Growth comes first, so from 0 the first such
                   // hand pays 4 chips.
                   if (data.CardArrOrigin.size() == 4) {
                       Grow(data, 4);
                       AddChips(data, Data(data));
                   }
                   if (Data(data) > 0) data.IsTakeEffect = true;
               }));
    shows.Add("ShowFourCardScore", ShowData());

    // Each hand adds 1 before it is paid, and each fold takes 1 off however many cards it holds.
    // The test for a positive counter stops the loss at 0.
    skills.Add("FightFold", Counter([](RoundData& data) {
                   if (At(data, M::PlayCardEnd)) {
                       Grow(data, 1);
                       AddRate(data, Data(data));
                       data.IsTakeEffect = true;
                   }
                   if (At(data, M::FoldCard) && Data(data) > 0) {
                       Grow(data, -1);
                       data.IsTakeEffect = true;
                   }
               }));
    shows.Add("ShowFightFold", ShowData());

    skills.Add("SkipPackage", Counter([](RoundData& data) {
                   if (At(data, M::PlayCardEnd)) {
                       AddRate(data, Data(data));
                       data.IsTakeEffect = true;
                   }
                   if (At(data, M::SkipPackage)) {
                       // Each skipped package adds 3 for good; the sum goes to the multiplier at
                       // PlayCardEnd, as a plain addition rather than a share of R.
                       Grow(data, 3);
                       data.IsTakeEffect = true;
                   }
               }));
    shows.Add("ShowSkipPackage", ShowData());

    skills.Add("OddToScore", Counter([](RoundData& data) {
                   if (At(data, M::PlayCardEnd) && Data(data) > 0) {
                       AddChips(data, Data(data));
                       data.IsTakeEffect = true;
                   }
                   if (At(data, M::FoldCard)) {
                       const int32_t odd = CountFolded(data, [](const Card& c) { return c.CardNum % 2 != 0; });
                       if (odd > 0) {
                           Grow(data, 2 * static_cast<int64_t>(odd));
                           // The pop-up shows only this fold's gain while data holds the total:
                           // three odd cards show 6, even if the counter has reached 40.
                           data.CardTypeBaseScoreGain = 2 * odd;
                           data.IsTakeEffect = true;
                       }
                   }
               }));
    shows.Add("ShowOddToScore", ShowData());

    skills.Add("RemoveHeroRate", Counter([](RoundData& data) {
                   if (At(data, M::RoundStart)) {
                       HeroCollect& roster = HeroCollect::Instance();
                       HeroInfoPtr before;
                       bool stopped = false;
                       // Walks from the front and remembers the last hero seen before the first
                       // Forever hero or the first with this skill. For a roster of A, B and this
                       // hero, B is taken. When the walk stops at the first hero, nothing is
                       // remembered and nobody is consumed.
                       for (const HeroInfoPtr& hero : roster.heroCardList) {
                           if (!hero) continue;
                           if (hero->HeroType == static_cast<int32_t>(EHeroType::Forever) ||
                               SkillOf(hero) == "RemoveHeroRate") {
                               stopped = true;
                               break;
                           }
                           before = hero;
                       }
                       (void)stopped;
                       if (before) {
                           HeroData::Instance().HeroRemoveList.push_back(before);
                           // The counter gains twice the victim's sell price: a price of 4 adds 8.
                           // The victim is merely queued at this point and is still in the roster
                           // while its price is read.
                           Grow(data, 2 * static_cast<int64_t>(roster.GetSellPrice(*before)));
                           data.IsTakeEffect = true;
                       }
                   }
                   if (At(data, M::PlayCardEnd) && Data(data) > 0) {
                       AddRate(data, Data(data));
                       data.IsTakeEffect = true;
                   }
               }));
    shows.Add("ShowRemoveHeroRate", ShowData());

    // Consumed: the hero leaves when its counter lands on 0 exactly.
    skills.Add("ReduceRate", Counter([](RoundData& data) {
                   // Entering the shop costs 4 and any other call pays the current value. The zero
                   // test below runs in the same call, so the hero goes as soon as the last 4 are
                   // taken. A starting value must therefore be a multiple of 4: 6 would go to 2
                   // and −2, never meeting 0.
                   if (Data(data) > 0) {
                       if (At(data, M::IntoShop))
                           Grow(data, -4);
                       else
                           AddRate(data, Data(data));
                       data.IsTakeEffect = true;
                   }
                   if (Data(data) == 0) RemoveSelf(data);
               }));
    shows.Add("ShowReduceRate", ShowData());

    skills.Add("ReduceScore", Counter([](RoundData& data) {
                   if (Data(data) > 0) {
                       // Shrinks before paying, so a hero starting at 100 pays 95 the first time,
                       // and its last call adds 0 and removes it. Starting values must be
                       // multiples of 5 to reach 0.
                       Grow(data, -5);
                       AddChips(data, Data(data));
                       data.IsTakeEffect = true;
                   }
                   if (Data(data) == 0) RemoveSelf(data);
               }));
    shows.Add("ShowReduceScore", ShowData());
}

void AddRunCounterHeroes(SkillTable& skills, ShowTable& shows)
{
    skills.Add("JinNangRate", Handler([](RoundData& data) {
                   // The count belongs to the run, not to this hero, so several heroes of this
                   // kind pay from the same number, and one bought late profits from earlier uses.
                   const int32_t used = HeroData::Instance().JinNangUseCount;
                   if (used > 0) {
                       AddRate(data, used);
                       data.IsTakeEffect = true;
                   }
                   if (At(data, M::UseJinNang)) data.IsTakeEffect = true;
               }));
    shows.Add("ShowJinNangRate", Shown([](const HeroInfo&) {
                  return ShowNumber(static_cast<int64_t>(HeroData::Instance().JinNangUseCount));
              }));

    // The three deck counters: a card of the kind joining or leaving the deck only shows the hero.
    skills.Add("QiangHuaRate", Handler([](RoundData& data) {
                   if ((At(data, M::AddSoldier) || At(data, M::RemoveSoldier)) && IsEnhanced(data.currentCard))
                       data.IsTakeEffect = true;
                   // The condition is strictly above 15, so the sixteenth enhanced card switches
                   // ×3 on. It is a threshold rather than a growing factor: further cards add
                   // nothing.
                   if (At(data, M::PlayCardEnd) && HeroData::Instance().QiangHua > 15) {
                       Times(data, 3);
                       data.IsTakeEffect = true;
                   }
               }));
    shows.Add("ShowQiangHuaRate", Shown([](const HeroInfo&) {
                  const int32_t count = HeroData::Instance().QiangHua;
                  return count < 0 ? std::string("1") : ShowNumber(static_cast<int64_t>(count));
              }));

    skills.Add("GangTieRate", Handler([](RoundData& data) {
                   if ((At(data, M::AddSoldier) || At(data, M::RemoveSoldier)) &&
                       IsKind(data.currentCard, StrengCardTypeEnum::GangTie))
                       data.IsTakeEffect = true;
                   const int32_t count = HeroData::Instance().GangTie;
                   // The guard keeps zero and negative counts from paying. Each card is worth
                   // 0.15, so four give 60 ÷ 100 + 1 = 1.6.
                   if (At(data, M::PlayCardEnd) && count > 0) PayShare(data, static_cast<int64_t>(count) * 15, 100);
               }));
    shows.Add("ShowGangTieRate", Shown([](const HeroInfo&) {
                  const int32_t count = HeroData::Instance().GangTie;
                  // A negative count shows as 1, the neutral factor; put through the formula, −1
                  // would read 0.85.
                  return count < 0 ? std::string("1") : ShowNumber(Factor(static_cast<int64_t>(count) * 15, 100));
              }));

    skills.Add("ShiTouScore", Handler([](RoundData& data) {
                   if ((At(data, M::AddSoldier) || At(data, M::RemoveSoldier)) &&
                       IsKind(data.currentCard, StrengCardTypeEnum::ShiTou))
                       data.IsTakeEffect = true;
                   const int32_t count = HeroData::Instance().ShiTou;
                   if (At(data, M::PlayCardEnd) && count > 0) {
                       // 25 chips for each card counted, so four give 100. The count is widened
                       // first to keep the product within range.
                       AddChips(data, 25 * static_cast<int64_t>(count));
                       data.IsTakeEffect = true;
                   }
               }));
    shows.Add("ShowShiTouScore", Shown([](const HeroInfo&) {
                  return ShowNumber(25 * static_cast<int64_t>(HeroData::Instance().ShiTou));
              }));

    // SellHeroRate and LuckRate share one run counter among the heroes of their kind: the first one
    // bought starts it at 0, the last one leaving sets it back to −1.
    skills.Add("SellHeroRate", Counter([](RoundData& data) {
                   HeroData& heroData = HeroData::Instance();
                   const int32_t level = BattleManager::Instance().Level;
                   // Only the purchase that starts the count marks the level; a later one joins it as it is.
                   if (At(data, M::Buy) && heroData.SellHeroRate == -1) {
                       heroData.SellHeroRate = 0;
                       Data(data) = level;
                   }
                   if (At(data, M::PlayCardEnd)) {
                       if (heroData.SellHeroRate > 0)
                           PayShare(data, heroData.SellHeroRate, 10);
                       else
                           data.multipliRate = 1;
                       data.IsTakeEffect = true;
                   }
                   // Data differs from the level only on the hero's first shop visit in that
                   // level. The hero that started the count stored the level on Buy, so going back
                   // into the shop in the same level costs nothing.
                   if (At(data, M::IntoShop) && Data(data) != level) {
                       Data(data) = level;
                       const std::string key = std::to_string(level) + "_sell";
                       // The key makes the shared counter drop once per level, however many heroes
                       // of this kind there are. With two of them in level 4 and a rate of 25, the
                       // first adds "4_sell" and leaves 15; the second finds the key, takes
                       // nothing, and both show 2.5.
                       if (!heroData.SellHero.Contains(key)) {
                           // Stops at 0, so a rate of 6 becomes 0. It must not fall to −1, which
                           // marks a count that hasn't started and would let the next purchase
                           // begin anew.
                           heroData.SellHeroRate = std::max(heroData.SellHeroRate - 10, 0);
                           heroData.SellHero.Add(key);
                       }
                       data.multipliRate = Factor(heroData.SellHeroRate, 10);
                       data.IsTakeEffect = true;
                   }
               }));
    shows.Add("ShowSellHeroRate", Shown([](const HeroInfo&) {
                  const int32_t rate = HeroData::Instance().SellHeroRate;
                  return rate <= 0 ? std::string("1") : ShowNumber(Factor(rate, 10));
              }));

    skills.Add("LuckRate", Counter([](RoundData& data) {
                   HeroData& heroData = HeroData::Instance();
                   if (At(data, M::Buy)) {
                       // Only a purchase that leaves a single hero of this kind resets the
                       // counter; a further one keeps the luck gathered so far.
                       if (HeroCollect::Instance().hasTwoSameHero("LuckRate") == 1) heroData.LuckRate = 0;
                       Data(data) = BattleManager::Instance().Level;
                   }
                   // Each point of luck is worth 0.2: with 3 the share is 6 ÷ 10 and the factor
                   // 1.6.
                   if (At(data, M::PlayCardEnd)) PayShare(data, static_cast<int64_t>(heroData.LuckRate) * 2, 10);
               }));
    shows.Add("ShowLuckRate", Shown([](const HeroInfo&) {
                  const int32_t luck = HeroData::Instance().LuckRate;
                  // Both 0 and the unstarted −1 show as 1, so the card never displays a factor
                  // below 1.
                  return luck <= 0 ? std::string("1") : ShowNumber(Factor(static_cast<int64_t>(luck) * 2, 10));
              }));
}

}  // namespace

namespace GrowingCounterEffects {

// Skills are looked up by these strings, and two of them are also compared in the code above:
// "RemoveHeroDouble" and "RemoveHeroRate" through SkillOf, with "LuckRate" passed to
// hasTwoSameHero. Renaming one means changing both places.
void Register(SkillTable& skills, ShowTable& shows)
{
    AddShareHeroes(skills, shows);
    AddDataHeroes(skills, shows);
    AddRunCounterHeroes(skills, shows);
}

}  // namespace GrowingCounterEffects
