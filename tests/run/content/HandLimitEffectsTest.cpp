/*
 * Checks how heroes that change the hand, play and fold limits act when they are bought, triggered
 * and sold. The fixture loads one table row per skill, so a skill name leads to a row id, the id
 * to a hero, and the roster runs that hero's purchase and removal effects on the shared
 * BattleManager. Tests take a snapshot of the limits first and compare later snapshots with it, so
 * they do not depend on the starting values. A hero has to be sold through the same pointer that
 * was bought.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "HeroEffectFixture.h"
#include "battle/run/BattleManager.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroData.h"

namespace {

using M = MagicEventEnum;

// Game rows of the hand-limit heroes, bought with their Buy moment (ReduceSoldier with 2 extra cards).
constexpr int32_t kFirstRow = 1001;
// The order matters: a skill's row id is kFirstRow plus its position here, and HandRows and
// GameRowOf both count on that.
const char* const kHandHeroes[] = {"CardCountOne", "CardOutTwo",  "OutFold",      "FoldOne",
                                   "Score300",     "OutFoldZero", "ReduceSoldier"};

std::vector<nlohmann::json> HandRows()
{
    std::vector<nlohmann::json> rows;
    int32_t id = kFirstRow;
    for (const char* skill : kHandHeroes) {
        // All rows share one mask, so the tests can send any of these three moments to any skill.
        const int32_t mask =
            static_cast<int32_t>(M::Buy) | static_cast<int32_t>(M::IntoShop) | static_cast<int32_t>(M::PlayCardEnd);
        nlohmann::json row = HeroEffectTest::GameRow(id++, skill, mask);
        // The row's data column becomes the hero's starting counter, which the tests read back as
        // hero->data after the purchase.
        if (std::string(skill) == "ReduceSoldier") row["data"] = 2;
        if (std::string(skill) == "Score300") row["data"] = 300;
        rows.push_back(row);
    }
    return rows;
}

class HandLimitEffectsTest : public HeroEffectTest {
protected:
    HandLimitEffectsTest() : HeroEffectTest({{"tbhero", HandRows()}}) { HeroCollect::Instance().Init(); }

    // Turns a skill name into its row id, so "OutFold" at index 2 gives 1003. An unknown name
    // records a test failure and returns 0 without stopping the test.
    static int32_t GameRowOf(const std::string& skill)
    {
        for (size_t i = 0; i < std::size(kHandHeroes); ++i)
            if (skill == kHandHeroes[i]) return kFirstRow + static_cast<int32_t>(i);
        ADD_FAILURE() << skill;
        return 0;
    }
    HeroInfoPtr Buy(const std::string& skill)
    {
        auto hero = std::make_shared<HeroInfo>(GameRowOf(skill));
        // Passing true makes the purchase run the Buy moment; without it the limits would stay as
        // they were.
        HeroCollect::Instance().AddHeroListId(hero, true);
        return hero;
    }
    void Leave(const HeroInfoPtr& hero) { HeroCollect::Instance().RemoveHeroListId(hero); }

    struct Limits {
        int32_t hand;
        int32_t plays;
        int32_t folds;
    };
    // Returns the limits by value, so a stored baseline does not move when the run changes later.
    static Limits Now()
    {
        const BattleManager& run = BattleManager::Instance();
        return {run.PlayerCardNumber(), run.CurrentCanPlayCount(), run.CurrentCanFoldCount()};
    }
};

// Each hero bought through the roster changes the limits; its removal takes back exactly that.
TEST_F(HandLimitEffectsTest, BuyingAndLosingEachHeroIsSymmetric)
{
    struct Case {
        const char* skill;
        int32_t hand, plays, folds;
    };
    const Limits camp = Now();
    // The numbers are differences from the baseline: CardOutTwo gives two hand cards and costs one
    // play. OutFoldZero is not listed because it forces folds to 0 instead of shifting them.
    for (const Case& c : {Case{"CardCountOne", 1, 0, 0}, Case{"CardOutTwo", 2, -1, 0}, Case{"OutFold", -1, 0, 3},
                          Case{"FoldOne", 0, 0, 1}, Case{"Score300", -1, 0, 0}, Case{"ReduceSoldier", 2, 0, 0}}) {
        SCOPED_TRACE(c.skill);
        const HeroInfoPtr hero = Buy(c.skill);
        const Limits bought = Now();
        EXPECT_EQ(bought.hand, camp.hand + c.hand);
        EXPECT_EQ(bought.plays, camp.plays + c.plays);
        EXPECT_EQ(bought.folds, camp.folds + c.folds);
        // Selling inside the loop brings the limits back to the baseline before the next case
        // starts.
        Leave(hero);
        const Limits left = Now();
        EXPECT_EQ(left.hand, camp.hand);
        EXPECT_EQ(left.plays, camp.plays);
        EXPECT_EQ(left.folds, camp.folds);
    }
    EXPECT_TRUE(HeroCollect::Instance().heroCardList.empty());
}

TEST_F(HandLimitEffectsTest, TwoHeroesThatBanFoldsSoldOneAtATime)
{
    BattleManager& run = BattleManager::Instance();
    const Limits camp = Now();
    const HeroInfoPtr first = Buy("OutFoldZero");
    const HeroInfoPtr second = Buy("OutFoldZero");
    EXPECT_TRUE(run.foldCountZero);
    EXPECT_EQ(Now().folds, 0);
    // Each OutFoldZero adds 3 hand cards, so two of them add 6.
    EXPECT_EQ(Now().hand, camp.hand + 6);

    // The count is taken before the sale, so the later check sees just the refresh that this sale
    // pushes.
    const int refreshes = Pushes(EventEnum::RefreshFoldCardNum);
    Leave(first);
    // The other still bans folds; the leaving one's 3 hand cards go.
    EXPECT_TRUE(run.foldCountZero);
    EXPECT_EQ(Now().folds, 0);
    EXPECT_EQ(Now().hand, camp.hand + 3);
    EXPECT_EQ(Pushes(EventEnum::RefreshFoldCardNum), refreshes + 1);

    Leave(second);
    EXPECT_FALSE(run.foldCountZero);
    EXPECT_EQ(Now().folds, camp.folds);
    EXPECT_EQ(Now().hand, camp.hand);
}

// Bought with 2, it loses one hand card per shop visit and leaves at the next removal point once
// none is left; its removal then takes back nothing more.
TEST_F(HandLimitEffectsTest, ReduceSoldierWearsOffOnePerShopAndLeavesWhenSpent)
{
    const int32_t camp = Now().hand;
    const HeroInfoPtr hero = Buy("ReduceSoldier");
    EXPECT_EQ(hero->data, 2);
    EXPECT_EQ(Now().hand, camp + 2);
    EXPECT_EQ(Show("ShowReduceSoldier", hero), "2");
    EXPECT_TRUE(log.Contains("---------2"));

    RoundDataPtr shop = Run("ReduceSoldier", Context(M::IntoShop, hero));
    EXPECT_TRUE(shop->IsTakeEffect);
    EXPECT_EQ(hero->data, 1);
    EXPECT_EQ(Now().hand, camp + 1);
    EXPECT_FALSE(Leaving(hero));

    Run("ReduceSoldier", Context(M::IntoShop, hero));
    EXPECT_EQ(hero->data, 0);
    EXPECT_EQ(Now().hand, camp);
    // A spent counter is what marks the hero for leaving; with data at 1 it still stayed.
    EXPECT_TRUE(Leaving(hero));
    // A third visit before it has left takes no card.
    Run("ReduceSoldier", Context(M::IntoShop, hero));
    EXPECT_EQ(Now().hand, camp);

    // Removal takes back what is left in the counter. Here that is 0, while a sale straight after
    // purchase takes back 2.
    Leave(hero);
    EXPECT_EQ(Now().hand, camp);
}

TEST_F(HandLimitEffectsTest, Score300PaysItsCounterInChipsAtEveryPlay)
{
    const HeroInfoPtr hero = Buy("Score300");
    EXPECT_EQ(hero->data, 300);
    // The same moment runs twice to show that paying does not use up the counter: both plays yield
    // 300.
    for (M moment : {M::PlayCardEnd, M::PlayCardEnd}) {
        const RoundDataPtr data = Run("Score300", Context(moment, hero, "5s"));
        EXPECT_TRUE(data->IsTakeEffect);
        EXPECT_EQ(data->CardTypeBaseScoreGain, 300);
    }
    EXPECT_FALSE(Run("Score300", Context(M::IntoShop, hero))->IsTakeEffect);
    // Only the purchase changes the hand: other moments leave it alone.
    const int32_t hand = Now().hand;
    // The skill is picked by name here, so the Score300 hero can stand in as the owner for all
    // five handlers.
    for (const char* skill : {"CardCountOne", "CardOutTwo", "OutFold", "FoldOne", "OutFoldZero"})
        Run(skill, Context(M::PlayCardEnd, hero));
    EXPECT_EQ(Now().hand, hand);
}

}  // namespace
