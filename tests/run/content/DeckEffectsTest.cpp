/*
 * Plays heroes that add cards to the deck or raise hand-type levels, then checks what they leave
 * behind in GameCore, BattleManager and HeroData. A test takes a hero with Own, builds the moment
 * with Context, fires the handler by name through Run, and reads both the returned round data and
 * the shared singletons. Once-per-round limits and first-play conditions depend on BattleManager's
 * counters, so the tests set those by hand before the play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HeroEffectFixture.h"
#include "ShopTables.h"
#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "battle/run/SeedCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroData.h"
#include "content/shop/PackageCollect.h"

namespace {

using M = MagicEventEnum;

std::map<std::string, std::vector<nlohmann::json>> DeckTables()
{
    std::vector<nlohmann::json> cards, charts;
    for (int id = 1; id <= 8; ++id)
        cards.push_back(ShopTables::Row<Table::CardCfg>({{"id", id}, {"value", id}, {"color_type", 1}}));
    // Each description carries its row's id, so a toast such as "chart 2" tells which row an
    // effect used.
    for (int id = 1; id <= 9; ++id)
        charts.push_back(ShopTables::Row<Table::ZhenTuCfg>(
            {{"id", id}, {"star", 1}, {"description", "chart " + std::to_string(id)}}));
    return {{"tbcard", cards}, {"tbzhentu", charts}, {"tbgameconfig", {ShopTables::Settings()}}};
}

class DeckEffectsTest : public HeroEffectTest {
protected:
    // The base constructor receives the tables first, then the deck and run references are bound,
    // and this body runs last, so it can already use deck. The fixed seed makes the seeded draws
    // repeat from one run of the tests to the next.
    DeckEffectsTest() : HeroEffectTest(DeckTables())
    {
        SeedCollect::Instance().SetSeed(7);
        SeedCollect::Instance().SetSeedLevel(1);
        PackageCollect::Instance().Init();
        for (int id = 1; id <= 4; ++id) deck.AddCardInAllCard(Card::Create(id), false);
    }
    // Relies on a new card being appended at the back. The four cards added by the constructor
    // keep back() valid even before an effect has run.
    CardPtr Newest() const { return deck.allCardDic.back(); }
    GameCore& deck = GameCore::Instance();
    BattleManager& run = BattleManager::Instance();
};

TEST_F(DeckEffectsTest, NewSoldiersJoinTheDeckSealedOrAsStone)
{
    HeroData& heroData = HeroData::Instance();
    const int32_t before = deck.GetAllCardCount();
    const RoundDataPtr sealed = Run("ZhengShu", Context(M::PlayCardEnd, Own("ZhengShu")));
    EXPECT_TRUE(sealed->IsTakeEffect);
    ASSERT_EQ(deck.GetAllCardCount(), before + 1);
    const CardPtr first = Newest();
    EXPECT_GE(static_cast<int>(first->waxSealType), 1);
    EXPECT_LE(static_cast<int>(first->waxSealType), 4);
    EXPECT_TRUE(first->CurWaxSeal);
    EXPECT_TRUE(Toasted("添加士兵卡" + std::to_string(first->CardNum)));
    // The seal is the round's seeded draw.
    Run("ZhengShu", Context(M::PlayCardEnd, Own("ZhengShu")));
    EXPECT_EQ(Newest()->waxSealType, first->waxSealType);

    // A stone card counts under both ShiTou and QiangHua, so both start values are kept and each
    // must rise by exactly one.
    const int32_t stones = heroData.ShiTou;
    const int32_t enhanced = heroData.QiangHua;
    EXPECT_TRUE(Run("ShiTou", Context(M::PlayCardEnd, Own("ShiTou")))->IsTakeEffect);
    const CardPtr stone = Newest();
    EXPECT_EQ(stone->statusEnum, StrengCardTypeEnum::ShiTou);
    EXPECT_TRUE(stone->IsStrength);
    // Counted once, as it joins the deck.
    EXPECT_EQ(heroData.ShiTou, stones + 1);
    EXPECT_EQ(heroData.QiangHua, enhanced + 1);
}

// The round's first play, when it is a single card, is copied once per round and slot at the draw
// position; the copy is a card of its own with a seal of its own.
TEST_F(DeckEffectsTest, CopySoldierCopiesTheFirstSingleCardOncePerRoundAndSlot)
{
    const HeroInfoPtr hero = Own("CopySoldier");
    const auto play = [&](const char* cards, int32_t slot) {
        RoundDataPtr data = Context(M::PlayCardEnd, hero, cards);
        data->heroIndex = slot;
        return Run("CopySoldier", data);
    };
    // Sets the draw position to a known place, so that the check of cardValueList[2] below shows
    // the copy was put there and not at the end of the list.
    deck.index = 2;
    RoundDataPtr data = Context(M::PlayCardEnd, hero, "7h");
    const CardPtr played = data->CardArrOrigin.front();
    // The seal and the lost mark give the played card state that a copy could carry over. The copy
    // must keep the red seal, as a separate object, but start with IsLost at 0.
    played->AddWaxSeal(EWaxSealType::Red);
    played->IsLost = 1;
    const int32_t before = deck.GetAllCardCount();
    EXPECT_TRUE(Run("CopySoldier", data)->IsTakeEffect);
    ASSERT_EQ(deck.GetAllCardCount(), before + 1);
    const CardPtr copy = Newest();
    EXPECT_NE(copy, played);
    EXPECT_EQ(copy->CardNum, 7);
    EXPECT_EQ(copy->IsLost, 0);
    EXPECT_EQ(copy->waxSealType, EWaxSealType::Red);
    ASSERT_TRUE(copy->CurWaxSeal);
    EXPECT_NE(copy->CurWaxSeal.get(), played->CurWaxSeal.get());
    EXPECT_EQ(deck.cardValueList[2], copy->CardValue);
    EXPECT_TRUE(Toasted("添加士兵卡7"));

    struct Step {
        const char* what;
        const char* cards;
        int32_t slot;
        int32_t playsMade;
        int32_t roundsPlayed;
        bool copies;
    };
    // Slot 0 has already copied in this round, so the first step is refused and slot 1 still
    // copies. Slot 2 makes no copy at all: one play comes too late, one has two cards, and the
    // single card after that finds the turn spent. Raising the round count to 1 gives slot 0 a new
    // turn. The steps share state, so their order matters.
    for (const Step& s :
         {Step{"the same slot again", "7h", 0, 0, 0, false}, Step{"another slot", "8h", 1, 0, 0, true},
          Step{"a later play", "8h", 2, 1, 0, false}, Step{"two cards use up the slot's turn", "8h 8s", 2, 0, 0, false},
          Step{"then a single card", "8h", 2, 0, 0, false}, Step{"the next round", "9h", 0, 0, 1, true}}) {
        SCOPED_TRACE(s.what);
        run.CurrentPlayCount = s.playsMade;
        run.BattleRoundCount = s.roundsPlayed;
        const int32_t count = deck.GetAllCardCount();
        EXPECT_EQ(play(s.cards, s.slot)->IsTakeEffect, s.copies);
        EXPECT_EQ(deck.GetAllCardCount(), count + (s.copies ? 1 : 0));
    }
    // Keys are the round count plus one, then the slot: round count 0 and slot 2 give "1_2". That
    // key is present although slot 2 never copied a card.
    EXPECT_TRUE(HeroData::Instance().CopySoldier.Contains("1_0"));
    EXPECT_TRUE(HeroData::Instance().CopySoldier.Contains("1_2"));
    EXPECT_TRUE(HeroData::Instance().CopySoldier.Contains("2_0"));
}

TEST_F(DeckEffectsTest, HandTypesLevelUpFromThePlayOrTheFirstFold)
{
    // Lucky takes the chance out of ZhanLingLevelUp, so one play is enough to test it. The last
    // test leaves it unset.
    HeroData::Instance().Lucky = true;
    const int32_t pair = run.GetPlayCardTypeInfo(PlayCardTypeEnum::YiDui).PlayCardLevel;
    RoundDataPtr data = Context(M::PlayCardEnd, Own("ZhanLingLevelUp"), "5s 5h");
    data->CardTypeOrigin = PlayCardTypeEnum::YiDui;
    EXPECT_TRUE(Run("ZhanLingLevelUp", data)->IsTakeEffect);
    EXPECT_EQ(run.GetPlayCardTypeInfo(PlayCardTypeEnum::YiDui).PlayCardLevel, pair + 1);
    EXPECT_TRUE(Toasted("chart 2"));

    // The four folded cards hold three nines, so the level that must rise is the one for SanTiao.
    // It is read again at the end to show that the two refused folds left it alone.
    const int32_t triple = run.GetPlayCardTypeInfo(PlayCardTypeEnum::SanTiao).PlayCardLevel;
    EXPECT_TRUE(Run("FoldLevelUp", Context(M::FoldCard, Own("FoldLevelUp"), "9s 9h 9c 2d"))->IsTakeEffect);
    EXPECT_EQ(run.GetPlayCardTypeInfo(PlayCardTypeEnum::SanTiao).PlayCardLevel, triple + 1);
    // Not at a later fold, nor with nothing folded.
    run.CurrentFoldCount = 1;
    EXPECT_FALSE(Run("FoldLevelUp", Context(M::FoldCard, Own("FoldLevelUp"), "9s 9h 9c"))->IsTakeEffect);
    run.CurrentFoldCount = 0;
    EXPECT_FALSE(Run("FoldLevelUp", Context(M::FoldCard, Own("FoldLevelUp"), ""))->IsTakeEffect);
    EXPECT_EQ(run.GetPlayCardTypeInfo(PlayCardTypeEnum::SanTiao).PlayCardLevel, triple + 1);
}

TEST_F(DeckEffectsTest, ZhanLingLevelUpWithoutLuckLevelsUpAboutHalfTheTime)
{
    int taken = 0;
    // With an even chance, 200 plays that all go the same way are practically impossible, so the
    // loose bounds below do not make the test flaky.
    for (int i = 0; i < 200; ++i) {
        RoundDataPtr data = Context(M::PlayCardEnd, Own("ZhanLingLevelUp"), "5s");
        data->CardTypeOrigin = PlayCardTypeEnum::GaoZhang;
        taken += Run("ZhanLingLevelUp", data)->IsTakeEffect ? 1 : 0;
        // Own adds a hero on each pass; without this the roster would grow to 200 heroes.
        HeroCollect::Instance().heroCardList.clear();
    }
    EXPECT_GT(taken, 0);
    EXPECT_LT(taken, 200);
    // The level starts at 1 and gains one per success, so level minus one must equal the number of
    // plays that took effect.
    EXPECT_EQ(run.GetPlayCardTypeInfo(PlayCardTypeEnum::GaoZhang).PlayCardLevel - 1, taken);
}

}  // namespace
