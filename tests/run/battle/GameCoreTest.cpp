/*
 * Drives the deck code through its singletons and checks what ends up in memory, in the key
 * storage and in the log. A typical test starts a run, which builds or loads the deck in Init,
 * puts a GameControl in place, shuffles, deals, and then compares card ids, the deal position and
 * the stored text. Deck, storage and seed are shared singletons, so tests that loop over cases
 * wipe and rebuild them for each case. Camp and seed must be set before Init, since Init reads
 * them. Reload tests add a flush, a restart and a second Init, to show what survives in storage.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <sstream>

#include <nlohmann/json.hpp>

#include "BattleTables.h"
#include "CardFixtures.h"
#include "battle/cards/WaxSealBase.h"
#include "battle/deck/DeckStorage.h"
#include "battle/fight/GameControl.h"
#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "battle/run/SeedCollect.h"
#include "content/bosses/BossCollect.h"
#include "content/heroes/HeroCollect.h"
#include "content/heroes/HeroData.h"
#include "content/shop/ShopManager.h"
#include "engine/Preferences.h"
#include "engine/scene/SceneObject.h"

namespace {

// Splits the stored form of an id list, so "3,1,2" gives {3, 1, 2}. Text with no pieces gives an
// empty list. A piece that does not start with a number makes std::stoi throw, which fails the
// test, so damaged text must not be passed here.
std::vector<int32_t> Ids(const std::string& text)
{
    std::vector<int32_t> ids;
    std::stringstream in(text);
    std::string piece;
    while (std::getline(in, piece, ',')) ids.push_back(std::stoi(piece));
    return ids;
}

// Gives {1, 2, ..., n}: the ids of a fresh deck of n cards in store order, and for the 52-card
// deck its table ids too.
std::vector<int32_t> OneTo(int32_t n)
{
    std::vector<int32_t> ids(static_cast<size_t>(n));
    std::iota(ids.begin(), ids.end(), 1);
    return ids;
}

class GameCoreTest : public BattleTest {
protected:
    // Fetched anew each time: Restart replaces the singletons.
    static GameCore& Deck() { return GameCore::Instance(); }
    // Tests read and write keys here to see values that may still be queued; engine::Preferences
    // shows them only after Flush.
    static DeckStorage& Storage() { return DeckStorage::Instance(); }

    // A new run of a camp with a seed, at progress count 1.
    void NewRun(int32_t campId, int32_t seed = 123456)
    {
        // Camp and seed go in first because Init builds the deck from the camp and orders it from
        // the seed. On an empty storage the deck is therefore already shuffled when NewRun
        // returns.
        BattleManager::Instance().CampId = campId;
        SeedCollect::Instance().SetSeed(seed);
        Deck().Init();
    }
    // The shuffle as the fight controller asks for it: for a fresh round only.
    static void Shuffle()
    {
        // With no fight in place this asks for Shuffle(false), the form that leaves order and
        // position alone. A test that wants a real shuffle has to call Fight(true) first.
        const GameControl* fight = GameControl::Current();
        Deck().Shuffle(fight && fight->initIsRefreshBattleUI);
    }
    // Replaces the current fight, so a reference from an earlier call must not be used after the
    // next one. The new component starts with its own default flags; tests switch on the boss
    // rules they need on the returned object.
    GameControl& Fight(bool freshRound = true)
    {
        if (GameControl* old = GameControl::Current()) engine::Destroy(&old->Object());
        auto* fight = engine::SceneObject::Create("GameControl")->AddComponent<GameControl>();
        fight->initIsRefreshBattleUI = freshRound;
        return *fight;
    }
    // A new process on an empty storage.
    void Fresh(const std::string& cards = BattleTables::StandardCards())
    {
        // The wipe comes before Restart so that the new singletons find no stored deck and the
        // next Init builds one from the camp.
        engine::Preferences::DeleteAll();
        Restart(cards);
    }
    // Writes the queued keys and reloads the deck from storage, as a restarted app does.
    void Reload()
    {
        // Restart replaces BattleManager and SeedCollect, so camp and seed are copied out
        // beforehand and put back before Init. Other run state, such as JumpRoundCount, is not
        // carried over. Flush has to precede Restart, or keys still queued would not be there to
        // load.
        const int32_t campId = BattleManager::Instance().CampId;
        const int32_t seed = SeedCollect::Instance().Seed();
        Storage().Flush();
        Restart();
        BattleManager::Instance().CampId = campId;
        SeedCollect::Instance().SetSeed(seed);
        Deck().Init();
    }
    // Deals in eights until a deal comes up short, which marks the end of the draw order. With 50
    // cards that is six full deals and a last one of 2; with exactly 48, a seventh, empty deal
    // ends the loop.
    std::vector<int32_t> DealAll()
    {
        std::vector<int32_t> ids;
        while (true) {
            const std::vector<int32_t> some = Deck().Dealt(8, {});
            ids.insert(ids.end(), some.begin(), some.end());
            if (some.size() < 8) return ids;
        }
    }
};

// The expected values fit seed * 1000 + site * 100 + round * 10 + refresh, reduced to 32 bits. For
// 123456, 3, 8, 0 that is 123456000 + 800 + 30 = 123456830. For 3000000, 1, 8, 0 the sum
// 3000000810 exceeds INT32_MAX and wraps to -1294966486. These numbers must hold exactly, since
// every seeded draw order depends on them.
TEST(SeedCollect, TheSeedFormulaWrapsInThirtyTwoBits)
{
    // Two rows share the result 7120: round 12 at site 0 and round 2 at site 1 both add 120 to
    // 7000, so different places in a run can have the same seed.
    struct Case {
        int32_t seed, round, site, refresh, expected;
    };
    SeedCollect seeds;
    for (const Case& c : {Case{123456, 3, 8, 0, 123456830}, Case{3000000, 1, 8, 0, -1294966486},
                          Case{-5, 2, 1, 3, -4877}, Case{7, 12, 0, 0, 7120}, Case{7, 2, 1, 0, 7120},
                          Case{INT32_MIN, 0, 0, 0, 0}, Case{INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, 2147482537}}) {
        seeds.SetSeed(c.seed);
        EXPECT_EQ(seeds.getRandomSeed(c.round, c.site, c.refresh), c.expected) << c.seed << " " << c.round;
    }
}

// Checks each camp's deck by table id while card ids simply count up from 1. In camp 2, where
// table ids 1 to 26 come twice, card 27 has TableId 1: CardValue names the card in the deck,
// TableId its row in the card table.
TEST_F(GameCoreTest, StartingDecksByKind)
{
    struct Case {
        int32_t camp;
        std::vector<int32_t> tableIds;
        const char* logLine;
    };
    std::vector<int32_t> twoTroops = OneTo(26);
    twoTroops.insert(twoTroops.end(), twoTroops.begin(), twoTroops.end());
    std::vector<int32_t> lowRanks;
    for (int32_t id = 1; id <= 52; ++id) {
        // The rank is (id - 1) % 13 + 1. Id 23 gives 10 and stays, id 24 gives 11 and is left out,
        // so four suits of ten ranks make 40 cards.
        if ((id - 1) % 13 + 1 <= 10) lowRanks.push_back(id);
    }
    for (const Case& c : {Case{1, OneTo(52), "加载初始牌型"}, Case{2, twoTroops, "加载牌组中有26张黑桃和26张红桃"},
                          Case{3, lowRanks, nullptr}, Case{4, {}, nullptr}}) {
        Fresh();
        NewRun(c.camp);
        std::vector<int32_t> tableIds;
        for (size_t i = 0; i < Deck().allCardDic.size(); ++i) {
            EXPECT_EQ(Deck().allCardDic[i]->CardValue, static_cast<int32_t>(i + 1));
            tableIds.push_back(Deck().allCardDic[i]->TableId);
        }
        EXPECT_EQ(tableIds, c.tableIds) << "camp " << c.camp;
        EXPECT_EQ(Deck().SoldierCardNum(), static_cast<int32_t>(c.tableIds.size()));
        EXPECT_EQ(ShopManager::Instance().SoldierBuyCount, 0) << "no starting card counts as bought";
        if (c.logLine) {
            EXPECT_TRUE(log.Contains(c.logLine));
        }
        EXPECT_EQ(Ids(Storage().GetString("cardPointerArr")).size(), c.tableIds.size());
    }
    // The last case was camp 4, whose deck starts empty; tests that need an exact set of cards
    // start from it.
    EXPECT_EQ(Deck().allCardDic.size(), 0u);
}

TEST_F(GameCoreTest, AnUnknownCampBuildsNoDeck)
{
    NewRun(9);
    EXPECT_TRUE(Deck().allCardDic.empty());
    EXPECT_TRUE(log.Contains("TbCamp has no row 9"));
}

// Pins the draw order for given seeds, so a change to the seed formula, the random generator or
// the way the shuffle swaps cards shows up here. Such a change would also give players a different
// order for the same seed.
TEST_F(GameCoreTest, GoldenSeededShuffles)
{
    struct Case {
        int32_t seed;
        int32_t jumped;
        const char* order;
    };
    for (const Case& c : {Case{123456, 0,
                               "40,44,46,27,7,20,26,41,29,52,34,13,23,8,16,15,51,42,48,31,22,5,33,9,50,14,18,30,37,11,"
                               "24,43,21,38,47,45,4,"
                               "35,10,3,1,19,25,36,2,32,6,39,17,12,49,28"},
                          Case{-987654, 0,
                               "18,39,24,48,31,27,7,3,1,33,23,13,11,9,44,34,12,37,47,8,43,4,42,30,10,29,6,22,17,25,2,"
                               "32,21,45,26,46,19,50,"
                               "14,41,40,5,15,16,28,36,38,35,49,52,20,51"},
                          Case{0, 2,
                               "2,10,24,1,21,4,45,17,40,36,8,51,18,26,39,13,23,41,37,22,32,28,31,27,50,33,12,29,25,49,"
                               "16,44,35,47,46,38,5,"
                               "11,52,7,15,9,30,48,20,43,14,42,6,19,3,34"},
                          Case{3000000, 1,
                               "52,13,20,28,36,10,21,49,9,43,42,38,31,17,1,22,24,23,48,19,40,35,32,46,4,51,5,15,27,16,"
                               "45,30,7,50,37,47,25,"
                               "29,26,41,3,18,6,14,12,8,11,39,34,44,2,33"}}) {
        Fresh();
        // Set between Fresh and NewRun: Restart would replace the manager holding it, and Init
        // already needs it for the shuffle it makes.
        BattleManager::Instance().JumpRoundCount = c.jumped;
        NewRun(1, c.seed);
        EXPECT_EQ(Storage().GetString("cardPointerArr"), c.order) << "seed " << c.seed;
        EXPECT_EQ(Deck().cardValueList, Ids(c.order));
    }
}

TEST_F(GameCoreTest, ARoundShufflesTheOrderItFindsAndAResumedFightKeepsIt)
{
    NewRun(1);
    const std::vector<int32_t> built = Deck().cardValueList;
    // A position other than 0 makes it visible whether Shuffle touched the index: it stays 5 for a
    // resumed fight and goes back to 0 for a fresh round.
    Deck().index = 5;
    Fight(false);
    Shuffle();
    EXPECT_EQ(Deck().cardValueList, built);
    EXPECT_EQ(Deck().index, 5);

    Fight(true);
    Shuffle();
    EXPECT_EQ(Deck().index, 0);
    EXPECT_NE(Deck().cardValueList, built);
    // Sorted, the new order must be 1 to 52 again, so shuffling neither loses nor doubles a card.
    std::vector<int32_t> sorted = Deck().cardValueList;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, OneTo(52));

    const std::vector<int32_t> once = Deck().cardValueList;
    // The shuffle rearranges the order it is given, so the same result needs the same starting
    // order as well as the same seed. Without this line the second shuffle would start from the
    // already shuffled list.
    Deck().cardValueList = built;
    Shuffle();
    EXPECT_EQ(Deck().cardValueList, once) << "the same seed, progress and order give the same draw order";
}

TEST_F(GameCoreTest, ASingleCardOrderStaysAsItIs)
{
    // The single card comes from table row 5 but gets card id 1, and it is the card id that the
    // order and the stored text hold.
    NewRun(4);
    Deck().AddCardInAllCard(Card::Create(5), false);
    Fight(true);
    Shuffle();
    EXPECT_EQ(Deck().cardValueList, std::vector<int32_t>{1});
    EXPECT_EQ(Storage().GetString("cardPointerArr"), "1");
}

// A destroyed card keeps its place in the store and in the draw order, so ids stay equal to store
// positions. Counts of usable cards leave it out: 52 in all, 50 soldiers, 50 left to deal.
TEST_F(GameCoreTest, DestroyedCardsAreShuffledButNeverDealt)
{
    NewRun(1);
    Deck().GetCard(3)->SetIsLost(1);
    Deck().GetCard(40)->SetIsLost(1);
    Fight(true);
    Shuffle();
    EXPECT_EQ(Deck().GetAllCardCount(), 52);
    EXPECT_EQ(Deck().SoldierCardNum(), 50);
    EXPECT_EQ(Deck().CardGroupRemain(), 50);
    const std::vector<int32_t> dealt = DealAll();
    EXPECT_EQ(dealt.size(), 50u);
    EXPECT_EQ(std::count(dealt.begin(), dealt.end(), 3), 0);
    EXPECT_EQ(std::count(dealt.begin(), dealt.end(), 40), 0);
    EXPECT_EQ(Deck().CardGroupRemain(), 0);
}

TEST_F(GameCoreTest, DealingPastTheEndReturnsWhatIsLeft)
{
    NewRun(1);
    GameControl& fight = Fight(true);
    fight.saleHeroReplyCard = true;
    // Leaves positions 47 to 51, of which 48 and 50 are then marked lost. A deal of 8 can give
    // only the cards at 47, 49 and 51, yet the index moves past the skipped ones to 52.
    Deck().index = 47;
    Deck().GetCard(Deck().cardValueList[48])->SetIsLost(1);
    Deck().GetCard(Deck().cardValueList[50])->SetIsLost(1);
    const std::vector<int32_t> expected = {Deck().cardValueList[47], Deck().cardValueList[49],
                                           Deck().cardValueList[51]};

    const std::vector<int32_t> dealt = Deck().Dealt(8, {});
    EXPECT_EQ(dealt, expected);
    EXPECT_EQ(Deck().index, 52);
    EXPECT_EQ(Storage().GetInt("cardindex", -1), 52);
    EXPECT_TRUE(log.Contains("兵营无士兵可出战"));
    EXPECT_TRUE(log.Contains("需要发牌数量：8,实际发牌数量：3"));
    EXPECT_EQ(fight.weakenCardList, expected) << "each dealt card went through the weakening rules";
    for (const int32_t id : dealt) EXPECT_EQ(Deck().GetCard(id)->IsOut, 1);

    // At the end of the order a further deal gives an empty list.
    EXPECT_TRUE(Deck().Dealt(8, {}).empty());
}

TEST_F(GameCoreTest, WeakeningRulesOfTheBoss)
{
    struct Case {
        const char* name;
        bool sale, suit, picked;
        std::vector<int32_t> weakened;  // table ids: 1 As, 2 2s, 11 Js, 14 Ah, 15 2h
    };
    for (const Case& c :
         {Case{"none", false, false, false, {}}, Case{"every card", true, false, false, {1, 2, 11, 14, 15, 6}},
          Case{"the boss's suit, stones spared", false, true, false, {1, 2, 11}},
          Case{"A, J, Q and K, stones spared", false, false, true, {1, 11, 14}},
          Case{"no card twice", true, true, true, {1, 2, 11, 14, 15, 6}}}) {
        Fresh();
        // The empty camp makes the six added cards ids 1 to 6 in the order they are added, and
        // with no shuffle they are dealt in that order too.
        NewRun(4);
        for (const int32_t tableId : {1, 2, 11, 14, 15}) Deck().AddCardInAllCard(Card::Create(tableId), false);
        // Row 12 is the queen of spades, which both the suit rule and the A, J, Q, K rule would
        // match. Its ShiTou status is what keeps it out of those two cases.
        const CardPtr stone = Card::Create(12);
        stone->statusEnum = StrengCardTypeEnum::ShiTou;
        Deck().AddCardInAllCard(stone, false);
        GameControl& fight = Fight(false);
        fight.saleHeroReplyCard = c.sale;
        fight.weakenCardTypeCard = c.suit;
        fight.weakenPickedCard = c.picked;
        BossCollect::Instance().weakenCardColor = "s";
        EXPECT_EQ(Deck().Dealt(8, {}).size(), 6u);
        std::vector<int32_t> weakenedTableIds;
        for (const int32_t id : fight.weakenCardList) weakenedTableIds.push_back(Deck().GetCard(id)->TableId);
        // The rule for every card does not spare the stone, so its table id 12 closes the list.
        // With all three rules on, the ace of spades matches each of them and is still listed
        // once.
        if (c.sale) {
            EXPECT_EQ(weakenedTableIds, (std::vector<int32_t>{1, 2, 11, 14, 15, 12})) << c.name;
        } else {
            EXPECT_EQ(weakenedTableIds, c.weakened) << c.name;
        }
    }
}

TEST_F(GameCoreTest, HidingRulesAfterADeal)
{
    NewRun(1);
    GameControl& fight = Fight(true);
    Shuffle();
    fight.playCardBackHideCard = true;
    // The hiding rule is already on here, so the empty list comes from isPlayCardDealt alone;
    // setting it to true hides the whole next deal.
    fight.isPlayCardDealt = false;
    Deck().Dealt(3, {});
    EXPECT_TRUE(fight.hideCardList.empty()) << "after a fold nothing is hidden";
    fight.isPlayCardDealt = true;
    const std::vector<int32_t> dealt = Deck().Dealt(3, {});
    EXPECT_EQ(fight.hideCardList, dealt);

    fight.playCardBackHideCard = false;
    fight.hideCardList.clear();
    // This rule works by chance, so the test checks only that whatever was hidden belongs to the
    // deal, not how many cards were. The value for the forced card must lie between 0 and 4 for a
    // deal of five.
    fight.probHideCard = true;
    fight.alwaysClickOneCard = true;
    const std::vector<int32_t> more = Deck().Dealt(5, {});
    for (const int32_t id : fight.hideCardList) EXPECT_NE(std::find(more.begin(), more.end(), id), more.end());
    EXPECT_GE(BossCollect::Instance().clickCardValue, 0);
    EXPECT_LT(BossCollect::Instance().clickCardValue, 5);
}

TEST_F(GameCoreTest, AnAddedCardWithChangeIndexIsDealtNext)
{
    NewRun(1);
    Fight(true);
    Shuffle();
    Deck().Dealt(8, {});
    // The new id is the store size plus one, 53. With true the card goes in at the deal position,
    // here 8, and so comes out in the next deal; with false it goes to the end of the order. The
    // stored order has to follow both changes.
    const int32_t id = Deck().AddCardInAllCard(Card::Create(20), true);
    EXPECT_EQ(id, 53);
    EXPECT_EQ(Deck().Dealt(1, {}), std::vector<int32_t>{53});
    const int32_t appended = Deck().AddCardInAllCard(Card::Create(21), false);
    EXPECT_EQ(Deck().cardValueList.back(), appended);
    EXPECT_EQ(Ids(Storage().GetString("cardPointerArr")), Deck().cardValueList);
}

// A card counts as bought when its id is greater than the number of rows in the card table, not
// when it is above a fixed 52. A 40-row table therefore puts the limit at 40, and id 41 is the
// first bought one.
TEST_F(GameCoreTest, BoughtSoldiersAreTheIdsBeyondTheCardTable)
{
    NewRun(1);
    EXPECT_EQ(ShopManager::Instance().SoldierBuyCount, 0);
    Deck().AddCardInAllCard(Card::Create(2), false);
    EXPECT_EQ(ShopManager::Instance().SoldierBuyCount, 1) << "id 53";

    std::string forty = "[";
    for (int id = 1; id <= 40; ++id)
        forty += (id > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(id) +
                 R"(,"color_type":1,"value":1,"price":1})";
    forty += "]";
    Fresh(forty);
    NewRun(1);
    EXPECT_EQ(Deck().allCardDic.size(), 40u);
    EXPECT_EQ(ShopManager::Instance().SoldierBuyCount, 0);
    Deck().AddCardInAllCard(Card::Create(2), false);
    EXPECT_EQ(ShopManager::Instance().SoldierBuyCount, 1) << "id 41 is beyond a 40-row table";
}

TEST_F(GameCoreTest, AddingCountsTheCardAndRunsTheHeroesAddSoldierHooks)
{
    NewRun(4);
    HeroCollect& heroes = HeroCollect::Instance();
    auto hero = std::make_shared<HeroInfo>();
    hero->tableId = 7;
    auto quiet = std::make_shared<HeroInfo>();
    quiet->tableId = 8;
    // The null entry checks that an empty hero slot is passed over. Heroes 7 and 8 differ in their
    // table rows: only one has the AddSoldier bit, so two added cards must give two hook calls,
    // not four.
    heroes.heroCardList = {nullptr, hero, quiet};
    std::vector<CardPtr> seen;
    heroes.heroSkillDic = std::make_unique<HandlerTable<HeroCollect::SkillHandle>>();
    heroes.heroSkillDic->Add("OnSoldier", [&seen](RoundDataPtr data) {
        EXPECT_EQ(data->EvenType, MagicEventEnum::AddSoldier);
        seen.push_back(data->currentCard);
        // Takes effect for the nine but not for the four, which tells a hook that merely ran
        // (twice) from a hero that is shown (once).
        data->IsTakeEffect = data->currentCard->CardNum == 9;
        return data;
    });

    const CardPtr nine = Card::Create(9);
    nine->statusEnum = StrengCardTypeEnum::ShiTou;
    // Taken as a starting value, so that only the refreshes caused by the two added cards are
    // counted.
    const int refreshes = pileRefreshes;
    Deck().AddCardInAllCard(nine, false);
    Deck().AddCardInAllCard(Card::Create(4), false);
    EXPECT_EQ(seen.size(), 2u) << "only the hero whose row has the AddSoldier bit";
    EXPECT_EQ(seen.front(), nine);
    EXPECT_EQ(heroShows, 1) << "shown only when the hero took effect";
    EXPECT_EQ(pileRefreshes, refreshes + 2);
    HeroData& heroData = HeroData::Instance();
    EXPECT_EQ(heroData.ShiTou, 1);
    EXPECT_EQ(heroData.QiangHua, 1);
    EXPECT_EQ(heroData.NineToMoney, 1);
}

// Fixes the exact text under each key, because decks already saved in this form must stay
// readable: ids joined by commas without spaces, and the deal position as an integer.
TEST_F(GameCoreTest, RawKeyTextForms)
{
    NewRun(1);
    Fight(true);
    Shuffle();
    const std::string pointers = Storage().GetString("cardPointerArr");
    EXPECT_EQ(pointers, GameCore::JoinIds(Deck().cardValueList));
    EXPECT_EQ(pointers.find(' '), std::string::npos);
    const std::vector<int32_t> dealt = Deck().Dealt(3, {});
    EXPECT_EQ(Storage().GetInt("cardindex"), 3);

    std::vector<CardPtr> hand;
    for (const int32_t id : dealt) hand.push_back(Deck().GetCard(id));
    Deck().SaveHandCards(hand);
    EXPECT_EQ(Storage().GetString("handCards"),
              std::to_string(dealt[0]) + "," + std::to_string(dealt[1]) + "," + std::to_string(dealt[2]));
    const auto loaded = Deck().LoadHandCards();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, hand);
    Deck().SaveHandCards({});
    EXPECT_EQ(Storage().GetString("handCards", "x"), "");
    // A piece that is no number or has nothing in it makes the whole hand unreadable, and
    // LoadHandCards returns no value. That differs from a well-formed id with no card in the
    // store, which is merely skipped, as "1,99" shows below.
    for (const char* damaged : {"1,a", ","}) {
        Storage().SetString("handCards", damaged);
        EXPECT_FALSE(Deck().LoadHandCards()) << damaged;
    }
    Storage().SetString("handCards", "1,99");
    EXPECT_EQ(Deck().LoadHandCards(), std::vector<CardPtr>{Deck().GetCard(1)})
        << "an id not in the store is passed over";
    Storage().SetString("handCards", "");

    // The checks that follow read engine::Preferences directly, so the queued writes have to be
    // flushed first.
    Storage().Flush();
    EXPECT_EQ(engine::Preferences::GetString("cardPointerArr"), pointers);
    EXPECT_EQ(engine::Preferences::GetInt("cardindex"), 3);
    // A round's end: the deal position goes, the draw order stays for the next round's shuffle.
    Deck().ClearData();
    Storage().Flush();
    EXPECT_EQ(engine::Preferences::GetString("cardPointerArr"), pointers);
    EXPECT_FALSE(engine::Preferences::HasKey("cardindex"));
    EXPECT_TRUE(engine::Preferences::HasKey("allCardArr"));
    EXPECT_EQ(GameCore::JoinIds({}), "");
}

TEST_F(GameCoreTest, ReloadingRestoresTheDeckAndItsPosition)
{
    NewRun(1);
    GameControl& fight = Fight(true);
    Shuffle();
    const std::vector<int32_t> order = Deck().cardValueList;
    const std::vector<int32_t> dealt = Deck().Dealt(5, {});
    // Gives the deck three kinds of change to carry: a lost card and a wax seal, which must
    // survive the reload, and the out and scoring marks, which must not.
    Deck().GetCard(dealt[0])->SetIsLost(1);
    Deck().GetCard(dealt[1])->AddWaxSeal(EWaxSealType::Purple);
    fight.weakenCardList.clear();
    GameCore::Instance().CalculateAndIsScoring({Deck().GetCard(dealt[2])}, true);
    const std::string stored = CardArr::ToJson(Deck().allCardDic);

    Reload();
    EXPECT_EQ(Deck().cardValueList, order);
    EXPECT_EQ(Deck().index, 5);
    EXPECT_EQ(Deck().destroyCardNum, 1);
    EXPECT_TRUE(log.Contains("加载销毁的牌"));
    EXPECT_NE(dynamic_cast<WaxSealPurple*>(Deck().GetCard(dealt[1])->CurWaxSeal.get()), nullptr);
    for (const CardPtr& card : Deck().allCardDic) {
        EXPECT_EQ(card->IsOut, 0);
        EXPECT_FALSE(card->IsScoring);
    }
    Deck().Save();
    const std::string resaved = Storage().GetString("allCardArr");
    std::string error;
    // Parses the text taken before the reload and clears the two marks there by hand. Anything
    // else that saving and loading changed would then show as a difference in the text.
    auto before = CardArr::FromJson(stored, error);
    ASSERT_TRUE(before);
    for (const CardPtr& card : *before) {
        card->IsOut = 0;
        card->IsScoring = false;
    }
    EXPECT_EQ(resaved, CardArr::ToJson(*before)) << "the same cards in the same order, unmarked";
    // Position 5 is the sixth card of the order, the one that would have come next before the
    // restart.
    EXPECT_EQ(Deck().Dealt(1, {}), std::vector<int32_t>{order[5]});
}

// A deck stored without its draw order (as older saves left it between two rounds) still loads.
TEST_F(GameCoreTest, LoadingWithoutADrawOrderUsesTheStoreOrder)
{
    NewRun(1);
    Fight(true);
    Shuffle();
    Deck().Dealt(4, {});
    Deck().ClearData();
    Storage().DeleteKey("cardPointerArr");
    Reload();
    EXPECT_EQ(Deck().cardValueList, OneTo(52));
    EXPECT_EQ(Deck().index, 0);

    // A stored position is taken up on the next load while the order remains 1 to 52.
    Storage().SetInt("cardindex", 7);
    Reload();
    EXPECT_EQ(Deck().cardValueList, OneTo(52));
    EXPECT_EQ(Deck().index, 7);
}

TEST_F(GameCoreTest, DamagedStoredTextIsReportedAndTreatedAsNoStoredDeck)
{
    struct Case {
        const char* name;
        const char* key;
        const char* text;
    };
    for (const Case& c : {Case{"a pointer piece that is not a number", "cardPointerArr", "1,2,x"},
                          Case{"an empty pointer piece", "cardPointerArr", "1,,2"},
                          Case{"a deck that is not JSON", "allCardArr", "{\"data\":["},
                          Case{"a card member of the wrong kind", "allCardArr", R"({"data":[{"CardNum":"7"}]})"}}) {
        Fresh();
        NewRun(1);
        // The lost card marks the stored deck: if that deck were loaded, destroyCardNum would be
        // 1. The 0 expected below proves that a new deck was built. In the same way the two dealt
        // cards make an index of 0 mean a reset.
        Deck().GetCard(1)->SetIsLost(1);
        Fight(true);
        Shuffle();
        Deck().Dealt(2, {});
        // A hand names cards of the stored deck, so it has to go when that deck is given up.
        Storage().SetString("handCards", "1,2");
        Storage().SetString(c.key, c.text);
        Reload();
        EXPECT_TRUE(log.Contains("The stored deck is damaged")) << c.name;
        EXPECT_EQ(Deck().allCardDic.size(), 52u) << c.name;
        EXPECT_EQ(Deck().destroyCardNum, 0) << c.name << ": a new deck, not the stored one";
        EXPECT_EQ(Deck().index, 0) << c.name;
        EXPECT_EQ(Storage().GetString("handCards", "x"), "") << c.name;
        EXPECT_EQ(Ids(Storage().GetString("cardPointerArr")).size(), 52u) << c.name;
        const auto hand = Deck().LoadHandCards();
        ASSERT_TRUE(hand) << c.name;
        EXPECT_TRUE(hand->empty());
    }
}

// A draw order written before the cards it names (a kill between two writes) must not cost the deck:
// ids the store does not hold are passed over as dealing does, and no stored card is lost or doubled.
TEST_F(GameCoreTest, StoredIdsTheStoreDoesNotHoldArePassedOverAndTheDeckIsKept)
{
    struct Case {
        const char* name;
        std::string pointers;
        std::vector<int32_t> order;
    };
    std::vector<int32_t> rest;
    for (int32_t id = 5; id <= 52; ++id) rest.push_back(id);
    // Builds an expected order as head, then 5 to 52, then tail. The tail is for cards that the
    // stored order left out: loading adds them at the end, as with card 4 in the third case.
    const auto with = [&rest](std::vector<int32_t> head, std::vector<int32_t> tail) {
        head.insert(head.end(), rest.begin(), rest.end());
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    // Starts with a comma so that it can be appended straight to the leading ids, as in "2,1,3" +
    // ",5,6,...".
    std::string allButFour;
    for (int32_t id : rest) allButFour += "," + std::to_string(id);
    // Id 99 stays in the loaded order, making it 53 entries long, and is skipped only when
    // dealing. A repeated id keeps its first place and loses the second, since otherwise one card
    // could be dealt twice.
    for (const Case& c : {Case{"an id the store does not hold", "2,99,1,3,4" + allButFour, with({2, 99, 1, 3, 4}, {})},
                          Case{"an id twice", "2,2,1,3,4" + allButFour, with({2, 1, 3, 4}, {})},
                          Case{"an id missing", "2,1,3" + allButFour, with({2, 1, 3}, {4})}}) {
        Fresh();
        NewRun(1);
        Deck().GetCard(1)->SetIsLost(1);
        Fight(true);
        Shuffle();
        Deck().Dealt(2, {});
        Storage().SetString("handCards", "3,60");
        Storage().SetString("cardPointerArr", c.pointers);
        Reload();
        EXPECT_FALSE(log.Contains("The stored deck is damaged")) << c.name;
        EXPECT_EQ(Deck().destroyCardNum, 1) << c.name << ": the stored deck, with its destroyed card";
        EXPECT_EQ(Deck().index, 2) << c.name;
        EXPECT_EQ(Deck().cardValueList, c.order) << c.name;
        EXPECT_EQ(Deck().LoadHandCards(), std::vector<CardPtr>{Deck().GetCard(3)}) << c.name;
    }
    Fresh();
    NewRun(1);
    // No Save follows, so SetIsLost itself must get the change into storage for the count of 1
    // after the reload.
    Deck().GetCard(1)->SetIsLost(1);
    Storage().SetString("handCards", "3;4");
    Reload();
    EXPECT_EQ(Deck().destroyCardNum, 1) << "a hand that cannot be read costs the hand, not the deck";
    EXPECT_EQ(Storage().GetString("handCards", "x"), "");

    Fresh();
    NewRun(1);
    Fight(true);
    Storage().SetString("cardPointerArr", "99,2");
    Reload();
    // The fight must not be a fresh round and Shuffle is not called, so 99 stays at the front. The
    // one-card deal has to step over it and still give a card, 2.
    Fight(false);
    const auto dealt = Deck().Dealt(1, {});
    EXPECT_EQ(dealt, std::vector<int32_t>{2}) << "dealing passes over the id the store does not hold";
}

// A card's CardValue must match its place in the store, counted from 1, because cards are looked
// up by id. Here the JSON is well formed and its members have the right kinds, so only a check of
// the ids against the places can notice the swap.
TEST_F(GameCoreTest, ACardStoredUnderAnotherIdIsADamagedDeck)
{
    NewRun(1);
    Deck().GetCard(1)->SetIsLost(1);
    auto deck = nlohmann::json::parse(Storage().GetString("allCardArr"));
    deck["data"][0]["CardValue"] = 2;
    deck["data"][1]["CardValue"] = 1;
    Storage().SetString("allCardArr", deck.dump());
    Reload();
    EXPECT_TRUE(log.Contains("card 1 is stored under id 2"));
    EXPECT_EQ(Deck().destroyCardNum, 0) << "a new deck, not the stored one";
    for (int32_t id = 1; id <= 52; ++id) EXPECT_EQ(Deck().GetCard(id)->CardValue, id);
}

TEST_F(GameCoreTest, GetCardOfAnUnknownIdIsNone)
{
    NewRun(1);
    EXPECT_FALSE(Deck().GetCard(0));
    EXPECT_FALSE(Deck().GetCard(53));
    EXPECT_TRUE(log.Contains("GameCore.GetCard: no card 53"));
    // Setting an unknown card must do nothing rather than crash. For a known card the given type
    // goes to both IsOut and playOutType, and ClearCardTempData puts IsOut back to 0.
    Deck().SetCardPlayOut(53, 1);
    Deck().SetCardPlayOut(4, 2);
    EXPECT_EQ(Deck().GetCard(4)->IsOut, 2);
    EXPECT_EQ(Deck().GetCard(4)->playOutType, 2);
    Deck().ClearCardTempData();
    EXPECT_EQ(Deck().GetCard(4)->IsOut, 0);
}

// The three fours come in as h, d, s and must leave in that order, so equal numbers are never
// rearranged by suit. The ace counts as 1 and goes before the two, not after the king.
TEST_F(GameCoreTest, SortByNumIsStableWithTheAceFirst)
{
    std::vector<CardPtr> cards = MakeHand("Ks 4h 4d As 2c 4s");
    GameCore::SortByNum(cards);
    EXPECT_EQ(Words(cards), "As 2c 4h 4d 4s Ks");
}

}  // namespace
