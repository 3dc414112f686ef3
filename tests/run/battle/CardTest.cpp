/*
 * Tests a single card from creation to storage. The fixture tests build cards from the rows of
 * BattleTables and follow their effects into shared state: the deck in GameCore, the counters in
 * HeroData, the stored deck and the log. The CardArr tests need no tables; they build cards
 * directly and check the JSON form of a deck. Because the counters are shared, several tests set
 * or read them first and then judge the change.
 */
#include <gtest/gtest.h>

#include <limits>

#include "BattleTables.h"
#include "CardFixtures.h"
#include "battle/cards/StrengCardCollect.h"
#include "battle/cards/WaxSealBase.h"
#include "battle/deck/DeckStorage.h"
#include "battle/fight/GameControl.h"
#include "battle/hands/GameCore.h"
#include "content/heroes/HeroData.h"
#include "core/singleton/SingletonReset.h"

namespace {

class CardTest : public BattleTest {};

TEST_F(CardTest, ChipsFollowTheRank)
{
    // Ranks 2 to 10 are worth their own number, while the ace and the three face cards are worth
    // 11.
    const std::vector<std::pair<int, int>> cases = {{1, 11},  {2, 2},   {5, 5},   {9, 9},
                                                    {10, 10}, {11, 11}, {12, 11}, {13, 11}};
    for (const auto& [rank, chips] : cases) {
        const CardPtr card = Card::Create(rank);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->CardNum, rank);
        EXPECT_EQ(card->score, chips) << "rank " << rank;
        EXPECT_EQ(card->OriginScore, chips);
    }
}

TEST_F(CardTest, ANewCardTakesItsTroopAndRankFromTheRow)
{
    const CardPtr card = Card::Create(14);  // troop 2, rank 1
    ASSERT_TRUE(card);
    EXPECT_EQ(card->TableId, 14);
    EXPECT_EQ(card->CardValue, 0);
    EXPECT_EQ(card->CardColor, "h");
    EXPECT_EQ(card->OriginCardColor, "h");
    EXPECT_EQ(card->OriginCardNum, 1);
    EXPECT_EQ(card->statusEnum, StrengCardTypeEnum::Null);
    EXPECT_EQ(card->waxSealType, EWaxSealType::None);
    EXPECT_FALSE(card->CurWaxSeal);

    // These ids are the first row of each troop: 1, 1 + 13, 1 + 26 and 1 + 39.
    const std::vector<std::pair<int, std::string>> letters = {{1, "s"}, {14, "h"}, {27, "c"}, {40, "d"}};
    for (const auto& [id, letter] : letters) EXPECT_EQ(Card::Create(id)->CardColor, letter);
    EXPECT_EQ(GameCore::GetColorNum("s"), 0);
    EXPECT_EQ(GameCore::GetColorNum("d"), 3);
    // An unknown letter gives 0, the same as "s", so 0 alone does not prove the suit.
    EXPECT_EQ(GameCore::GetColorNum("x"), 0);
    EXPECT_EQ(GameCore::GetCardTypeName(4), "弓");
    EXPECT_EQ(GameCore::GetCardTypeName(5), "");
}

TEST_F(CardTest, ARowOutsideTheTroopsGivesNoSuitAndAMissingRowNoCard)
{
    // Replaces the 52 standard rows by a single one whose troop is 0. The card is still created
    // but has an empty suit, whereas an id without a row gives a null pointer and a log entry.
    Restart(R"([{"id": 1, "color_type": 0, "value": 4, "price": 1}])");
    EXPECT_EQ(Card::Create(1)->CardColor, "");
    EXPECT_FALSE(Card::Create(2));
    EXPECT_TRUE(log.Contains("TbCard has no row 2"));
}

TEST_F(CardTest, ChangingTheRankRecomputesTheChipsOnly)
{
    const CardPtr card = Card::Create(5);
    // The current rank and chips follow the new value, 13 giving 11, while the Origin members keep
    // the 5 the card was created with.
    card->ChangeCardValue(13);
    EXPECT_EQ(card->CardNum, 13);
    EXPECT_EQ(card->score, 11);
    EXPECT_EQ(card->OriginCardNum, 5);
    EXPECT_EQ(card->OriginScore, 5);
}

TEST_F(CardTest, ScoreAddsHeroEnhancementAndWeaponChips)
{
    const CardPtr card = Card::Create(7);
    // CardValue adds nothing to the sum. It is set so that the weakening list further down can
    // name this card.
    card->CardValue = 3;
    card->HeroScore = 4;
    card->JinNangScore = 30;
    card->CardWeaponSkill(1);
    // Hero 4, rank 7, enhancement 30 and weapon 50 give 91.
    EXPECT_EQ(card->GetScore(false), 4 + 7 + 30 + 50);

    card->statusEnum = StrengCardTypeEnum::ShiTou;
    EXPECT_EQ(card->GetScore(false), 4 + 30 + 50) << "a stone has no rank chips";
    card->JinNangScore = 0;
    card->ArmsBaseScore = 0;
    card->HeroScore = 5;
    EXPECT_EQ(card->GetScore(false), 5);

    // The list matches on CardValue, which is 3; the rank and table id of this card are both 7.
    GameControl::Instance()->weakenCardList = {3};
    // Gives the weapon chips back, so hero and weapon chips are both nonzero and the 0 below can
    // come from weakening alone.
    card->CardWeaponSkill(1);
    EXPECT_TRUE(GameControl::Weakens(*card));
    EXPECT_EQ(card->GetScore(true), 0) << "a weakened card scores nothing";
}

TEST_F(CardTest, ChipSumsWrapLikeThirtyTwoBitIntegers)
{
    const CardPtr card = Card::Create(2);
    card->HeroScore = std::numeric_limits<int32_t>::max();
    // 2147483647 + 2 passes the maximum by two steps and lands one above the minimum, -2147483647.
    EXPECT_EQ(card->GetScore(false), std::numeric_limits<int32_t>::min() + 1);
}

TEST_F(CardTest, SoldierWeaponsSetTheirBonus)
{
    struct Case {
        int weapon;
        int baseScore;
        int baseRate;
        float factor;
    };
    // Each weapon sets one of three bonuses: 1 gives chips, 2 gives rate, 3 gives a factor. Weapon
    // 4 sets none.
    for (const Case& c : {Case{1, 50, 0, 0.0f}, Case{2, 0, 10, 0.0f}, Case{3, 0, 0, 1.5f}, Case{4, 0, 0, 0.0f}}) {
        // A new card for each case, so a bonus from the previous weapon cannot remain.
        Card card;
        card.CardWeaponSkill(c.weapon);
        EXPECT_EQ(card.ArmsBaseScore, c.baseScore);
        EXPECT_EQ(card.ArmsBaseRate, c.baseRate);
        EXPECT_EQ(card.ArmsMultipliRate, c.factor);
    }
}

TEST_F(CardTest, DestroyingCountsOnceAndUnmarkingOnlyClears)
{
    GameCore& deck = GameCore::Instance();
    const CardPtr card = Card::Create(9);
    card->statusEnum = StrengCardTypeEnum::GangTie;
    // Adding the card to the deck is what raises the counters: once for its GangTie enhancement
    // and once for being a nine.
    deck.AddCardInAllCard(card, false);
    HeroData& heroData = HeroData::Instance();
    ASSERT_EQ(heroData.GangTie, 1);
    ASSERT_EQ(heroData.NineToMoney, 1);
    // Read after the card is added, so that the comparison covers the SetIsLost calls alone.
    const int refreshesBefore = pileRefreshes;

    card->SetIsLost(1);
    // The second call finds the card already lost and changes neither the destroyed count nor the
    // number of refreshes.
    card->SetIsLost(1);
    EXPECT_EQ(deck.destroyCardNum, 1);
    EXPECT_EQ(pileRefreshes, refreshesBefore + 1);
    EXPECT_EQ(heroData.GangTie, 0);
    EXPECT_EQ(heroData.QiangHua, 0);
    EXPECT_EQ(heroData.NineToMoney, 0);

    // Taking the mark away does not undo the loss: the destroyed count stays at 1 and the counters
    // are not raised again.
    card->SetIsLost(0);
    EXPECT_EQ(card->IsLost, 0);
    EXPECT_EQ(deck.destroyCardNum, 1);
    EXPECT_EQ(heroData.GangTie, 0);

    // This nine was never added to the deck, so no counter was raised for it and lowering would go
    // to -1.
    const CardPtr nine = Card::Create(9);
    heroData.NineToMoney = 0;
    nine->SetIsLost(1);
    EXPECT_EQ(heroData.NineToMoney, 0) << "never lowered below 0";
}

TEST_F(CardTest, ChangingTheEnhancementMovesTheCounters)
{
    HeroData& heroData = HeroData::Instance();
    const CardPtr card = Card::Create(3);
    card->statusEnum = StrengCardTypeEnum::GangTie;
    // Set by hand because the card is not added to the deck, which would otherwise do the
    // counting.
    heroData.GangTie = 1;
    heroData.QiangHua = 1;

    // With true the counters move along: GangTie drops to 0 and ShiTou rises to 1. QiangHua stays
    // at 1, as the card is enhanced before and after.
    card->SetStrengCardTypeEnum(StrengCardTypeEnum::ShiTou, true);
    EXPECT_EQ(heroData.GangTie, 0);
    EXPECT_EQ(heroData.ShiTou, 1);
    EXPECT_EQ(heroData.QiangHua, 1);

    // With false just the card changes. The counters still describe the stone it was, so the
    // caller has to account for them.
    card->SetStrengCardTypeEnum(StrengCardTypeEnum::GangTie, false);
    EXPECT_EQ(card->statusEnum, StrengCardTypeEnum::GangTie);
    EXPECT_EQ(heroData.GangTie, 0);
    EXPECT_EQ(heroData.ShiTou, 1);
    EXPECT_TRUE(DeckStorage::Instance().HasKey("allCardArr")) << "the change stores the deck";
}

TEST_F(CardTest, SealsAreMadeByColourAndTheirRow)
{
    const CardPtr card = Card::Create(3);
    card->AddWaxSeal(EWaxSealType::Blue);
    ASSERT_TRUE(card->CurWaxSeal);
    EXPECT_NE(dynamic_cast<WaxSealBlue*>(card->CurWaxSeal.get()), nullptr);
    EXPECT_EQ(card->CurWaxSeal->CurWaxSealType(), EWaxSealType::Blue);
    // The seal finds its table row through its colour; Blue is 3, and row 3 is named 蓝.
    EXPECT_EQ(card->CurWaxSeal->Cfg()->Name, "蓝");
    EXPECT_EQ(card->waxSealType, EWaxSealType::Blue);
    EXPECT_TRUE(log.Contains("添加蓝色蜡封"));

    // No seal has the value 7. The blue seal is removed and none takes its place, yet waxSealType
    // keeps the number.
    card->AddWaxSeal(static_cast<EWaxSealType>(7));
    EXPECT_FALSE(card->CurWaxSeal);
    EXPECT_EQ(static_cast<int>(card->waxSealType), 7);
}

TEST_F(CardTest, ASealWithoutARowIsNoSeal)
{
    const CardPtr card = Card::Create(3);
    // Written directly instead of through AddWaxSeal, so the card has a type but no seal object
    // until RebuildWaxSeal makes one.
    card->waxSealType = EWaxSealType::Gold;
    ResetSingletonsForTests();  // no seal table any more
    card->RebuildWaxSeal();
    // Unlike an unknown colour, a missing row still yields an object. Code that tests the pointer
    // alone must therefore be ready for type None and a null Cfg.
    ASSERT_TRUE(card->CurWaxSeal);
    EXPECT_EQ(card->CurWaxSeal->CurWaxSealType(), EWaxSealType::None);
    EXPECT_EQ(card->CurWaxSeal->Cfg(), nullptr);
}

TEST_F(CardTest, ACopyIsDeepAndItsSealBelongsToTheCopy)
{
    const CardPtr card = Card::Create(3);
    card->AddWaxSeal(EWaxSealType::Gold);
    card->HeroScore = 6;
    // The copy constructor makes a new seal of the same derived class. Sharing the pointer would
    // tie the copy to the original card.
    Card copy = *card;
    copy.HeroScore = 1;
    EXPECT_EQ(card->HeroScore, 6);
    ASSERT_TRUE(copy.CurWaxSeal);
    EXPECT_NE(copy.CurWaxSeal.get(), card->CurWaxSeal.get());
    EXPECT_NE(dynamic_cast<WaxSealGold*>(copy.CurWaxSeal.get()), nullptr);
}

TEST_F(CardTest, EnhancementHandlersRunByNameAndShape)
{
    // Handlers are looked up by the name of the enhancement, an underscore and the phase, as in
    // "JiangLi_Use". The reference points into the singleton, so the entries added here are seen
    // by the card.
    auto& table = StrengCardCollect::Instance().htData;
    std::vector<std::string> calls;
    table["JiangLi_Use"] = GainHandle([&calls](Card& card) {
        card.JinNangScore = 30;
        calls.push_back("use");
    });
    // PlayEnd expects the shape of EndHandle. This entry has the right name but the wrong shape
    // and is passed over without an error.
    table["JiangLi_PlayEnd"] = GainHandle([&calls](Card&) { calls.push_back("wrong shape"); });
    table["JiangLi_RoundEnd"] = EndHandle([&calls](const std::any& data) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the
        // handler can report what it received.
        calls.push_back(std::any_cast<CardPtr>(&data) ? "round end with a card" : "round end");
    });

    const CardPtr card = Card::Create(3);
    // The card has no enhancement yet, so this call runs nothing.
    card->Use();
    card->statusEnum = StrengCardTypeEnum::JiangLi;
    card->Use();
    card->PlayEnd(card);
    card->RoundEnd(card);
    // No handler is registered here for BeiLv, so the list of calls does not grow.
    card->statusEnum = StrengCardTypeEnum::BeiLv;
    card->Use();
    EXPECT_EQ(calls, (std::vector<std::string>{"use", "round end with a card"}));
    EXPECT_EQ(card->JinNangScore, 30);
}

TEST_F(CardTest, TheTooltipListsEachPartThatApplies)
{
    const CardPtr card = Card::Create(7);
    EXPECT_EQ(card->SoldierDes(false), "基础攻击：7");
    // The parts follow a fixed order: attack, weapon, enhancement, seal. A weapon has its
    // description on the same line, while enhancement and seal put theirs on the next.
    card->Weapon = 2;
    card->statusEnum = StrengCardTypeEnum::JiangLi;
    card->AddWaxSeal(EWaxSealType::Red);
    EXPECT_EQ(card->SoldierDes(false), "基础攻击：7\n枪：枪 des\n奖励：\n奖励 des\n红：\n红 des");

    card->statusEnum = StrengCardTypeEnum::ShiTou;
    card->Weapon = 9;
    // Removes the object but leaves waxSealType at Red. The seal text disappears, so the tooltip
    // goes by the object and not by the type.
    card->CurWaxSeal.reset();
    EXPECT_EQ(card->SoldierDes(false), "石头：\n石头 des")
        << "a stone shows no attack; a missing weapon row is left out";
    EXPECT_TRUE(log.Contains("士兵武器ID报错：9"));

    card->Weapon = 0;
    // The enhancement table has rows 1, 5 and 6 and none for BeiLv. The part is left out and the
    // enum name is logged.
    card->statusEnum = StrengCardTypeEnum::BeiLv;
    EXPECT_EQ(card->SoldierDes(false), "基础攻击：7");
    EXPECT_TRUE(log.Contains("强化卡牌ID 报错：BeiLv"));
}

TEST(CardArr, WritesEveryStoredMemberInFieldOrder)
{
    auto card = std::make_shared<Card>();
    card->CardValue = 1;
    card->TableId = 14;
    card->CardColor = "h";
    card->OriginCardColor = "h";
    card->CardNum = 1;
    card->OriginCardNum = 1;
    card->score = 11;
    card->OriginScore = 11;
    card->ArmsMultipliRate = 1.5f;
    // Enums are stored as their numbers, here 3 for both WanNeng and Blue, so renumbering either
    // enum changes the meaning of stored decks. The seal object itself is not written, just its
    // type.
    card->statusEnum = StrengCardTypeEnum::WanNeng;
    card->waxSealType = EWaxSealType::Blue;
    card->IsStrength = true;
    EXPECT_EQ(CardArr::ToJson({card}),
              R"({"data":[{"CardValue":1,"TableId":14,"CardColor":"h","OriginCardColor":"h","CardNum":1,)"
              R"("OriginCardNum":1,"IsScoring":false,"score":11,"ArmsBaseScore":0,"ArmsBaseRate":0,)"
              R"("ArmsMultipliRate":1.5,"JinNangScore":0,"HeroScore":0,"OriginScore":11,"IsOut":0,"playOutType":0,)"
              R"("Rate":0,"OriginRate":0,"XRate":0,"statusEnum":3,"IsStrength":true,"Weapon":0,"waxSealType":3,)"
              R"("IsLost":0,"Gold":0}]})");
    EXPECT_EQ(CardArr::ToJson(std::vector<CardPtr>{}), R"({"data":[]})");
}

TEST(CardArr, ReadsBackWhatItWroteAndMissingMembersAsZero)
{
    // One card with a wild rank, one with a wild suit and one stone, so that three different
    // enhancements make the round trip.
    const std::vector<CardPtr> cards = MakeHand("Kh* 5d~ 9c#");
    cards[0]->CardValue = 4;
    cards[0]->HeroScore = -3;
    cards[1]->Weapon = 2;
    cards[2]->IsLost = 1;
    const std::string text = CardArr::ToJson(cards);
    std::string error;
    const auto read = CardArr::FromJson(text, error);
    ASSERT_TRUE(read) << error;
    // Writing the result again compares all stored members at once, including the negative
    // HeroScore.
    EXPECT_EQ(CardArr::ToJson(*read), text);

    // An empty object is still a card, with its members at zero or empty, and it counts towards
    // the size of the deck.
    const auto sparse = CardArr::FromJson(R"({"data":[{"CardNum":7},{}]})", error);
    ASSERT_TRUE(sparse);
    ASSERT_EQ(sparse->size(), 2u);
    EXPECT_EQ((*sparse)[0]->CardNum, 7);
    EXPECT_EQ((*sparse)[0]->CardColor, "");
    EXPECT_EQ((*sparse)[1]->statusEnum, StrengCardTypeEnum::Null);
}

TEST(CardArr, NumbersBeyondTheirFieldSaturate)
{
    std::string error;
    // 1e300 is beyond both float and 32-bit integers, so each field stops at its own limit and no
    // infinity appears. A fraction is cut towards zero: -2.9 becomes -2, not -3.
    const auto read = CardArr::FromJson(
        R"({"data":[{"ArmsMultipliRate":1e300,"score":1e300,"Rate":-2.9},{"ArmsMultipliRate":-1e300,"score":-1e300}]})",
        error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[0]->ArmsMultipliRate, std::numeric_limits<float>::max());
    EXPECT_EQ((*read)[0]->score, std::numeric_limits<int32_t>::max());
    EXPECT_EQ((*read)[0]->Rate, -2);
    EXPECT_EQ((*read)[1]->ArmsMultipliRate, -std::numeric_limits<float>::max());
    EXPECT_EQ((*read)[1]->score, std::numeric_limits<int32_t>::min());
}

// A deck is read more strictly than the network records: a member that is present with the wrong
// type, such as the CardNum "7" in quotes, rejects the whole text instead of being skipped.
TEST(CardArr, RejectsTextThatIsNotADeck)
{
    for (const char* text :
         {"", "not json", "[1,2]", R"({"data":3})", R"({"data":[5]})", R"({"data":[{"CardNum":"7"}]})",
          R"({"data":[{"IsScoring":1}]})", R"({"data":[{"CardColor":4}]})"}) {
        // Declared inside the loop, so a message from an earlier text cannot satisfy the check
        // below.
        std::string error;
        EXPECT_FALSE(CardArr::FromJson(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
