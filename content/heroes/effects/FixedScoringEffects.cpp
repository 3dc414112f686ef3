// Heroes whose effect is a fixed bonus at scoring: flat gains, factors, bonuses per scoring card of a
// suit or rank, bonuses for hand types, and bonuses read from the run (gold, deck, roster).
#include <algorithm>
#include <array>
#include <limits>

#include "battle/fight/GameControl.h"
#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "config/TableLookup.h"
#include "content/heroes/HeroData.h"
#include "content/heroes/effects/HeroEffectFamilies.h"
#include "engine/Log.h"

using namespace HeroEffectKit;

namespace {

bool SuitIs(const Card& card, const char* suit)
{
    return card.CardColor == suit;
}

// Returned in 64 bits, so products such as twice the gold are computed in that width.
int64_t Gold()
{
    return BattleManager::Instance().CurrentTotalGold;
}

// The cards still to come: the deck less the cards played or folded and the cards in hand.
int64_t RestSoldierBonus()
{
    // Without a fight the hand counts as empty, so the hero card can show a number then too. A
    // deck of 52 with 10 cards played or folded and 8 in hand gives 2 × (52 − 10 − 8) = 68.
    const GameControl* fight = GameControl::Current();
    const int64_t inHand = fight ? static_cast<int64_t>(fight->playerCardList.size()) : 0;
    return 2 * (static_cast<int64_t>(GameCore::Instance().SoldierCardNum()) - BattleManager::Instance().PlayCardTotal -
                inHand);
}

// Can be negative, because a hero with certain weapons may join beyond the slot count; callers
// have to handle that.
int32_t EmptyHeroSlots()
{
    return HeroCollect::Instance().HeroCardMaxNum - HeroCount();
}

int32_t FourStarHeroes()
{
    int32_t count = 0;
    for (const HeroInfoPtr& hero : HeroCollect::Instance().heroCardList) {
        // Empty entries and heroes whose row is not found do not count.
        const Table::HeroCfg* row = hero ? Table::Find<Table::TbHero>(hero->tableId) : nullptr;
        if (row && row->Star == 4) ++count;
    }
    return count;
}

// (gold ÷ 10) × 3 ÷ 10 + 1, the factor of MoneyRate.
double MoneyFactor(int64_t gold)
{
    // The integer division comes first, so only full tens of gold count: 57 gold gives 5 × 3 ÷ 10
    // + 1 = 2.5.
    return static_cast<double>(gold / 10) * 3 / 10 + 1;
}

// Each doubling counts against the running multiplier: gain = (gain + R) × 2 − R.
void DoubleRate(RoundData& data)
{
    // With a gain of 4 and a RateTotal of 10 the new gain is (4 + 10) × 2 − 10 = 18, so gain and
    // total together go from 14 to 28.
    data.CardTypeBaseRateGain = (data.CardTypeBaseRateGain + data.RateTotal) * engine::BigInteger(2) - data.RateTotal;
}

double PowerOfTwo(int32_t n)
{
    double factor = 1;
    for (int32_t i = 0; i < n; ++i) factor *= 2;
    return factor;
}

const char* HandTypeName(PlayCardTypeEnum type)
{
    // Indexed by the enum's number, so the order must follow PlayCardTypeEnum. The names also go
    // into the saved RepeatTypeRate keys; a changed spelling would no longer match keys already
    // stored.
    static constexpr std::array<const char*, 13> names = {
        "Null", "GaoZhang", "YiDui",       "LiangDui",    "SanTiao", "ShunZi",       "TongHua",
        "HuLu", "SiTiao",   "TongHuaShun", "TongHuaHuLu", "WuTiao",  "TongHuaWuTiao"};
    const auto at = static_cast<size_t>(type);
    // A negative value becomes a huge index through the unsigned cast, so it falls back to "Null"
    // like one past the end.
    return at < names.size() ? names[at] : "Null";
}

// Registers one handler per table row, so another bonus of this kind needs only another row.
void AddHandTypeBonuses(SkillTable& skills)
{
    // A zero means that the row does not use that kind of bonus.
    struct Bonus {
        const char* name;
        PlayCardTypeEnum type;
        int32_t rate;   // mult +n
        int32_t times;  // ×k
        int32_t chips;  // chips +n
    };
    using T = PlayCardTypeEnum;
    for (const Bonus bonus : {Bonus{"RateDZ", T::YiDui, 8, 0, 0}, Bonus{"RateST", T::SanTiao, 12, 0, 0},
                              Bonus{"RateSiT", T::SiTiao, 10, 0, 0}, Bonus{"RateSZ", T::ShunZi, 12, 0, 0},
                              Bonus{"RateTH", T::TongHua, 10, 0, 0}, Bonus{"RateDZDouble", T::YiDui, 0, 2, 0},
                              Bonus{"RateSTTriple", T::SanTiao, 0, 3, 0}, Bonus{"RateSiTFour", T::SiTiao, 0, 4, 0},
                              Bonus{"RateSZTriple", T::ShunZi, 0, 3, 0}, Bonus{"RateTHDouble", T::TongHua, 0, 2, 0},
                              Bonus{"ScoreDZ", T::YiDui, 0, 0, 50}, Bonus{"ScoreST", T::SanTiao, 0, 0, 100},
                              Bonus{"ScoreSiT", T::SiTiao, 0, 0, 80}, Bonus{"ScoreSZ", T::ShunZi, 0, 0, 100},
                              Bonus{"ScoreTH", T::TongHua, 0, 0, 80}}) {
        // Captured by value, because the handler stays in the table long after the loop variable
        // is gone.
        skills.Add(bonus.name, Handler([bonus](RoundData& data) {
                       if (!Contains(data, bonus.type)) return;
                       // Each row sets just one of the three numbers, so the order of these steps
                       // does not affect the result; a row mixing rate and times would make it
                       // matter.
                       if (bonus.rate) AddRate(data, bonus.rate);
                       if (bonus.times) Times(data, bonus.times);
                       if (bonus.chips) AddChips(data, bonus.chips);
                       data.IsTakeEffect = true;
                   }));
    }
}

void AddCardBonuses(SkillTable& skills)
{
    // The test is a plain function pointer, so the lambdas in the table must not capture anything.
    struct Bonus {
        const char* name;
        bool (*test)(const Card&);
        int32_t rate;
        int32_t chips;
    };
    for (const Bonus bonus : {
             Bonus{"FourRateS", [](const Card& c) { return SuitIs(c, "s"); }, 4, 0},
             Bonus{"FourRateH", [](const Card& c) { return SuitIs(c, "h"); }, 4, 0},
             Bonus{"FourRateC", [](const Card& c) { return SuitIs(c, "c"); }, 4, 0},
             Bonus{"FourRateD", [](const Card& c) { return SuitIs(c, "d"); }, 4, 0},
             Bonus{"EightRateC", [](const Card& c) { return SuitIs(c, "c"); }, 8, 0},
             Bonus{"FifteenScoreS", [](const Card& c) { return SuitIs(c, "s"); }, 0, 50},
             Bonus{"EliteFourRate", [](const Card& c) { return HeroCollect::isElite(c.CardNum); }, 4, 0},
             Bonus{"EliteScore30", [](const Card& c) { return HeroCollect::isElite(c.CardNum); }, 0, 30},
             Bonus{"FourRateEven", [](const Card& c) { return c.CardNum % 2 == 0; }, 4, 0},
             Bonus{"Score30Odd", [](const Card& c) { return c.CardNum % 2 != 0; }, 0, 30},
             Bonus{"EightRatePrime",
                   [](const Card& c) {
                       const int32_t n = c.CardNum;
                       return n == 1 || n == 2 || n == 3 || n == 5 || n == 8;
                   },
                   8, 0},
             Bonus{"RateScoreTwentyFour", [](const Card& c) { return c.CardNum == 1; }, 4, 20},
             Bonus{"RateScoreTenFour", [](const Card& c) { return c.CardNum == 10 || c.CardNum == 4; }, 4, 10},
         }) {
        skills.Add(bonus.name, Handler([bonus](RoundData& data) {
                       // The bonus is given once per matching card, and an unused part is added as
                       // zero. With RateScoreTwentyFour, three scoring cards of rank 1 give 3 × 4
                       // = 12 mult and 3 × 20 = 60 chips.
                       PerScoringCard(data, bonus.test, [&bonus](RoundData& d) {
                           AddRate(d, bonus.rate);
                           AddChips(d, bonus.chips);
                       });
                   }));
    }
}

// Registers the handlers that look at the play itself, its cards, its hand type or the plays and
// folds left, and those with a plain gain or factor. None of them has a show handler.
void AddFactors(SkillTable& skills)
{
    skills.Add("FourRate", Handler([](RoundData& data) {
                   AddRate(data, 4);
                   data.IsTakeEffect = true;
               }));
    skills.Add("RateFour", Handler([](RoundData& data) {
                   Times(data, 4);
                   data.IsTakeEffect = true;
               }));
    skills.Add("RateAdd", Handler([](RoundData& data) {
                   Times(data, 2);
                   data.IsTakeEffect = true;
               }));
    skills.Add("RateFifteen", Handler([](RoundData& data) {
                   AddRate(data, 15);
                   data.IsTakeEffect = true;
                   engine::Random draw = RoundDraw();
                   // The bonus above stands even when this roll removes the hero. Lucky widens the
                   // range, which makes the removal rarer.
                   if (draw.Range(1, HeroData::Instance().Lucky ? 9 : 5) == 1) RemoveSelf(data);
               }));
    skills.Add("RateTwenty", Handler([](RoundData& data) {
                   // Counts the cards played, not only the scoring ones: plays of one to three
                   // cards qualify.
                   if (data.CardArrOrigin.empty() || data.CardArrOrigin.size() > 3) return;
                   AddRate(data, 20);
                   data.IsTakeEffect = true;
               }));
    skills.Add("RandomRate", Handler([](RoundData& data) {
                   // Drawn without a seed, so the same round replayed can give another bonus.
                   AddRate(data, engine::UnseededRandom::Range(1, 24));
                   data.IsTakeEffect = true;
               }));
    skills.Add("RateLastThree", Handler([](RoundData& data) {
                   if (PlaysLeft() != 1) return;
                   Times(data, 3);
                   data.IsTakeEffect = true;
               }));
    skills.Add("RateLastFifteen", Handler([](RoundData& data) {
                   if (FoldsLeft() != 0) return;
                   AddRate(data, 15);
                   data.IsTakeEffect = true;
               }));
    skills.Add("ScoreLast", Handler([](RoundData& data) {
                   const int64_t left = FoldsLeft();
                   if (left <= 0) return;
                   // Each fold left is worth 40 chips, so three folds left give 120.
                   AddChips(data, 40 * left);
                   data.IsTakeEffect = true;
               }));
    skills.Add("RandomRateH", Handler([](RoundData& data) {
                   engine::Random draw = RoundDraw();
                   // Here Lucky narrows the range and so makes a hit likelier, the reverse of the
                   // removal rolls.
                   const int32_t top = HeroData::Instance().Lucky ? 3 : 5;
                   int32_t doubled = 0;
                   for (const CardPtr& card : ScoringCards(data)) {
                       // The suit is tested first, so only hearts use up a draw. Swapping the two
                       // tests would shift the random sequence and change which hearts hit.
                       if (!SuitIs(*card, "h") || draw.Range(1, top) != 1) continue;
                       DoubleRate(data);
                       ++doubled;
                   }
                   if (doubled == 0) return;
                   // DoubleRate has already changed the gain card by card; this records the
                   // combined factor, for example 8 after three hits.
                   data.multipliRate = PowerOfTwo(doubled);
                   data.IsTakeEffect = true;
               }));
    skills.Add("KQRate", Handler([](RoundData& data) {
                   // The returned count is the number of cards of rank 12 or 13 that doubled; with
                   // none, multipliRate keeps its value.
                   const int32_t doubled = PerScoringCard(
                       data, [](const Card& c) { return c.CardNum == 12 || c.CardNum == 13; }, DoubleRate);
                   if (doubled > 0) data.multipliRate = PowerOfTwo(doubled);
               }));
    skills.Add("DunToRate", Handler([](RoundData& data) {
                   bool club = false;
                   bool other = false;
                   // The conditional picks which flag to set, so every scoring card marks one of
                   // the two, and the bonus needs both.
                   for (const CardPtr& card : ScoringCards(data)) (SuitIs(*card, "c") ? club : other) = true;
                   if (!club || !other) return;
                   Times(data, 2);
                   data.IsTakeEffect = true;
               }));
    skills.Add("AllToRate", Handler([](RoundData& data) {
                   // The first four scoring cards must be four different suits.
                   const std::vector<CardPtr> scoring = ScoringCards(data);
                   // Besides being the rule, this keeps first + 4 within the list.
                   if (scoring.size() < 4) return;
                   for (const char* suit : {"s", "h", "c", "d"}) {
                       const auto first = scoring.begin();
                       // Four cards that hold all four suits hold each exactly once. Suits s, h,
                       // c, c fail because d is missing, and a fifth scoring card of suit d would
                       // not help.
                       if (std::none_of(first, first + 4, [suit](const CardPtr& c) { return SuitIs(*c, suit); }))
                           return;
                   }
                   Times(data, 3);
                   data.IsTakeEffect = true;
               }));
    skills.Add("EliteRateDouble", Handler([](RoundData& data) {
                   const std::vector<CardPtr> scoring = ScoringCards(data);
                   if (std::none_of(scoring.begin(), scoring.end(), IsElite)) return;
                   Times(data, 2);
                   data.IsTakeEffect = true;
               }));
    skills.Add("DoubleMinRate", Handler([](RoundData& data) {
                   const std::vector<CardPtr> scoring = ScoringCards(data);
                   // Without this return the starting maximum would itself be doubled into the
                   // bonus.
                   if (scoring.empty()) return;
                   int32_t lowest = std::numeric_limits<int32_t>::max();
                   for (const CardPtr& card : scoring) {
                       if (card->CardNum > lowest) continue;
                       lowest = card->CardNum;
                       engine::Log::Info("显示士气：" + std::to_string(lowest));
                   }
                   // Ranks 9, 4 and 7 leave 4 as the lowest and give 8 mult. The cast widens
                   // before the value goes on.
                   AddRate(data, 2 * static_cast<int64_t>(lowest));
                   data.IsTakeEffect = true;
               }));
    skills.Add("GetBaseScore", Handler([](RoundData& data) {
                   if (!IsScoringCard(data.currentCard)) return;
                   // The 5 is kept on the card itself, so it builds up each time the card triggers
                   // the hero, while addScore holds only the amount of this trigger.
                   data.currentCard->HeroScore = WrappingAdd(data.currentCard->HeroScore, 5);
                   data.addScore = 5;
                   data.IsTakeEffect = true;
               }));
    skills.Add("ScoreAll", Handler([](RoundData& data) {
                   // Changes only the cards: handlers that read the scoring cards see the
                   // difference if they run later. Cards with a CardValue of 0 are left as they
                   // are. IsTakeEffect is not set, so this handler does not mark the hero as
                   // having acted.
                   for (const CardPtr& card : data.CardArrOrigin)
                       if (card && card->CardValue != 0) card->IsScoring = true;
               }));
    skills.Add("RepeatTypeRate", Handler([](RoundData& data) {
                   HeroData& heroData = HeroData::Instance();
                   // The key joins the level sum, the hero's index and the hand type, for example
                   // "12_0_ShunZi". Keys of earlier levels therefore stop matching, and two such
                   // heroes at different positions keep separate records.
                   const std::string key = std::to_string(BattleManager::Instance().LevelSum()) + "_" +
                                           std::to_string(data.heroIndex) + "_" + HandTypeName(data.CardTypeOrigin);
                   if (heroData.RepeatTypeRate.Contains(key)) {
                       Times(data, 3);
                       data.IsTakeEffect = true;
                   }
                   // Added only after the test, so the first play of a hand type just records it
                   // and a repeat gets the factor 3. Adding it earlier would reward the first play
                   // too.
                   heroData.RepeatTypeRate.Add(key);
               }));
    skills.Add("CardTypeTimes", Handler([](RoundData& data) {
                   const PlayCardTypeInfo* info =
                       BattleManager::Instance().DicPlayCardTypeInfo.Find(data.CardTypeOrigin);
                   // A hand type without an entry counts as no repeats; a count of 4 gives 3 mult,
                   // and a count of 1 gives nothing.
                   const int64_t repeats = info ? static_cast<int64_t>(info->PlayCardTypeCount) - 1 : 0;
                   if (repeats <= 0) return;
                   AddRate(data, repeats);
                   data.IsTakeEffect = true;
               }));
}

// Registers the bonuses read from gold, deck and roster at the moment of the call. Where a skill
// has a show handler, the two compute the number separately, so a change to a formula or limit has
// to be made in both.
void AddRunBonuses(SkillTable& skills, ShowTable& shows)
{
    skills.Add("RateByMoney", Handler([](RoundData& data) {
                   // The division drops the remainder before doubling: 23 gold gives 4 × 2 = 8
                   // mult.
                   AddRate(data, Gold() / 5 * 2);
                   data.IsTakeEffect = true;
                   Talk(data);
               }));
    skills.Add("ScoreMoney", Handler([](RoundData& data) {
                   AddChips(data, 2 * Gold());
                   data.IsTakeEffect = true;
                   Talk(data);
               }));
    skills.Add("MoneyRate", Handler([](RoundData& data) {
                   const int64_t gold = Gold();
                   if (gold > 9) {
                       // The share passed on is the factor less one: 57 gold gives 15 tenths here
                       // and 2.5 in multipliRate.
                       AddRateShare(data, engine::BigInteger(gold / 10 * 3), 10);
                       data.multipliRate = MoneyFactor(gold);
                   } else {
                       data.multipliRate = 1;
                   }
                   // Set in both branches, so the hero counts as having acted even at a factor of
                   // 1.
                   data.IsTakeEffect = true;
               }));
    shows.Add("ShowMoneyRate", Shown([](const HeroInfo&) {
                  const int64_t gold = Gold();
                  // The limit matches the skill's: below 10 gold there is no full ten and the
                  // factor is 1.
                  return gold < 10 ? std::string("1") : ShowNumber(MoneyFactor(gold));
              }));
    skills.Add("RestSoldier", Handler([](RoundData& data) {
                   AddChips(data, RestSoldierBonus());
                   data.IsTakeEffect = true;
               }));
    shows.Add("ShowRestSoldier", Shown([](const HeroInfo&) { return ShowNumber(RestSoldierBonus()); }));
    skills.Add("AllSoldiers", Handler([](RoundData& data) {
                   const int64_t cards = GameCore::Instance().SoldierCardNum();
                   // At 52 cards the formula reaches 0 and beyond that it would turn negative. A
                   // deck of 45 gives 208 − 180 = 28 mult, and one of 51 gives 4.
                   if (cards > 51) return;
                   AddRate(data, 208 - 4 * cards);
                   data.IsTakeEffect = true;
               }));
    shows.Add("ShowAllSoldiers", Shown([](const HeroInfo&) {
                  const int64_t cards = GameCore::Instance().SoldierCardNum();
                  return cards > 51 ? std::string("0") : ShowNumber(208 - 4 * cards);
              }));
    skills.Add("ThreeRateHero", Handler([](RoundData& data) {
                   const int32_t heroes = HeroCount();
                   if (heroes == 0) return;
                   // Heroes are counted over the whole roster, this one included, so with four
                   // heroes the gain is 12.
                   AddRate(data, 3 * static_cast<int64_t>(heroes));
                   data.IsTakeEffect = true;
               }));
    shows.Add("ShowThreeRateHero",
              Shown([](const HeroInfo&) { return ShowNumber(3 * static_cast<int64_t>(HeroCount())); }));
    skills.Add("DoubleEmptyHero", Handler([](RoundData& data) {
                   const int32_t empty = EmptyHeroSlots();
                   // Only an overfull roster stops here. With no slot empty the share is 0 and the
                   // factor 1, yet the hero still counts as having acted. Two empty slots give a
                   // share of 2 and a factor of 3.
                   if (empty < 0) return;
                   AddRateShare(data, engine::BigInteger(empty), 1);
                   data.multipliRate = empty + 1;
                   data.IsTakeEffect = true;
               }));
    shows.Add("ShowDoubleEmptyHero", Shown([](const HeroInfo&) {
                  const int64_t factor = static_cast<int64_t>(EmptyHeroSlots()) + 1;
                  // An overfull roster would show 0 or less, so it shows "1" instead, in line with
                  // the skill giving nothing.
                  return factor > 0 ? ShowNumber(factor) : std::string("1");
              }));
    skills.Add("DoubleStarRate", Handler([](RoundData& data) {
                   const int32_t stars = FourStarHeroes();
                   if (stars <= 0) return;
                   AddRateShare(data, engine::BigInteger(static_cast<int64_t>(stars) * 15), 10);
                   data.multipliRate = 1.5 * stars;
                   data.IsTakeEffect = true;
               }));
    shows.Add("ShowDoubleStarRate", Shown([](const HeroInfo&) {
                  const int32_t stars = FourStarHeroes();
                  return stars == 0 ? std::string("1") : ShowNumber(1.5 * stars);
              }));
    skills.Add("HeroRate", Handler([](RoundData& data) {
                   const int32_t heroes = HeroCount();
                   if (heroes > 1) {
                       // Four heroes give a share of 3 and a factor of 4; a lone hero takes the
                       // other branch with a factor of 1.
                       AddRateShare(data, engine::BigInteger(heroes - 1), 1);
                       data.multipliRate = heroes;
                   } else {
                       data.multipliRate = 1;
                   }
                   data.IsTakeEffect = true;
                   engine::Random draw = RoundDraw();
                   // Rolled even when the factor is 1, and after the gain is set, so this play
                   // keeps its bonus. Lucky raises the upper bound from 21 to 41 and makes the
                   // removal rarer.
                   if (draw.Range(1, HeroData::Instance().Lucky ? 41 : 21) == 1) RemoveSelf(data);
               }));
    shows.Add("ShowHeroRate", Shown([](const HeroInfo&) {
                  const int32_t heroes = HeroCount();
                  return heroes > 1 ? ShowNumber(static_cast<int64_t>(heroes)) : std::string("1");
              }));
    skills.Add("SellRateHero", Handler([](RoundData& data) {
                   // The call takes no position, so two heroes with this skill both add the same
                   // sum for an unchanged roster.
                   const int32_t money = HeroCollect::Instance().GetAllLeftSellMoney();
                   if (money <= 0) return;
                   AddRate(data, money);
                   data.IsTakeEffect = true;
               }));
    shows.Add("ShowSellRateHero", Shown([](const HeroInfo&) {
                  const int32_t money = HeroCollect::Instance().GetAllLeftSellMoney();
                  return money > 0 ? ShowNumber(static_cast<int64_t>(money)) : std::string("0");
              }));
}

}  // namespace

namespace FixedScoringEffects {

// The names added here are what the hero rows refer to, so renaming one means changing the rows
// that use it. Only the run bonuses need the show table, as their numbers change with gold, deck
// and roster.
void Register(SkillTable& skills, ShowTable& shows)
{
    AddFactors(skills);
    AddCardBonuses(skills);
    AddHandTypeBonuses(skills);
    AddRunBonuses(skills, shows);
}

}  // namespace FixedScoringEffects
