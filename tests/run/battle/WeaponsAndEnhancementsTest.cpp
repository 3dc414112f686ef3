/*
 * Checks what weapons, card enhancements and wax seals do to a fight and a run. Weapons are tested
 * twice: through a played hand, where the shown chips and multiplier reveal the effect, and
 * directly through WeaponCollect with a hand-made RoundData whose event selects the moment.
 * Enhancements are called on cards at scoring, at the end of a play and at the end of a round.
 * Much of the state sits in singletons such as HeroCollect, HeroData and BattleManager, so tests
 * set or clear what they depend on first.
 */
#include "FightFixture.h"
#include "battle/cards/StrengCardCollect.h"
#include "battle/cards/WaxSealBase.h"
#include "battle/run/BattleManager.h"
#include "battle/weapons/WeaponCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroData.h"

namespace {
using engine::BigInteger;

class WeaponsTest : public FightTest {
protected:
    // The defence of 10^12 is far above anything the hands in these tests can score.
    WeaponsTest() { BattleManager::Instance().bossDefense = BigInteger::Pow(10, 12); }
};

TEST_F(WeaponsTest, EachWeaponAtTheSettlementsWeaponPass)
{
    struct Case {
        const char* name;
        int32_t weapon;
        bool disabled;
        int64_t chips;
        int64_t rate;
    };
    // The baseline is 20 chips and multiplier 2: a level 1 pair gives 10 and 2, and the two fives
    // add 5 chips each. TenRate makes 2 + 10 = 12, Score50 makes 20 + 50 = 70, and DoubleRate
    // makes 2 × 1.5 = 3. Rows that expect 20 and 2 are those where the weapon must stay silent.
    for (const Case& c :
         {Case{"TenRate adds 10 multiplier", FightWeapons::TenRate, false, 20, 12},
          Case{"Score50 adds 50 chips", FightWeapons::Score50, false, 70, 2},
          Case{"DoubleWeaponRate multiplies by 1.5, rounded down", FightWeapons::DoubleRate, false, 20, 3},
          Case{"HeroAddOne does nothing here", FightWeapons::HeroAddOne, false, 20, 2},
          Case{"a weapon without the PlayCardEnd moment does nothing", FightWeapons::TenRateOnAddOnly, false, 20, 2},
          Case{"a disabled hero's weapon does not run", FightWeapons::TenRate, true, 20, 2}}) {
        SCOPED_TRACE(c.name);
        // Heroes outlive a fight, so without this the weapon of the previous case would act as
        // well.
        HeroCollect::Instance().heroCardList.clear();
        NewFight(false);
        const HeroInfoPtr hero = AddHero(FightHeroes::Silent, c.weapon);
        if (c.disabled) Fight().disabledHeroList.push_back(hero);
        Play("5s 5h", "2c");
        EXPECT_EQ(shownChips, BigInteger(c.chips));
        EXPECT_EQ(shownRate, BigInteger(c.rate));
    }
}

TEST_F(WeaponsTest, DoubleWeaponRateSetsItsGainFromTheRunningMultiplier)
{
    auto data = std::make_shared<RoundData>();
    data->weaponEventEnum = WeaponEventEnum::PlayCardEnd;
    data->RateTotal = 7;
    // The odd starting value shows that the weapon overwrites the gain. What it stores is only the
    // increase, 10 - 7 = 3, and not the new multiplier.
    data->CardTypeBaseRateGain = 100;
    data = WeaponCollect::Instance().WeaponSkill(FightWeapons::DoubleRate, data);
    EXPECT_EQ(data->CardTypeBaseRateGain, BigInteger(3)) << "7 × 15 ÷ 10 = 10; the gain is set, not added";
    EXPECT_DOUBLE_EQ(data->multipliRate, 1.5);
    EXPECT_TRUE(data->IsWeaponEffect);
    EXPECT_TRUE(data->ScoreTotal.IsZero());
}

TEST_F(WeaponsTest, GivingAndTakingWeaponsRunsTheirAddAndRemoveEffects)
{
    HeroCollect& heroes = HeroCollect::Instance();
    const auto hero = std::make_shared<HeroInfo>();
    WeaponCollect& weapons = WeaponCollect::Instance();
    // The hero has no weapon yet, so only the add effect runs and the limit rises from 0 to 1.
    weapons.HeroAddWeapon(hero, FightWeapons::HeroAddOne, false);
    EXPECT_EQ(heroes.HeroCardMaxNum, 1);
    weapons.HeroAddWeapon(hero, FightWeapons::HeroAddOne, true);
    EXPECT_EQ(heroes.HeroCardMaxNum, 1) << "-1 for the old weapon, +1 for the new";
    EXPECT_TRUE(EventSeen(EventEnum::RefreshHeroCardArrange));
    // Weapon id 0 means no weapon: the old one's remove effect still runs and takes the limit back
    // to 0.
    weapons.HeroAddWeapon(hero, 0, false);
    EXPECT_EQ(heroes.HeroCardMaxNum, 0);
    EXPECT_EQ(hero->weaponId, 0);
    weapons.HeroAddWeapon(hero, FightWeapons::TenRate, false);
    EXPECT_EQ(weapons.GetHeroWeaponDes(hero), "\nweapon1：does things");
    EXPECT_EQ(weapons.GetHeroWeaponDes(std::make_shared<HeroInfo>()), "");
}

TEST_F(WeaponsTest, AWeaponWithoutARowIsReportedAndChangesNothing)
{
    auto data = std::make_shared<RoundData>();
    data->weaponEventEnum = WeaponEventEnum::PlayCardEnd;
    // An id without a row is logged, and the record comes back unchanged instead of null, so the
    // caller can go on using it.
    data = WeaponCollect::Instance().WeaponSkill(99, data);
    EXPECT_TRUE(log.Contains("获取武器Id 不对99"));
    EXPECT_FALSE(data->IsWeaponEffect);
    EXPECT_TRUE(data->CardTypeBaseRateGain.IsZero());
    EXPECT_EQ(WeaponCollect::Instance().NotMonopolizationList(),
              (std::vector<int32_t>{FightWeapons::TenRate, FightWeapons::DoubleRate, FightWeapons::HeroAddOne,
                                    FightWeapons::TenRateOnAddOnly}));
}

TEST_F(WeaponsTest, EnhancementsSetTheirBonusAnewAtEachScoring)
{
    struct Case {
        StrengCardTypeEnum type;
        int32_t jinNangScore, rate, xRate;
    };
    for (const Case& c : {Case{StrengCardTypeEnum::JiangLi, 30, 0, 0}, Case{StrengCardTypeEnum::ShiTou, 50, 0, 0},
                          Case{StrengCardTypeEnum::BeiLv, 0, 4, 0}, Case{StrengCardTypeEnum::WanNeng, 0, 0, 0},
                          Case{StrengCardTypeEnum::BaiZhan, 0, 0, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Card card;
        card.statusEnum = c.type;
        card.Use();
        // The second call would double a bonus that accumulates, such as 30 to 60, so equal
        // results prove that the value is set anew.
        card.Use();
        EXPECT_EQ(card.JinNangScore, c.jinNangScore);
        EXPECT_EQ(card.Rate, c.rate);
        EXPECT_EQ(card.XRate, c.xRate);
    }
}

TEST_F(WeaponsTest, SteelAndGoldActOnlyOnAHeldCard)
{
    const CardPtr steel = Store("3c")[0];
    steel->statusEnum = StrengCardTypeEnum::GangTie;
    // Steel multiplies the running multiplier by 1.5 and rounds down: 5 becomes 7, and 1 stays 1
    // because 1.5 loses its half.
    for (const auto& [before, after] : {std::pair{5, 7}, std::pair{1, 1}}) {
        Fight().SetPlayRateTotal(before);
        steel->PlayEnd(steel);
        EXPECT_EQ(Fight().PlayRateTotal(), BigInteger(after));
    }
    Fight().SetPlayRateTotal(5);
    // The event argument can hold different types, and anything other than a card must be ignored
    // without an effect.
    steel->PlayEnd(std::string("not a card"));
    EXPECT_EQ(Fight().PlayRateTotal(), BigInteger(5));
    steel->RoundEnd(steel);
    EXPECT_EQ(BattleManager::Instance().CurrentTotalGold, 0) << "steel has no round-end effect";

    const CardPtr gold = Store("4c")[0];
    gold->statusEnum = StrengCardTypeEnum::HuangJin;
    gold->RoundEnd(gold);
    EXPECT_EQ(BattleManager::Instance().CurrentTotalGold, 3);
}

TEST_F(WeaponsTest, TheLuckyCardPaysWithItsOddsAndCountsItsHits)
{
    // Zero or more works as a hit counter, while -1 switches the counting off, as the end of this
    // test shows.
    HeroData::Instance().LuckRate = 0;
    int rateHits = 0;
    int goldHits = 0;
    constexpr int trials = 4000;
    for (int i = 0; i < trials; ++i) {
        // A new card for each trial keeps the result of an earlier draw from being counted again.
        Card card;
        card.statusEnum = StrengCardTypeEnum::XingYun;
        const int32_t before = HeroData::Instance().LuckRate;
        card.Use();
        EXPECT_TRUE(card.Rate == 0 || card.Rate == 20);
        EXPECT_TRUE(card.Gold == 0 || card.Gold == 10);
        rateHits += card.Rate == 20 ? 1 : 0;
        goldHits += card.Gold == 10 ? 1 : 0;
        // Multiplier and gold are separate prizes, but a use that wins both still counts as one
        // hit.
        EXPECT_EQ(HeroData::Instance().LuckRate - before, (card.Rate == 20 || card.Gold == 10) ? 1 : 0);
    }
    // The draws are random, so the bounds are wide: with 4000 trials the standard error is about
    // 0.006 here and 0.005 for gold, which leaves more than four of them on either side.
    EXPECT_NEAR(static_cast<double>(rateHits) / trials, 0.2, 0.03);
    EXPECT_NEAR(static_cast<double>(goldHits) / trials, 0.1, 0.02);
    HeroData::Instance().LuckRate = -1;
    Card card;
    card.statusEnum = StrengCardTypeEnum::XingYun;
    // With a chance of 0.2 per use for the multiplier alone, fifty uses without any hit happen
    // about once in 70,000 runs, so the counter is really put to the test.
    for (int i = 0; i < 50; ++i) card.Use();
    EXPECT_EQ(HeroData::Instance().LuckRate, -1) << "no hero counts the hits";
}

TEST_F(WeaponsTest, ASealWhoseColourHasNoRowIsNoSeal)
{
    const CardPtr card = Store("5s")[0];
    auto seal = WaxSealBase::Make(card.get(), EWaxSealType::Gold);
    ASSERT_TRUE(seal);
    EXPECT_EQ(seal->CurWaxSealType(), EWaxSealType::Gold);
    // Empties the seal table. Make must still return an object, of type None, because the next
    // line uses the result without a null check.
    Restart(BattleTables::StandardCards(), {{"tbwaxseal", "[]"}});
    EXPECT_EQ(WaxSealBase::Make(card.get(), EWaxSealType::Gold)->CurWaxSealType(), EWaxSealType::None);
}
}  // namespace
