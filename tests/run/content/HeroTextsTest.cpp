// The authored hero texts against what their effects pay: a card's description, filled with its
// display handler's number, must state the play's gain.
#include <gtest/gtest.h>

#include <string>

#include "AssetTables.h"
#include "config/TableLookup.h"
#include "content/heroes/HeroCollect.h"
#include "core/singleton/SingletonReset.h"

namespace {

class HeroTextsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadAssetTables({"tbhero"});
        HeroCollect::Instance().Init();
    }
    void TearDown() override { ResetSingletonsForTests(); }

    // The description as the card shows it.
    static std::string Shown(int32_t id)
    {
        const Table::HeroCfg* row = Table::Find<Table::TbHero>(id);
        if (!row) return "no row " + std::to_string(id);
        std::string text = row->MagicDes;
        const std::string value = HeroCollect::Instance().HeroShowSkill(std::make_shared<HeroInfo>(id));
        if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
        return text;
    }
};

TEST_F(HeroTextsTest, TheFoldRateHeroStatesTheWholeFactorAPlayMultipliesBy)
{
    // Its data 150 adds 1.5 times the running multiplier: the multiplier ends 2.5 times itself.
    const Table::HeroCfg* row = Table::Find<Table::TbHero>(108);
    ASSERT_TRUE(row);
    ASSERT_EQ(row->Skill, "ReduceFoldRate");
    EXPECT_EQ(row->Data, 150);
    EXPECT_EQ(Shown(108), "出牌时士气×2.5；每更换一张士兵，倍数减少0.01");
}

}  // namespace
