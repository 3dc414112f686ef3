/*
 * Tests the run-wide hero state and how it is saved, along with deep copies of heroes and cards.
 * Init loads the stored record or writes a fresh one, SaveData stores the current values, and
 * Dispose puts the object back to its initial values. The state sits in a singleton, so the reload
 * test goes through Dispose before Init to make sure that the values come from the record.
 */
#include <gtest/gtest.h>

#include "ContentTables.h"
#include "battle/cards/Card.h"
#include "content/heroes/HeroData.h"
#include "content/heroes/HeroInfo.h"
#include "core/helpers/EngineUtils.h"
#include "core/save/PlayerDataConst.h"
#include "core/save/PlayerDataManager.h"
#include "engine/Record.h"

namespace {

class HeroDataTest : public ContentTest {
protected:
    HeroData& data = HeroData::Instance();
};

TEST_F(HeroDataTest, AFreshRecordGivesTheDefaults)
{
    data.Init();
    EXPECT_EQ(data.SellHeroRate, -1);
    EXPECT_EQ(data.LuckRate, -1);
    EXPECT_EQ(data.FoldXMoney, 1);
    EXPECT_TRUE(data.Wei);
    EXPECT_FALSE(data.ShenWei);
    EXPECT_EQ(data.ZhenTuMoney, PlayCardTypeEnum::HuLu);
    EXPECT_TRUE(data.UseZhenTuIds.Empty());
    const auto stored =
        PlayerDataManager::Instance().LoadFromJsonEx<HeroGameSaveData>(PlayerDataConst::HeroGameSaveData);
    ASSERT_TRUE(stored) << "the fresh record is stored at once";
    // Compares the whole text, so renaming, moving or adding a saved field shows up here. Enums
    // are stored as numbers (HuLu is 7) and the sets as strings.
    EXPECT_EQ(engine::ToJson(*stored),
              R"({"JieDuiRate":0,"JinNangUseCount":0,"FoldXMoney":1,"GangTie":0,"SellHeroRate":-1,"LuckRate":-1,)"
              R"("heroGameSaveData":-1,"ShiTou":0,"QiangHua":0,"NineToMoney":0,"PangTong":false,"HeroGold":false,)"
              R"("HeroInterest":false,"NineToMoneyHero":false,"WuRenZhen":false,"TwoAgain":false,"EliteAgain":false,)"
              R"("ShenWei":false,"Wei":true,"Lucky":false,"ChangeElite":false,"ZhenTuGold":false,"ZhenTuMoney":7,)"
              R"("UseZhenTuIds":"","RepeatTypeRate":"","CopySoldier":"","SellHero":""})");
}

TEST_F(HeroDataTest, ARunStateSurvivesASaveAndReloadButTheQueuesStartEmpty)
{
    data.Init();
    data.SellHeroRate = 8;
    data.ShenWei = true;
    data.Wei = false;
    data.ZhenTuMoney = PlayCardTypeEnum::SiTiao;
    data.NineToMoney = 3;
    // Deliberately unsorted: the set keeps insertion order, and the saved text "9,2,5" must keep
    // it too.
    data.UseZhenTuIds = {9, 2, 5};
    data.RepeatTypeRate = {"5_2_YiDui", "5_0_HuLu"};
    data.CopySoldier = {"4_1"};
    data.SellHero = {"3_sell"};
    // Both queues are filled before saving, so finding them empty after the reload proves that
    // they are not part of the record.
    data.HeroRemoveList = {std::make_shared<HeroInfo>()};
    data.HeroAddList = {std::make_shared<HeroInfo>()};
    data.SaveData();
    const auto stored =
        PlayerDataManager::Instance().LoadFromJsonEx<HeroGameSaveData>(PlayerDataConst::HeroGameSaveData);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->UseZhenTuIds, "9,2,5");
    EXPECT_EQ(stored->RepeatTypeRate, "5_2_YiDui,5_0_HuLu");

    // Without this reset, the checks after Init could pass on values still in memory.
    data.Dispose();
    EXPECT_EQ(data.SellHeroRate, -1) << "disposing returns to the initial values";
    EXPECT_TRUE(data.Wei);
    data.Init();
    EXPECT_EQ(data.SellHeroRate, 8);
    EXPECT_TRUE(data.ShenWei);
    EXPECT_FALSE(data.Wei);
    EXPECT_EQ(data.ZhenTuMoney, PlayCardTypeEnum::SiTiao);
    EXPECT_EQ(data.NineToMoney, 3);
    EXPECT_EQ(data.UseZhenTuIds, (OrderedSet<int32_t>{9, 2, 5}));
    EXPECT_EQ(data.RepeatTypeRate, (OrderedSet<std::string>{"5_2_YiDui", "5_0_HuLu"}));
    EXPECT_EQ(data.CopySoldier, (OrderedSet<std::string>{"4_1"}));
    EXPECT_EQ(data.SellHero, (OrderedSet<std::string>{"3_sell"}));
    EXPECT_TRUE(data.HeroRemoveList.empty());
    EXPECT_TRUE(data.HeroAddList.empty());
}

TEST_F(HeroDataTest, AClearedRunIsNotWrittenBackAtDispose)
{
    data.Init();
    data.ShenWei = true;
    // The change above is still unsaved when the records are cleared, so a save during Dispose
    // would create the record again.
    PlayerDataManager::Instance().ClearGameData();
    data.Dispose();
    EXPECT_FALSE(PlayerDataManager::Instance().LoadFromJsonEx<HeroGameSaveData>(PlayerDataConst::HeroGameSaveData));
}

TEST_F(HeroDataTest, DeepCopiesOfCardsAndHeroesAreNewObjects)
{
    // Card::Create(3) needs a card row with that id to build from.
    ContentTables::Load({{"tbcard", {{{"id", 3}, {"color_type", 1}, {"value", 3}, {"price", 3}}}}});
    const HeroInfoPtr hero = std::make_shared<HeroInfo>();
    hero->tableId = 4;
    const HeroInfoPtr heroCopy = EngineUtils::DeepCopy(hero);
    ASSERT_NE(heroCopy, nullptr);
    EXPECT_NE(heroCopy, hero);
    // Changing the copy and then reading the original shows that the two share no state.
    heroCopy->data = 9;
    EXPECT_EQ(hero->data, 0);
    EXPECT_EQ(heroCopy->tableId, 4);

    const CardPtr card = Card::Create(3);
    ASSERT_NE(card, nullptr);
    card->AddWaxSeal(EWaxSealType::Red);
    const CardPtr cardCopy = EngineUtils::DeepCopy(card);
    EXPECT_NE(cardCopy, card);
    // The seal is held by pointer, so copying just the card's fields would leave both cards with
    // one seal.
    EXPECT_NE(cardCopy->CurWaxSeal.get(), card->CurWaxSeal.get());
    cardCopy->CardNum = 12;
    EXPECT_EQ(card->CardNum, 3);
    // Copying a null pointer gives null back, so callers may pass an empty hero.
    EXPECT_EQ(EngineUtils::DeepCopy(HeroInfoPtr()), nullptr);
}

}  // namespace
