/*
 * Runs the gold skills one at a time and checks what they leave behind: the gain and the
 * take-effect flag in the round data, and lasting state in the hero, the card or the HeroData
 * singleton. A test wraps a hero, a moment and cards through Context, sets currentCard where a
 * single card is scoring, and passes the result to Run under the skill's name. Owned heroes gather
 * in HeroCollect's list, on which RaiseAllMoney and the reward flags depend. Level, fold count and
 * HeroData are shared, so they are set before the run that reads them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "HeroEffectFixture.h"
#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroData.h"

namespace {

using M = MagicEventEnum;

class GoldEffectsTest : public HeroEffectTest {
protected:
    GoldEffectsTest()
    {
        // GoogleTest builds a new fixture object for each test, so every test here starts at level
        // 1 with HeroCollect freshly initialised.
        BattleManager::Instance().Level = 1;
        HeroCollect::Instance().Init();
    }
};

// The camp allows 3 folds; cards as in the fight tests, "-" for a card that does not score.
TEST_F(GoldEffectsTest, GoldAtScoringFoldsAndTheShop)
{
    // One row of the payout table. Lucky and the fold count are reset before setUp runs, but
    // FoldXMoney and ZhenTuMoney keep the value of an earlier row, so a row that depends on a
    // target must set it itself.
    struct Case {
        const char* what;
        const char* skill;
        M moment;
        const char* cards;
        int current;  // index of currentCard in the cards, -1 for none
        std::function<void()> setUp;
        int32_t gold;
        bool take;
    };
    // Luck makes OneGold's payout certain; without it the gain varies from run to run and a fixed
    // expectation would fail at random.
    const auto lucky = [] { HeroData::Instance().Lucky = true; };
    // Counts folds already used: with 3 allowed, folded(1) leaves 2 and pays 2, folded(3) leaves
    // none and pays nothing.
    const auto folded = [](int32_t count) { return [count] { BattleManager::Instance().CurrentFoldCount = count; }; };
    const Case cases[] = {
        {"a lucky elite card pays 1", "OneGold", M::CardScoring, "Ks", 0, lucky, 1, true},
        {"a lucky low card pays nothing", "OneGold", M::CardScoring, "5s", 0, lucky, 0, false},
        {"a lucky elite card that does not score pays nothing", "OneGold", M::CardScoring, "Ks-", 0, lucky, 0, false},
        {"three elite cards, scoring or not", "EliteFoldMoney", M::FoldCard, "Ks- Qh- Ad 5s", -1, nullptr, 5, true},
        {"two elite cards", "EliteFoldMoney", M::FoldCard, "Ks Qh 5s 6s", -1, nullptr, 0, false},
        {"each scoring diamond pays 1", "MoneyMore", M::PlayCardEnd, "5d 7d 9d- Ks", -1, nullptr, 2, true},
        {"no scoring diamond", "MoneyMore", M::PlayCardEnd, "5s 9d-", -1, nullptr, 0, false},
        {"a card that is not gold", "EarnMoney", M::CardScoring, "Ks", 0, nullptr, 0, false},
        {"folds left pay one each", "FoldToMoney", M::PlayCardEnd, "", -1, folded(1), 2, true},
        {"no folds left", "FoldToMoney", M::PlayCardEnd, "", -1, folded(3), 0, false},
        {"a single card at the first fold", "SoliderMoney", M::FoldCard, "5s", -1, nullptr, 3, true},
        {"two cards at the first fold", "SoliderMoney", M::FoldCard, "5s 6s", -1, nullptr, 0, false},
        {"a single card at a later fold", "SoliderMoney", M::FoldCard, "5s", -1, folded(1), 0, false},
        {"two folded cards of the target rank", "FoldXMoney", M::FoldCard, "7s 7h- 9c", -1,
         [] { HeroData::Instance().FoldXMoney = 7; }, 10, true},
        {"no folded card of the target rank", "FoldXMoney", M::FoldCard, "7s 9c", -1,
         [] { HeroData::Instance().FoldXMoney = 8; }, 0, false},
        {"a play containing the target hand type", "ZhenTuMoney", M::PlayCardEnd, "5s 5h 9c", -1,
         [] { HeroData::Instance().ZhenTuMoney = PlayCardTypeEnum::YiDui; }, 5, true},
        {"a play without it", "ZhenTuMoney", M::PlayCardEnd, "5s 6h", -1,
         [] { HeroData::Instance().ZhenTuMoney = PlayCardTypeEnum::YiDui; }, 0, false},
        {"a target fold outside the fold", "FoldXMoney", M::PlayCardEnd, "7s", -1,
         [] { HeroData::Instance().FoldXMoney = 7; }, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BattleManager::Instance().CurrentFoldCount = 0;
        HeroData::Instance().Lucky = false;
        if (c.setUp) c.setUp();
        const HeroInfoPtr hero = Own(c.skill);
        RoundDataPtr data = Context(c.moment, hero, c.cards);
        // The index counts the cards in the text, those marked "-" included, and can be applied
        // only once Context has built the list.
        if (c.current >= 0) data->currentCard = data->CardArrOrigin[static_cast<size_t>(c.current)];
        data = Run(c.skill, data);
        EXPECT_EQ(data->GoldGain, c.gold);
        EXPECT_EQ(data->IsTakeEffect, c.take);
    }
}

TEST_F(GoldEffectsTest, OneGoldWithoutLuckPaysAboutHalfTheTime)
{
    const HeroInfoPtr hero = Own("OneGold");
    std::set<int32_t> gains;
    for (int i = 0; i < 200; ++i) {
        RoundDataPtr data = Context(M::CardScoring, hero, "As");
        data->currentCard = data->CardArrOrigin.front();
        gains.insert(Run("OneGold", data)->GoldGain);
    }
    // Equality needs both outcomes among the 200 gains and no third value; how often each came up
    // is not checked.
    EXPECT_EQ(gains, (std::set<int32_t>{0, 1}));
}

TEST_F(GoldEffectsTest, SoliderMoneyDestroysTheSingleCard)
{
    RoundDataPtr data = Context(M::FoldCard, Own("SoliderMoney"), "9s");
    const CardPtr card = data->CardArrOrigin.front();
    Run("SoliderMoney", data);
    EXPECT_EQ(card->IsLost, 1);
}

TEST_F(GoldEffectsTest, EliteToMoneyTurnsTheScoringEliteCardIntoGoldAndSpeaks)
{
    HeroData& heroData = HeroData::Instance();
    const HeroInfoPtr hero = Own("EliteToMoney");
    RoundDataPtr low = Context(M::CardScoring, hero, "5s");
    low->currentCard = low->CardArrOrigin.front();
    EXPECT_FALSE(Run("EliteToMoney", low)->IsTakeEffect);
    EXPECT_EQ(low->currentCard->statusEnum, StrengCardTypeEnum::Null);

    // Read after the low card has run, so the later + 1 belongs to the king alone. The single talk
    // likewise covers both runs: the low card stayed silent.
    const int32_t enhanced = heroData.QiangHua;
    RoundDataPtr king = Context(M::CardScoring, hero, "Ks");
    king->currentCard = king->CardArrOrigin.front();
    EXPECT_TRUE(Run("EliteToMoney", king)->IsTakeEffect);
    EXPECT_EQ(king->currentCard->statusEnum, StrengCardTypeEnum::HuangJin);
    EXPECT_TRUE(king->currentCard->IsStrength);
    EXPECT_EQ(heroData.QiangHua, enhanced + 1);
    EXPECT_EQ(Talks(), 1);

    // The gold card now pays EarnMoney's 3.
    RoundDataPtr again = Context(M::CardScoring, Own("EarnMoney"), "");
    // The same card objects are handed on, since the HuangJin status sits on the card; a card
    // built from text would be plain and pay nothing.
    again->CardArrOrigin = king->CardArrOrigin;
    again->currentCard = king->currentCard;
    EXPECT_EQ(Run("EarnMoney", again)->GoldGain, 3);
}

// Bought in level 3 it pays nothing at the purchase (the moment applies no gold), 1 at a shop in
// level 3 and 5 at a shop in level 5.
TEST_F(GoldEffectsTest, BossMoneyPaysTwicePerLevelSinceItWasBought)
{
    BattleManager& run = BattleManager::Instance();
    run.Level = 3;
    run.CurrentTotalGold = 10;
    auto hero = std::make_shared<HeroInfo>(RowOf("BossMoney"));
    // Shown before Buy has stored a level in the hero, which must read as the base payout of 1.
    EXPECT_EQ(Show("ShowBossMoney", hero), "1");
    const RoundDataPtr bought = Run("BossMoney", Context(M::Buy, hero));
    EXPECT_EQ(hero->data, 3);
    EXPECT_EQ(run.CurrentTotalGold, 10);
    EXPECT_EQ(bought->GoldGain, 1);

    // The payout is 1 plus 2 for each level above the stored one: 3 gives 1, 4 gives 3, 5 gives 5.
    // A shop visit must not move the stored level; if level 4 replaced it, level 5 would pay 3.
    struct Step {
        int32_t level;
        int32_t gold;
        const char* shown;
    };
    for (const Step& step : {Step{3, 1, "1"}, Step{4, 3, "3"}, Step{5, 5, "5"}}) {
        run.Level = step.level;
        const RoundDataPtr shop = Run("BossMoney", Context(M::IntoShop, hero));
        EXPECT_EQ(shop->GoldGain, step.gold);
        EXPECT_TRUE(shop->IsTakeEffect);
        EXPECT_EQ(Show("ShowBossMoney", hero), step.shown);
    }
}

TEST_F(GoldEffectsTest, TheShopDrawsNewTargetsForFoldXMoneyAndZhenTuMoney)
{
    HeroData& heroData = HeroData::Instance();
    const HeroInfoPtr fold = Own("FoldXMoney");
    EXPECT_FALSE(Run("FoldXMoney", Context(M::IntoShop, fold))->IsTakeEffect);
    const int32_t target = heroData.FoldXMoney;
    EXPECT_GE(target, 1);
    EXPECT_LE(target, 13);
    // Seeded by the round: a second shop visit in the same round draws the same rank.
    heroData.FoldXMoney = 0;
    // The target was zeroed first, so a match shows that this visit drew it again and did not just
    // keep it.
    Run("FoldXMoney", Context(M::IntoShop, fold));
    EXPECT_EQ(heroData.FoldXMoney, target);
    EXPECT_EQ(Show("ShowFoldXMoney", fold), std::to_string(target));

    const HeroInfoPtr type = Own("ZhenTuMoney");
    EXPECT_EQ(Show("ShowZhenTuMoney", type), GameCore::CardTypeMap(PlayCardTypeEnum::HuLu));
    std::set<PlayCardTypeEnum> drawn;
    // Unlike the rank above, the hand type changes between visits within one round, so many visits
    // must give more than one type.
    for (int i = 0; i < 100; ++i) {
        EXPECT_TRUE(Run("ZhenTuMoney", Context(M::IntoShop, type))->IsTakeEffect);
        drawn.insert(heroData.ZhenTuMoney);
        EXPECT_EQ(Show("ShowZhenTuMoney", type), GameCore::CardTypeMap(heroData.ZhenTuMoney));
    }
    EXPECT_GT(drawn.size(), 1u);
    for (PlayCardTypeEnum t : drawn) {
        EXPECT_GE(static_cast<int>(t), 1);
        EXPECT_LE(static_cast<int>(t), 9);
    }
}

TEST_F(GoldEffectsTest, SellBonusesRaiseTheSellPrice)
{
    HeroCollect& heroes = HeroCollect::Instance();
    const HeroInfoPtr plain = OwnRow(PlainHero, 6);
    const HeroInfoPtr raiser = Own("RaiseMoney");
    const int32_t plainPrice = heroes.GetSellPrice(*plain);
    EXPECT_TRUE(Run("RaiseMoney", Context(M::IntoShop, raiser))->IsTakeEffect);
    EXPECT_EQ(raiser->addPrice, 3);
    EXPECT_EQ(plain->addPrice, 0);

    // This one raises every owned hero by 1, itself included, on top of earlier bonuses: the
    // raiser goes from 3 to 4.
    const HeroInfoPtr all = Own("RaiseAllMoney");
    EXPECT_TRUE(Run("RaiseAllMoney", Context(M::IntoShop, all))->IsTakeEffect);
    EXPECT_EQ(plain->addPrice, 1);
    EXPECT_EQ(raiser->addPrice, 4);
    EXPECT_EQ(all->addPrice, 1);
    EXPECT_EQ(heroes.GetSellPrice(*plain), plainPrice + 1);

    heroes.heroCardList.clear();
    EXPECT_FALSE(Run("RaiseAllMoney", Context(M::IntoShop, all))->IsTakeEffect);
}

// A reward flag is switched on by any hero of its kind and off only by the last one to leave.
TEST_F(GoldEffectsTest, RewardFlagsLastWhileOneHeroOfTheKindRemains)
{
    HeroData& heroData = HeroData::Instance();
    struct Flag {
        const char* skill;
        bool HeroData::*flag;
    };
    for (const Flag& f :
         {Flag{"FourGold", &HeroData::HeroGold}, Flag{"FiveGold", &HeroData::HeroInterest},
          Flag{"NineToMoney", &HeroData::NineToMoneyHero}, Flag{"UseZhenTuMoney", &HeroData::ZhenTuGold}}) {
        SCOPED_TRACE(f.skill);
        const HeroInfoPtr first = Own(f.skill);
        const HeroInfoPtr second = Own(f.skill);
        const RoundDataPtr data = Run(f.skill, Context(M::Buy, first));
        EXPECT_FALSE(data->IsTakeEffect);
        EXPECT_TRUE(heroData.*f.flag);
        const std::string removal = std::string("Invalid") + f.skill;
        // The removal handler runs while the leaving hero is still in the list, so it must see a
        // second hero of the kind to keep the flag, and switch it off when the leaving one is the
        // last.
        Run(removal, Context(M::Null, first));
        EXPECT_TRUE(heroData.*f.flag);
        HeroCollect::Instance().heroCardList.erase(HeroCollect::Instance().heroCardList.begin());
        Run(removal, Context(M::Null, second));
        EXPECT_FALSE(heroData.*f.flag);
        // The next pass erases the front entry as its own first hero, so no hero of this kind may
        // stay behind.
        HeroCollect::Instance().heroCardList.clear();
    }
    heroData.NineToMoney = 4;
    heroData.UseZhenTuIds.Add(2);
    heroData.UseZhenTuIds.Add(5);
    heroData.UseZhenTuIds.Add(2);
    EXPECT_EQ(Show("ShowNineToMoney", Own("NineToMoney")), "4");
    // Ids 2, 5 and 2 were added; the repeat counts once, so the display is 2.
    EXPECT_EQ(Show("ShowUseZhenTuMoney", Own("UseZhenTuMoney")), "2");
}

}  // namespace
