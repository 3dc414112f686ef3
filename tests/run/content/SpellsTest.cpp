/*
 * Casts spells through FaShuCollect and checks what they do to the cards on the table, the hero
 * roster, the bag and the gold. A test lays out cards or heroes, casts by skill name, then
 * compares the returned number, the changed objects and the recorded events. Card spells announce
 * themselves through InvertSoldierRefreshShow, weapon spells for heroes through
 * InvertHeroRefreshShow, and the pack spells through OnRandomDestroySolider, whose payload
 * Destroyed reads back. The collections and the run are singletons, so a loop over several cases
 * has to put back the state its checks depend on before the next cast.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ItemEffectFixture.h"
#include "battle/cards/WaxSealBase.h"
#include "battle/hands/GameCore.h"
#include "battle/run/BattleManager.h"
#include "battle/run/SeedCollect.h"
#include "content/families/TableCardEvents.h"
#include "content/families/TableCards.h"
#include "content/heroes/HeroCollect.h"
#include "content/spells/FaShuCollect.h"
#include "content/spells/PackSpells.h"
#include "core/helpers/EngineUtils.h"
#include "net/GameConfiguredMgr.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

using namespace ItemRows;

// The members are references to singletons, not copies: gold, roster and draw counters carry over
// from one cast to the next within a test unless the test resets them.
class SpellsTest : public ItemEffectTest {
public:
    // Hands back Execute's number: kRefused when the spell can't be cast, otherwise a figure that
    // depends on the spell, such as 500 for the seals, 1200 for the pack spells and 0 for
    // YinMiShengWu. So 0 is not a refusal.
    int32_t Cast(const std::string& skill) { return spells.Execute(SpellId(skill)); }
    // What the last destroying spell told the pack plane.
    PackCardsDestroyed Destroyed() const
    {
        // A missing event and a null payload both give an empty result, so callers must check the
        // size before they index into destroyed.
        const auto seen = Seen(EventEnum::OnRandomDestroySolider);
        if (seen.empty()) return {};
        const PackCardsDestroyed* payload = PayloadOf<EventEnum::OnRandomDestroySolider>(seen.back());
        return payload ? *payload : PackCardsDestroyed{};
    }
    // The cards the last OnAddSoldiers shows.
    std::vector<CardPtr> AddedCards() const
    {
        const auto seen = Seen(EventEnum::OnAddSoldiers);
        // The cards are returned by value because seen, which the payload was read from, ends with
        // this method.
        const SoldiersAdded* payload = seen.empty() ? nullptr : PayloadOf<EventEnum::OnAddSoldiers>(seen.back());
        return payload ? payload->cards : std::vector<CardPtr>{};
    }
    // Writes a card with TableId 5 and enhancement 2 as "5e2 ". CardValue is left out, so two
    // draws of like cards in the same order compare equal even though the card objects are new.
    static std::string Words(const std::vector<CardPtr>& cards)
    {
        std::string text;
        for (const CardPtr& card : cards)
            text += std::to_string(card->TableId) + "e" + std::to_string(static_cast<int>(card->statusEnum)) + " ";
        return text;
    }

    FaShuCollect& spells = FaShuCollect::Instance();
    BattleManager& run = BattleManager::Instance();
    HeroCollect& heroes = HeroCollect::Instance();
};

TEST_F(SpellsTest, RefusalsAnswerMinusOneShowTheirMessageAndChangeNothing)
{
    // setUp receives the fixture as a parameter, so one lambda can serve several rows without
    // capturing anything.
    struct Case {
        const char* skill;
        std::function<void(SpellsTest&)> setUp;
        const char* message;
    };
    // The numbers are positions in the word list: {0, 1} selects 5s and 9h and leaves Kd
    // unselected.
    auto twoSelected = [](SpellsTest& t) { t.Table("5s 9h Kd", {0, 1}); };
    auto noneSelected = [](SpellsTest& t) { t.Table("5s 9h Kd"); };
    // The ids run ThreeStarA plus 0, 1, 2, 0, 1, which fills the roster with five heroes;
    // duplicates count towards the limit.
    auto fullRoster = [](SpellsTest& t) {
        for (int i = 0; i < 5; ++i) t.Hero(ThreeStarA + i % 3);
    };
    // Both heroes hold a weapon, so a spell that looks for a weaponless one finds none, and must
    // say so with a different message from the one for an empty roster.
    auto armed = [](SpellsTest& t) {
        t.Hero(ThreeStarA, 1);
        t.Hero(ThreeStarB, 2, true);
    };
    // The single-card spells are refused both with no card and with two. The last four rows are
    // refused because isPackPlane is false.
    const std::vector<Case> cases = {
        {"AddGoldWaxSeal", twoSelected, "请选择一张牌"},
        {"AddRedWaxSeal", noneSelected, "请选择一张牌"},
        {"AddBlueWaxSeal", twoSelected, "请选择一张牌"},
        {"AddPurpleWaxSeal", twoSelected, "请选择一张牌"},
        {"GuangHuan", twoSelected, "请选择一张牌"},
        {"YinMiShengWu", noneSelected, "请选择一张牌"},
        {"YouLing", fullRoster, "英雄数量达到上限!"},
        {"XinLing", fullRoster, "英雄数量达到上限!"},
        {"LingZhi", [](SpellsTest&) {}, "没有英雄！"},
        {"LingZhi", armed, "英雄都有武器，不能使用！"},
        {"ShengMingShiZiZhang", [](SpellsTest&) {}, "没有英雄！"},
        {"YaoFa", [](SpellsTest&) {}, "没有英雄！"},
        {"YaoFa", armed, "英雄都有武器！"},
        {"ShiMo", noneSelected, FaShuCollect::kNeedsPackMessage},
        {"YanJun", noneSelected, FaShuCollect::kNeedsPackMessage},
        {"ZhouYu", noneSelected, FaShuCollect::kNeedsPackMessage},
        {"HuoJi", noneSelected, FaShuCollect::kNeedsPackMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.skill) + ": " + c.message);
        // Heroes left by the row before would change the outcome: after an armed row,
        // ShengMingShiZiZhang would no longer meet an empty roster.
        heroes.heroCardList.clear();
        run.isPackPlane = false;
        ClearToasts();
        c.setUp(*this);
        // Taken after setUp, so that only changes made by the cast itself can break the
        // comparison.
        const State before = Snapshot();
        EXPECT_EQ(Cast(c.skill), FaShuCollect::kRefused);
        EXPECT_TRUE(ToastShown(c.message));
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(SpellsTest, ARefusedSpellGoesBackIntoTheBagAndARefusedPurchaseKeepsTheGold)
{
    // Two selected cards make the gold seal refuse, since it wants exactly one.
    Table("5s 9h", {0, 1});
    const auto seal = std::make_shared<ShopItem>(SpellId("AddGoldWaxSeal"), EItemType::FaShu);
    run.LtBag = {seal};
    // The refused item must be back as the same shared object, not a new one of equal id, and no
    // removal event may have gone out.
    EXPECT_FALSE(run.UsetItem(seal, false));
    ASSERT_EQ(run.LtBag.size(), 1u);
    EXPECT_EQ(run.LtBag[0], seal);
    EXPECT_TRUE(Seen(EventEnum::OnRemoveItemFromBag).empty());

    // With one card left in the selection the same item can now be cast, so the bag empties and
    // exactly one removal event is sent.
    Fight().selectedCardList.pop_back();
    EXPECT_TRUE(run.UsetItem(seal, false));
    EXPECT_TRUE(run.LtBag.empty());
    EXPECT_EQ(Seen(EventEnum::OnRemoveItemFromBag).size(), 1u);
}

TEST_F(SpellsTest, SealSpellsSealTheOneSelectedCardAndRefreshIt)
{
    for (const auto& [skill, seal] :
         std::vector<std::pair<std::string, EWaxSealType>>{{"AddGoldWaxSeal", EWaxSealType::Gold},
                                                           {"AddRedWaxSeal", EWaxSealType::Red},
                                                           {"AddBlueWaxSeal", EWaxSealType::Blue},
                                                           {"AddPurpleWaxSeal", EWaxSealType::Purple}}) {
        SCOPED_TRACE(skill);
        // The check for exactly one refresh event holds only if the events of the seal before are
        // gone.
        itemEvents.clear();
        // Only position 1 is selected, so 9h must take the seal and 5s must stay without one.
        const auto cards = Table("5s 9h", {1});
        EXPECT_EQ(Cast(skill), 500);
        // A seal is held twice on a card, as the stored colour and as the object that acts; the
        // two must agree.
        EXPECT_EQ(cards[1]->waxSealType, seal);
        ASSERT_TRUE(cards[1]->CurWaxSeal);
        EXPECT_EQ(cards[1]->CurWaxSeal->CurWaxSealType(), seal);
        EXPECT_EQ(cards[0]->waxSealType, EWaxSealType::None);
        const auto refreshed = Seen(EventEnum::InvertSoldierRefreshShow);
        ASSERT_EQ(refreshed.size(), 1u);
        EXPECT_EQ(refreshed[0].Get<std::vector<int32_t>>(0), std::vector<int32_t>{cards[1]->CardValue});
    }
}

TEST_F(SpellsTest, GuangHuanArmsTheSelectedCardWithAWeaponOfTheTable)
{
    // The weapon is drawn at random, so one cast would say little about the range; twenty make an
    // id outside 1 to 3 likely to show.
    for (int i = 0; i < 20; ++i) {
        const auto cards = Table("7c", {0});
        EXPECT_EQ(Cast("GuangHuan"), 500);
        EXPECT_GE(cards[0]->Weapon, 1);
        EXPECT_LE(cards[0]->Weapon, 3) << "the soldier-weapon table has three rows";
    }
}

TEST_F(SpellsTest, FuWenAndZhanBuChangeEveryCardOnTheTableNotOnlyTheSelected)
{
    const int32_t handSize = run.PlayerCardNumber();
    // Only 5s is selected, yet all four cards must change and all four must be in the refresh
    // event.
    auto cards = Table("5s 9h Kd 2c", {0});
    EXPECT_EQ(Cast("FuWen"), 500);
    // A set keeps one entry per distinct suit, so size 1 means that all the cards share a suit.
    std::set<std::string> suits;
    for (const CardPtr& card : cards) suits.insert(card->CardColor);
    ASSERT_EQ(suits.size(), 1u);
    EXPECT_TRUE(std::set<std::string>({"s", "h", "c", "d"}).count(*suits.begin()));
    auto refreshed = Seen(EventEnum::InvertSoldierRefreshShow);
    ASSERT_EQ(refreshed.size(), 1u);
    EXPECT_EQ(refreshed[0].Get<std::vector<int32_t>>(0).size(), 4u);
    EXPECT_EQ(run.PlayerCardNumber(), handSize) << "FuWen leaves the hand size";

    // This cast works on the same four cards, and unlike FuWen it costs one place of hand size.
    EXPECT_EQ(Cast("ZhanBu"), 500);
    const int32_t rank = cards[0]->CardNum;
    EXPECT_GE(rank, 1);
    EXPECT_LE(rank, 13);
    for (const CardPtr& card : cards) {
        EXPECT_EQ(card->CardNum, rank);
        // The chips follow the new rank: 7 scores 7 and 10 scores 10, while the ace and 11 to 13
        // score 11.
        EXPECT_EQ(card->score, rank == 1 || rank > 10 ? 11 : rank);
    }
    EXPECT_EQ(run.PlayerCardNumber(), handSize - 1);
}

TEST_F(SpellsTest, CardMakingSpellsDestroyAShownCardOfThePackAndAddTheirCards)
{
    struct Case {
        const char* skill;
        size_t destroyed;
        size_t added;
        std::function<bool(int32_t rank)> rankAllowed;
        StrengCardTypeEnum neverGiven;
    };
    // ShiMo gives three cards that are aces or 11 to 13, YanJun two aces, and ZhouYu four cards of
    // rank 10 or lower.
    const std::vector<Case> cases = {
        {"ShiMo", 1, 3, [](int32_t r) { return r == 1 || r >= 11; }, StrengCardTypeEnum::HuangJin},
        {"YanJun", 1, 2, [](int32_t r) { return r == 1; }, StrengCardTypeEnum::HuangJin},
        {"ZhouYu", 1, 4, [](int32_t r) { return r <= 10; }, StrengCardTypeEnum::ShiTou},
    };
    // These spells are refused unless the pack plane is open.
    run.isPackPlane = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        // Collected over all twelve casts of a spell, which makes 24 cards for YanJun and 48 for
        // ZhouYu. That gives the excluded enhancement many chances to turn up, and the check for
        // more than two kinds enough cards to draw from.
        std::set<StrengCardTypeEnum> given;
        for (int cast = 0; cast < 12; ++cast) {
            itemEvents.clear();
            const auto shown = Table("5s 9h Kd");
            // Read after the table is laid, so that laying it doesn't count as growth.
            const size_t deckBefore = GameCore::Instance().allCardDic.size();
            EXPECT_EQ(Cast(c.skill), 1200);
            const PackCardsDestroyed destroyed = Destroyed();
            ASSERT_EQ(destroyed.destroyed.size(), c.destroyed);
            const CardPtr victim = GameCore::Instance().GetCard(destroyed.destroyed[0]);
            ASSERT_TRUE(victim);
            EXPECT_TRUE(std::find(shown.begin(), shown.end(), victim) != shown.end()) << "a shown card goes";
            EXPECT_EQ(victim->IsLost, 1);
            EXPECT_EQ(Fight().playerCardList.size(), shown.size() - 1) << "and leaves the table";
            const std::vector<CardPtr>& added = destroyed.added;
            ASSERT_EQ(added.size(), c.added);
            // The destroyed card stays in allCardDic and is only marked lost, so ShiMo makes the
            // dictionary grow by 3, not by 2.
            EXPECT_EQ(GameCore::Instance().allCardDic.size(), deckBefore + c.added);
            EXPECT_TRUE(destroyed.message.empty());
            for (const CardPtr& card : added) {
                EXPECT_TRUE(c.rankAllowed(card->CardNum)) << card->CardNum;
                // Each new card must be found under its own CardValue, or later lookups by deck id
                // would miss it.
                EXPECT_EQ(GameCore::Instance().GetCard(card->CardValue), card);
                given.insert(card->statusEnum);
            }
        }
        EXPECT_FALSE(given.count(c.neverGiven)) << "its enhancement index is replaced";
        EXPECT_GT(given.size(), 2u);
    }
}

TEST_F(SpellsTest, HuoJiDestroysFiveShownCardsAndPaysTwentyGold)
{
    run.isPackPlane = true;
    run.CurrentTotalGold = 3;
    const auto shown = Table("5s 9h Kd 2c 7d 8s");
    EXPECT_EQ(Cast("HuoJi"), 1200);
    const PackCardsDestroyed destroyed = Destroyed();
    // The set drops duplicates, so 5 here proves that no card was drawn twice. One of the six
    // shown cards is then left.
    EXPECT_EQ(std::set<int32_t>(destroyed.destroyed.begin(), destroyed.destroyed.end()).size(), 5u);
    EXPECT_EQ(Fight().playerCardList.size(), 1u);
    EXPECT_EQ(Fight().playerCardList[0]->IsLost, 0);
    // 3 gold plus the 20 paid.
    EXPECT_EQ(run.CurrentTotalGold, 23);
    EXPECT_EQ(destroyed.message, "获得20金币!") << "the pack plane shows it once the cards are gone";
    EXPECT_TRUE(destroyed.added.empty());

    // A count of at least the cards still in the deck takes them all.
    Table("5s 9h");
    // One of the two cards is lost, so the draw wants five, finds one and must stop there without
    // touching the lost card.
    Fight().playerCardList[1]->IsLost = 1;
    EXPECT_EQ(Cast("HuoJi"), 1200);
    EXPECT_EQ(Destroyed().destroyed.size(), 1u);
}

TEST_F(SpellsTest, ThePacksDrawsFollowTheSeedAndTheLevelAndSkipLostCards)
{
    const auto shown = Table("5s 9h Kd 2c 7d 8s");
    const auto ids = [](const std::vector<CardPtr>& cards) { return TableCards::DeckIds(cards); };
    const auto first = ids(PackSpells::ChooseDestroyed(3));
    EXPECT_EQ(std::set<int32_t>(first.begin(), first.end()).size(), 3u);
    // ChooseDestroyed only chooses: it marks no card and moves no counter, which is why a second
    // call can give the same answer.
    EXPECT_EQ(ids(PackSpells::ChooseDestroyed(3)), first) << "the same seed and level draw alike";
    run.Level = 2;
    // Another seed may draw the same three cards by chance, so it is enough that one of the four
    // differs.
    std::vector<std::vector<int32_t>> others;
    for (int32_t seed = 1; seed <= 4; ++seed) {
        SeedCollect::Instance().SetSeed(seed);
        others.push_back(ids(PackSpells::ChooseDestroyed(3)));
    }
    EXPECT_TRUE(std::any_of(others.begin(), others.end(), [&](const auto& o) { return o != first; }));
    // Six cards less the lost one leave five, although nine are asked for.
    shown[0]->IsLost = 1;
    EXPECT_EQ(PackSpells::ChooseDestroyed(9).size(), 5u) << "all cards still in the deck";

    // Lost and played cards are treated differently here. Card 0 is lost and still takes the new
    // rank; card 1 is out and is passed over, which makes five changes among six cards.
    shown[1]->IsOut = 1;
    itemEvents.clear();
    PackSpells::ChangeShownRanks();
    const auto seen = Seen(EventEnum::OnChangeSoldiersValue);
    ASSERT_EQ(seen.size(), 1u);
    const ShownRanksChanged* changed = PayloadOf<EventEnum::OnChangeSoldiersValue>(seen[0]);
    ASSERT_TRUE(changed);
    // ChangedRank gives the same rank when asked again after the change.
    EXPECT_EQ(changed->rank, PackSpells::ChangedRank());
    EXPECT_EQ(changed->changed.size(), 5u) << "a played card keeps its rank";
    for (size_t i = 0; i < shown.size(); ++i) {
        if (i == 1) continue;
        EXPECT_EQ(shown[i]->CardNum, changed->rank);
    }
    EXPECT_EQ(shown[1]->CardNum, 9);
}

TEST_F(SpellsTest, YouLingAndXinLingCallAHeroNotOwnedOrSpendTheSpellOnNothing)
{
    struct Case {
        const char* skill;
        std::vector<int32_t> owned;
        std::vector<int32_t> locked;
        std::set<int32_t> expected;  // empty: nothing joins
        bool goldToZero;
    };
    // With FiveStarA owned, only FiveStarB can join. With both owned, or with one six-star hero
    // owned and the other locked, nobody is left and the roster must not grow.
    const std::vector<Case> cases = {
        {"YouLing", {FiveStarA}, {}, {FiveStarB}, true},
        {"YouLing", {FiveStarA, FiveStarB}, {}, {}, true},
        {"XinLing", {}, {SixStarA}, {SixStarB}, false},
        {"XinLing", {SixStarB}, {SixStarA}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill + std::string(" with ") + std::to_string(c.owned.size()) + " owned");
        heroes.heroCardList.clear();
        for (int32_t id : c.owned) Hero(id);
        // Assigned in each row, also when empty, so that a lock from the row before does not
        // linger.
        GameConfiguredMgr::Instance().remain = c.locked;
        run.CurrentTotalGold = 9;
        // A cast that finds no hero still answers 100 and counts as cast; YouLing then takes the
        // gold from 9 to 0 all the same.
        EXPECT_EQ(Cast(c.skill), 100);
        EXPECT_EQ(run.CurrentTotalGold, c.goldToZero ? 0 : 9);
        const auto& roster = heroes.HeroCardList();
        if (c.expected.empty()) {
            EXPECT_EQ(roster.size(), c.owned.size());
        } else {
            ASSERT_EQ(roster.size(), c.owned.size() + 1);
            EXPECT_TRUE(c.expected.count(roster.back()->tableId)) << roster.back()->tableId;
        }
    }
}

TEST_F(SpellsTest, LingZhiArmsAWeaponlessHeroWithWeaponSevenAndShrinksTheHand)
{
    const int32_t handSize = run.PlayerCardNumber();
    // The armed hero comes first in the roster, so the spell has to skip it and not simply take
    // the first.
    const HeroInfoPtr armed = Hero(ThreeStarA, 2);
    const HeroInfoPtr bare = Hero(ThreeStarB);
    EXPECT_EQ(Cast("LingZhi"), 500);
    EXPECT_EQ(bare->weaponId, 7);
    EXPECT_EQ(armed->weaponId, 2);
    EXPECT_EQ(run.PlayerCardNumber(), handSize - 1);
    const auto flipped = Seen(EventEnum::InvertHeroRefreshShow);
    ASSERT_EQ(flipped.size(), 1u);
    EXPECT_EQ(flipped[0].Get<std::vector<HeroInfoPtr>>(0), std::vector<HeroInfoPtr>{bare});
    // The event carries the hero list and no further argument.
    EXPECT_EQ(flipped[0].Size(), 1u);
}

TEST_F(SpellsTest, ShengMingShiZiZhangKeepsForeverHeroesTheDrawnOneAndAddsItsWeaponlessCopy)
{
    // Which hero is drawn is up to chance, so the test repeats, works out the drawn one from the
    // result and derives the expected roster from it.
    for (int attempt = 0; attempt < 6; ++attempt) {
        SCOPED_TRACE(attempt);
        heroes.heroCardList.clear();
        const HeroInfoPtr a = Hero(ThreeStarA, 3);
        const HeroInfoPtr forever = Hero(ThreeStarB, 0, true);
        const HeroInfoPtr c = Hero(ThreeStarC, 1);
        EXPECT_EQ(Cast("ShengMingShiZiZhang"), 200);
        const auto& roster = heroes.HeroCardList();
        ASSERT_FALSE(roster.empty());
        const HeroInfoPtr copy = roster.back();
        // The copy shares its table id with the drawn hero. The three heroes have different ids,
        // so this lookup has one answer.
        const HeroInfoPtr drawn = copy->tableId == ThreeStarA ? a : copy->tableId == ThreeStarC ? c : forever;
        // Drawing a leaves {a, forever, copy}, drawing c leaves {forever, c, copy}, and drawing
        // forever leaves {forever, copy}. The survivors keep their order and the copy goes last.
        const std::vector<HeroInfoPtr> expected =
            drawn == forever ? std::vector<HeroInfoPtr>{forever, copy}
                             : std::vector<HeroInfoPtr>{drawn == a ? a : forever, drawn == a ? forever : c, copy};
        EXPECT_EQ(roster, expected);
        EXPECT_NE(copy, drawn) << "the copy is a new hero";
        EXPECT_EQ(copy->weaponId, 0);
        EXPECT_EQ(drawn->weaponId, drawn == a ? 3 : drawn == c ? 1 : 0) << "the drawn hero keeps its weapon";
    }
}

TEST_F(SpellsTest, YaoFaArmsAWeaponlessHeroAndTheOthersButTheForeverOnesLeave)
{
    const HeroInfoPtr forever = Hero(ThreeStarA, 3, true);
    // The single weaponless hero makes the draw certain, so its id and the event can be checked
    // exactly.
    const HeroInfoPtr bare = Hero(ThreeStarB);
    Hero(ThreeStarC, 1);
    Hero(FiveStarB, 2);
    EXPECT_EQ(Cast("YaoFa"), 500);
    EXPECT_EQ(bare->weaponId, 6) << "the only weaponless hero";
    const auto flipped = Seen(EventEnum::InvertHeroRefreshShow);
    ASSERT_EQ(flipped.size(), 1u);
    ASSERT_EQ(flipped[0].Size(), 1u) << "the event carries the hero only";
    EXPECT_EQ(flipped[0].Get<std::vector<HeroInfoPtr>>(0), std::vector<HeroInfoPtr>{bare});
    // The two armed heroes without the forever mark are gone; the forever one stays though it was
    // not drawn.
    EXPECT_EQ(heroes.HeroCardList(), (std::vector<HeroInfoPtr>{forever, bare}));
}

TEST_F(SpellsTest, YinMiShengWuAddsTwoWorkingCopiesOfTheSelectedCard)
{
    const auto cards = Table("9s 4h", {0});
    // The original is marked lost to show that the copies don't take this mark over: they must
    // start with IsLost 0.
    cards[0]->IsLost = 1;
    // A seal known only by its stored colour (the object is rebuilt from it).
    cards[0]->waxSealType = EWaxSealType::Gold;
    cards[0]->CurWaxSeal.reset();
    const size_t deckBefore = GameCore::Instance().allCardDic.size();
    EXPECT_EQ(Cast("YinMiShengWu"), 0);
    const std::vector<CardPtr> copies = AddedCards();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(GameCore::Instance().allCardDic.size(), deckBefore + 2);
    for (const CardPtr& copy : copies) {
        EXPECT_NE(copy, cards[0]);
        EXPECT_EQ(copy->CardNum, 9);
        EXPECT_EQ(copy->IsLost, 0);
        EXPECT_NE(copy->CardValue, cards[0]->CardValue);
        EXPECT_EQ(copy->waxSealType, EWaxSealType::Gold);
        ASSERT_TRUE(copy->CurWaxSeal);
        EXPECT_EQ(copy->CurWaxSeal->CurWaxSealType(), EWaxSealType::Gold);
    }
    const int32_t gold = run.CurrentTotalGold;
    // Running the seal directly shows that the copy got a seal that acts, not just a colour: 10
    // gold would become 13.
    copies[0]->CurWaxSeal->Execute({});
    EXPECT_EQ(run.CurrentTotalGold, gold + 3) << "the copy's seal pays";
    EXPECT_EQ(cards[0]->IsLost, 1);
}

TEST_F(SpellsTest, TwoCastsInARoundDrawApartAndTheSameSeedAndCastsDrawAlikeAgain)
{
    run.isPackPlane = true;
    // Lays the same three cards before each cast, so that a difference between the two draws can
    // only come from the cast count.
    auto castTwice = [&] {
        std::vector<std::string> draws;
        for (int cast = 0; cast < 2; ++cast) {
            Table("5s 9h Kd");
            Cast("ShiMo");
            draws.push_back(Words(Destroyed().added));
        }
        return draws;
    };
    const std::vector<std::string> first = castTwice();
    EXPECT_NE(first[0], first[1]);
    // Two casts leave this counter at 3, not 2.
    EXPECT_EQ(*run.refreshCount->Find("fs_1_ShiMo"), 3);

    // An empty counter map puts the draws back to their start while the seed stays, so both casts
    // repeat in order.
    run.refreshCount = std::make_shared<OrderedMap<std::string, int32_t>>();
    EXPECT_EQ(castTwice(), first);
}

TEST_F(SpellsTest, UnknownIdsAreRefusedAndUnregisteredNamesCastNothing)
{
    const State before = Snapshot();
    // Id 99 has no row, so it is refused and logged. Id 40 gets past that check but its skill does
    // nothing, and the answer is 0.
    EXPECT_EQ(spells.Execute(99), FaShuCollect::kRefused);
    EXPECT_TRUE(log.Contains("法术Id不对:99"));
    EXPECT_EQ(spells.Execute(40), 0);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(spells.mSkillDic->Count(), 17u);
    // Dispose drops the spell table, after which even a spell that worked before is refused.
    spells.Dispose();
    EXPECT_EQ(spells.Execute(SpellId("FuWen")), FaShuCollect::kRefused) << "no spell table outside a run";
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(SpellsTest, TheOfferShuffleTakesOnlyShownRowsAndFollowsItsSeed)
{
    const auto shuffled = spells.GetRandomList(11);
    EXPECT_EQ(shuffled.size(), 17u);
    for (const auto* row : shuffled) EXPECT_EQ(row->Show, 1);
    // The rows are compared by Id in order, so two shuffles match only if the same seed gives the
    // same sequence.
    std::vector<int32_t> ids, again;
    for (const auto* row : shuffled) ids.push_back(row->Id);
    for (const auto* row : spells.GetRandomList(11)) again.push_back(row->Id);
    EXPECT_EQ(ids, again);
}

}  // namespace
