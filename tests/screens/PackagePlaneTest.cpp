/*
 * Drives the run screen's pack plane through the UI driver and checks what it offers, how picks
 * and skips end it, and how it survives a save and reload. RefreshPackagePlane opens a pack with
 * offers drawn from the seeded selectors of PackageCollect; tests then pick through the bubble, or
 * push PackGetBtn themselves with a delay and the picked item. The state under test is spread over
 * BattleManager (pack type, id texts, plane flag), the plane itself and GameControl's hand, so one
 * step is often checked in several places. Delays run on the driver's time, so the seconds between
 * a press and its check are part of what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "RunScreenFixture.h"
#include "battle/cards/Card.h"
#include "battle/cards/WaxSealBase.h"
#include "battle/fight/GameControl.h"
#include "battle/hands/GameCore.h"
#include "battle/levels/LevelConfig.h"
#include "battle/run/BattleManager.h"
#include "battle/run/SeedCollect.h"
#include "config/TableLookup.h"
#include "content/heroes/HeroCollect.h"
#include "content/shop/EItemType.h"
#include "content/shop/PackageCollect.h"
#include "content/spells/FaShuCollect.h"
#include "content/strategy/JinNangCollect.h"
#include "content/tributes/GongPinCollect.h"
#include "core/events/EventMgr.h"
#include "core/save/PlayerDataConst.h"
#include "core/save/PlayerDataManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/GridLayoutGroup.h"
#include "screens/run/cards/SoldierCardUI.h"
#include "screens/run/cards/illHeroCard.h"
#include "screens/run/fight/BeginBattleUI.h"
#include "screens/run/pack/PackagePlane.h"
#include "screens/run/popups/SoldierInfoShow.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

// The bubble hangs under a different canvas node than the panel, so its parts are looked up from
// Bubble and not below Plane.
const std::string Panel = "Canvas/1/UIBattlePanel(Clone)";
const std::string Plane = Panel + "/PackagePlane";
const std::string Bubble = "Canvas/4/SoldierInfoShow(Clone)/Bubble";

// Pack ids of the package table. The tests count on the sizes noted here: a hero pack must offer
// three ids and be titled （3选1）, so a change of these table rows has to be followed in the tests.
constexpr int32_t HeroPack = 12;       // 3 heroes, 1 pick
constexpr int32_t TwoHeroPack = 14;    // 4 heroes, 2 picks
constexpr int32_t CardPack = 4;        // 5 strategy cards, 2 picks
constexpr int32_t ChartPack = 22;      // 4 charts, 1 pick
constexpr int32_t FiveChartPack = 23;  // 5 charts, 1 pick
constexpr int32_t SoldierPack = 33;    // 5 soldiers, 1 pick
constexpr int32_t SpellPack = 43;      // 4 spells, 1 pick
constexpr int32_t TwoSpellPack = 44;   // 4 spells, 2 picks
constexpr int32_t SkipPackageHero = 97;

// Starts each test on the shop plane with a fixed seed, a stocked deck, freshly initialised
// collections and the battle panel open. A pack opened without further setup therefore covers the
// shop and returns to it.
class PackagePlaneTest : public RunScreenFixture {
protected:
    void SetUp() override
    {
        RunScreenFixture::SetUp();
        StartLevelOne(2, 30, {3, 0, 0});
        BattleManager& run = BattleManager::Instance();
        // The plane set here is the one a finished pack gives back; tests that need the level or
        // battle plane overwrite it before they open a pack.
        run.battlePlaneType = BattlePlaneType::Shop;
        for (int level = 0; level < LevelConfig::LevelCount; ++level) LevelConfig::bossArr[level] = {1, 2, 3};
        // The fixed seed makes the draws repeatable, so a search over pack indexes finds the same
        // spell on the next run too.
        SeedCollect::Instance().SetSeed(20261231);
        PackageCollect::Instance().Init();
        HeroCollect::Instance().Init();
        // Leaves room for the heroes the tests take, two at the highest count, so that a full hero
        // row does not get in the way of a pick.
        HeroCollect::Instance().HeroCardMaxNum = 5;
        GongPinCollect::Instance().Init();
        FaShuCollect::Instance().Init();
        JinNangCollect::Instance().Init();
        // Strategy and spell packs show cards of the deck as targets, so the deck must be stocked
        // before one opens. Twelve cards are also enough for the ten-card layout case and leave
        // some standing after a spell destroys five.
        for (int32_t tableId : {1, 5, 9, 13, 14, 18, 22, 27, 30, 33, 40, 46})
            GameCore::Instance().AddCardInAllCard(Card::Create(tableId), false);
        // The event stands for one hero effect played; the skip tests read the count to tell one
        // round of effects from two.
        EventMgr::Instance().RegistEvent(EventEnum::HeroCardScoreShow, EventBinding(&heroShows, &Counter::On));
        UIManager::Instance().Show(UIID::UIBattlePanel);
        driver->Seconds(0.3);
    }

    // Looked up anew on each call because a test may close the panel and show it again, which
    // would leave a stored reference pointing at the old plane. It needs the panel in the scene,
    // as the result of Find is dereferenced directly.
    PackagePlane& Pack() const { return *driver->Find(Plane)->GetComponent<PackagePlane>(); }
    GameControl& Fight() const { return *GameControl::Instance(); }

    // Opening is asynchronous: the plane appears 100 ms after the event, so the helper runs 0.4 s
    // before it returns. The index and source are arguments of the draw, so another index gives a
    // test a different set of offers from the same pack id.
    void Open(int32_t packId, int32_t index = 1, ESourceType source = ESourceType::BaiHuo)
    {
        EventMgr::Instance().PushEvent(EventEnum::RefreshPackagePlane, engine::Args::Of(packId, index, source));
        driver->Seconds(0.4);
    }

    // What a selector gives for these arguments, without using up its counter.
    template <class Select>
    std::vector<int32_t> Peek(Select select)
    {
        auto& counters = *BattleManager::Instance().refreshCount;
        // The counters are copied by value and written back through the reference. If the peek
        // left them advanced, the pack opened next would draw with another count and its offers
        // would no longer match the peeked ids.
        const auto kept = counters;
        std::vector<int32_t> ids = select(PackageCollect::Instance());
        counters = kept;
        return ids;
    }

    // Lists the active children in child order, and an empty list if the container is missing. It
    // looks at the child's own flag, not at its parents, so tiles of a hidden plane can still be
    // listed; checks that nothing is on view therefore also ask whether the plane is active.
    std::vector<engine::SceneObject*> Shown(const std::string& container) const
    {
        std::vector<engine::SceneObject*> shown;
        engine::SceneObject* row = driver->Find(Plane + "/" + container);
        for (int i = 0; row && i < row->ChildCount(); ++i)
            if (row->GetChild(i)->ActiveSelf()) shown.push_back(row->GetChild(i));
        return shown;
    }
    std::vector<int32_t> ShownHeroes() const
    {
        std::vector<int32_t> ids;
        for (engine::SceneObject* tile : Shown("HeroCards")) ids.push_back(tile->GetComponent<illHeroCard>()->heroID);
        return ids;
    }
    // The id is read back from the tile's object name, so this works only while the function tiles
    // are named by their plain number; std::stoi throws on a name that does not start with one.
    std::vector<int32_t> ShownTiles() const
    {
        std::vector<int32_t> ids;
        for (engine::SceneObject* tile : Shown("FunctionCards")) ids.push_back(std::stoi(tile->Name()));
        return ids;
    }
    // Returns the shared card pointers themselves, which lets tests tell the deck's own card from
    // an equal copy.
    std::vector<CardPtr> ShownCards() const
    {
        std::vector<CardPtr> cards;
        for (engine::SceneObject* widget : Shown("SoldierCards"))
            cards.push_back(widget->GetComponent<SoldierCardUI>()->GetCard());
        return cards;
    }
    std::string Title() const { return driver->TextOf(Plane + "/Title/Text"); }

    // Stores the run and reads it back as a resumed run does, then lets the screen reopen on it.
    void SaveAndResume()
    {
        PlayerDataManager& gateway = PlayerDataManager::Instance();
        gateway.SaveByJsonEx(PlayerDataConst::GameSaveData, BattleManager::Instance().ToSaveData());
        BattleManager& run = BattleManager::Instance();
        // These texts are spoilt on purpose: if loading failed to replace them, the resumed pack
        // would be built from "stale" and not from the saved ids.
        run.heroListStr = run.fashuListStr = run.soldierCardListStr = "stale";
        run.LoadGameData();
        // Emptied so that cards found on the plane afterwards come from the restored pack and not
        // from the hand left over in memory.
        Fight().playerCardList.clear();
        EventMgr::Instance().PushEvent(EventEnum::ResetGame);
        driver->Seconds(0.4);
    }

    // A failed ASSERT in a helper leaves just the helper; the test goes on and reports its own
    // later failures as well. The two frames let the press take effect but are too short to use up
    // a pick's delay.
    void PressInBubble(const std::string& part)
    {
        ASSERT_TRUE(driver->Press(Bubble + "/" + part)) << part;
        driver->Frames(2);
    }

    // Counts how often an event arrives. The binding is made from the counter's address, so tests
    // with a local Counter remove the binding before the counter goes out of scope.
    struct Counter {
        int count = 0;
        void On(const engine::Args&) { ++count; }
    };
    Counter heroShows;
};

// Gives the name the title starts with. An unknown id gives an empty name, so the title comparison
// fails instead of the test crashing.
std::string Row(int32_t packId)
{
    const Table::PackageCfg* row = Table::Find<Table::TbPackage>(packId);
    return row ? row->Name : "";
}

// The expected ids come from the same selectors the pack uses, called with the count, round, site
// and index it should pass. The test thus pins the arguments and the display, not particular table
// ids, and stays valid when the tables change.
TEST_F(PackagePlaneTest, EachKindOpensWithItsSeededOffersAndTitle)
{
    BattleManager& run = BattleManager::Instance();
    const int32_t round = run.LevelSum();
    const int32_t site = static_cast<int32_t>(ESourceType::BaiHuo);
    struct Case {
        int32_t packId;
        PackageTypeEnum kind;
        const char* title;
    };
    const std::vector<Case> cases = {
        {HeroPack, PackageTypeEnum::Hero, "（3选1）"},    {CardPack, PackageTypeEnum::JinNang, "（5选2）"},
        {ChartPack, PackageTypeEnum::ZhenTu, "（4选1）"}, {SoldierPack, PackageTypeEnum::Soldier, "（5选1）"},
        {SpellPack, PackageTypeEnum::FaShu, "（4选1）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packId);
        // Must be drawn before Open, while the counters still stand where the pack will find them.
        std::vector<int32_t> expected;
        switch (c.kind) {
            case PackageTypeEnum::Hero:
                expected = Peek([&](PackageCollect& p) { return p.HeroSelect(3, round, site, 1); });
                break;
            case PackageTypeEnum::JinNang:
                expected = Peek([&](PackageCollect& p) { return p.JinNangSelect(5, round, site, 1); });
                break;
            case PackageTypeEnum::ZhenTu:
                expected = Peek([&](PackageCollect& p) { return p.ZhenTuSelect(4, round, site, 1); });
                break;
            case PackageTypeEnum::Soldier:
                expected = Peek([&](PackageCollect& p) { return p.SoldierSelect(5, round, site, 1); });
                break;
            // The spell pack is the default of this switch, whereas the chart pack is the default
            // of the one further down. A new pack kind needs its own case in both, or it is
            // checked as two different kinds.
            default:
                expected = Peek([&](PackageCollect& p) { return p.FaShuSelect(4, round, site, 1); });
                break;
        }
        // Without this an empty draw would match an empty pack and the comparisons below would
        // pass without testing anything.
        ASSERT_FALSE(expected.empty());
        Open(c.packId);
        EXPECT_EQ(Title(), Row(c.packId) + c.title);
        EXPECT_TRUE(driver->IsActive(Plane + "/JumpBtn"));
        EXPECT_FALSE(driver->IsActive(Panel + "/ShopPlane")) << "the plane the pack covers is hidden";
        EXPECT_EQ(run.packType, c.kind);
        EXPECT_EQ(run.packChooseCount, Table::Find<Table::TbPackage>(c.packId)->Pick);
        switch (c.kind) {
            case PackageTypeEnum::Hero:
                EXPECT_EQ(ShownHeroes(), expected);
                EXPECT_EQ(run.heroListStr, PackagePlane::JoinIds(expected));
                EXPECT_TRUE(Shown("FunctionCards").empty() || !driver->IsActive(Plane + "/FunctionCards"));
                break;
            case PackageTypeEnum::Soldier: {
                // The offers stand by rank and not in the order drawn, so both id lists are sorted
                // before they are compared, and the order on screen is checked separately through
                // the ranks.
                std::vector<int32_t> tableIds;
                std::vector<int32_t> ranks;
                for (const CardPtr& card : ShownCards())
                    tableIds.push_back(card->TableId), ranks.push_back(card->CardNum);
                std::sort(tableIds.begin(), tableIds.end());
                std::sort(expected.begin(), expected.end());
                EXPECT_EQ(tableIds, expected);
                EXPECT_TRUE(std::is_sorted(ranks.begin(), ranks.end())) << "offers stand by rank";
                EXPECT_TRUE(Pack().isPack);
                for (engine::SceneObject* w : Shown("SoldierCards"))
                    EXPECT_TRUE(w->GetComponent<SoldierCardUI>()->notDrag) << "offers cannot be dragged";
                // Four bars separate five entries, so this checks that the whole offer was written
                // to the cache.
                EXPECT_EQ(std::count(run.soldierCardListStr.begin(), run.soldierCardListStr.end(), '|'), 4);
                break;
            }
            case PackageTypeEnum::JinNang:
            case PackageTypeEnum::FaShu: {
                EXPECT_EQ(ShownTiles(), expected);
                EXPECT_EQ(c.kind == PackageTypeEnum::FaShu ? run.fashuListStr : run.jinNangListStr,
                          PackagePlane::JoinIds(expected));
                // The targets are worked out after the pack has opened and without Peek, so the
                // comparison relies on a second draw with the same arguments giving the same ids.
                // The set comparison leaves the order on screen open.
                const std::vector<int32_t> targets =
                    PackageCollect::Instance().PackageSoldierSelect(run.PlayerCardNumber(), round, site, 1);
                std::set<int32_t> shownIds;
                for (const CardPtr& card : ShownCards()) {
                    shownIds.insert(card->CardValue);
                    EXPECT_EQ(card, GameCore::Instance().GetCard(card->CardValue)) << "the deck's own card";
                }
                EXPECT_EQ(shownIds, std::set<int32_t>(targets.begin(), targets.end()));
                // isPack separates cards to be taken from cards to be selected as targets; here
                // the row holds targets although it uses the same container as a soldier pack.
                EXPECT_FALSE(Pack().isPack);
                EXPECT_EQ(driver->AnchoredPositionOf(Plane + "/SoldierCards").y, 822.f);
                break;
            }
            default:
                EXPECT_EQ(ShownTiles(), expected);
                EXPECT_EQ(run.zhentuListStr, PackagePlane::JoinIds(expected));
                EXPECT_EQ(driver->AnchoredPositionOf(Plane + "/FunctionCards").y, 739.f);
                break;
        }
        if (c.kind == PackageTypeEnum::Hero) {
            EXPECT_TRUE(driver->Screenshot(Shot("run_pack_hero.png")));
        }
        if (c.kind == PackageTypeEnum::Soldier) {
            EXPECT_TRUE(driver->Screenshot(Shot("run_pack_soldier.png")));
        }
        if (c.kind == PackageTypeEnum::FaShu) {
            EXPECT_TRUE(driver->Screenshot(Shot("run_pack_spell.png")));
        }
    }
}

TEST_F(PackagePlaneTest, TheSameSeedOpensTheSamePackAndTheSourceAndIndexChangeIt)
{
    Open(TwoHeroPack, 1, ESourceType::BaiHuo);
    const std::vector<int32_t> first = ShownHeroes();
    auto& counters = *BattleManager::Instance().refreshCount;
    // Puts the draw counters back to their starting state. Otherwise the second opening would
    // count as a further draw from the same site and could differ from the first for that reason
    // alone.
    counters = {};
    Open(TwoHeroPack, 1, ESourceType::BaiHuo);
    EXPECT_EQ(ShownHeroes(), first);
    std::set<std::vector<int32_t>> others;
    for (auto [index, source] :
         {std::pair{2, ESourceType::BaiHuo}, {0, ESourceType::GongPin}, {1, ESourceType::AdVideo}}) {
        counters = {};
        Open(TwoHeroPack, index, source);
        others.insert(ShownHeroes());
    }
    // One differing draw is enough, because two different sites may by chance give the same four
    // heroes.
    EXPECT_TRUE(std::any_of(others.begin(), others.end(), [&](const auto& heroes) { return heroes != first; }))
        << "the draw site and index take part";
}

TEST_F(PackagePlaneTest, TakingAHeroThroughTheBubbleCountsThePickAfterItsDelay)
{
    Open(TwoHeroPack);
    const std::vector<int32_t> offered = ShownHeroes();
    ASSERT_EQ(offered.size(), 4u);
    // The second tile is pressed, not the first, so that a plane which takes the front offer
    // regardless of the tile is caught.
    ASSERT_TRUE(driver->Press(PathOf(*Shown("HeroCards")[1])));
    driver->Seconds(0.2);
    ASSERT_TRUE(UIManager::Instance().IsOpening(UIID::SoldierInfoShow));
    EXPECT_EQ(driver->TextOf(Bubble + "/GetBtn"), "获取");
    EXPECT_NE(driver->TextOf(Bubble + "/Title").find(HeroCollect::Instance().GetHero(offered[1])->Name),
              std::string::npos);
    EXPECT_TRUE(driver->Screenshot(Shot("run_pack_item_popup.png")));

    PressInBubble("GetBtn");
    ASSERT_EQ(HeroCollect::Instance().heroCardList.size(), 1u);
    EXPECT_EQ(HeroCollect::Instance().heroCardList[0]->tableId, offered[1]);
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::SoldierInfoShow));
    EXPECT_EQ(ShownHeroes().size(), 3u) << "the taken tile is hidden";
    // The hero is already owned and its tile hidden, yet the count stays at two until the delay is
    // over. The Game mask covers that gap, and 0.25 s later the count is one and the mask is gone.
    EXPECT_EQ(Pack().chooseCount, 2) << "counted only after the delay";
    EXPECT_TRUE(UIManager::Instance().HasMaskReason(EMaskType::Game));
    driver->Seconds(0.25);
    EXPECT_EQ(Pack().chooseCount, 1);
    EXPECT_FALSE(UIManager::Instance().HasMaskReason(EMaskType::Game));
    std::vector<int32_t> rest = offered;
    // The cached text must keep the order of the remaining offers: with the second of four taken
    // it holds the first, third and fourth.
    rest.erase(rest.begin() + 1);
    EXPECT_EQ(BattleManager::Instance().heroListStr, PackagePlane::JoinIds(rest));
    EXPECT_TRUE(Pack().isOpen);
}

TEST_F(PackagePlaneTest, UsingAChartAndTakingASoldierThroughTheBubble)
{
    Open(ChartPack);
    const int32_t chart = ShownTiles().front();
    // Read before the press, since using the chart raises this very level.
    const int32_t before =
        BattleManager::Instance().GetPlayCardTypeInfo(static_cast<PlayCardTypeEnum>(chart)).PlayCardLevel;
    ASSERT_TRUE(driver->Press(PathOf(*Shown("FunctionCards").front())));
    driver->Seconds(0.2);
    EXPECT_EQ(driver->TextOf(Bubble + "/GetBtn"), "使用");
    // Chart 13 has no level line in its text; its bubble shows the plain table description, as a
    // later test checks. For the others, rfind with position 0 asks whether the text starts with
    // the level.
    if (chart != 13) {
        EXPECT_EQ(driver->TextOf(Bubble + "/Des").rfind("当前等级：" + std::to_string(before), 0), 0u);
    }
    PressInBubble("GetBtn");
    EXPECT_EQ(BattleManager::Instance().GetPlayCardTypeInfo(static_cast<PlayCardTypeEnum>(chart)).PlayCardLevel,
              before + 1);
    driver->Seconds(0.3);
    EXPECT_FALSE(Pack().isOpen) << "its one pick is used";
    EXPECT_TRUE(driver->IsActive(Panel + "/ShopPlane"));
    // The chart's level-up display covers the screen until it has played out.
    driver->Seconds(3.5);
    EXPECT_FALSE(driver->IsActive(Panel + "/ZhenFaBg"));

    Open(SoldierPack);
    // The deck must grow by one, and the card found under that value must be the offered object
    // itself, so a pick that put a copy into the deck would fail.
    const int32_t deck = GameCore::Instance().GetAllCardCount();
    const CardPtr offered = ShownCards().front();
    ASSERT_TRUE(driver->Press(PathOf(*Shown("SoldierCards").front())));
    driver->Seconds(0.2);
    EXPECT_EQ(driver->TextOf(Bubble + "/GetBtn"), "获取");
    PressInBubble("GetBtn");
    EXPECT_EQ(GameCore::Instance().GetAllCardCount(), deck + 1);
    EXPECT_EQ(GameCore::Instance().GetCard(offered->CardValue), offered);
    driver->Seconds(0.3);
    EXPECT_FALSE(Pack().isOpen);
}

TEST_F(PackagePlaneTest, TheLastPickReturnsToThePlaneThePackWasOpenedOver)
{
    struct Case {
        BattlePlaneType plane;
        const char* shown;
    };
    for (const Case& c : {Case{BattlePlaneType::Shop, "ShopPlane"}, Case{BattlePlaneType::Level, "LevelSelectPlane"},
                          Case{BattlePlaneType::Battle, "BattlePlane"}}) {
        SCOPED_TRACE(c.shown);
        BattleManager::Instance().battlePlaneType = c.plane;
        // The hand is filled before the pack opens, because the pack uses the same list for the
        // cards it shows. Over a fight the two cards must come back, while over the shop or the
        // level selection the list must end up empty.
        const std::vector<CardPtr> hand = {GameCore::Instance().GetCard(2), GameCore::Instance().GetCard(3)};
        Fight().playerCardList = hand;
        Open(ChartPack);
        ASSERT_TRUE(Pack().isOpen);
        const int32_t chart = ShownTiles().front();
        // The first argument is the delay in milliseconds before the pick counts, the second the
        // picked item. Zero finishes the one-pick pack within this call, which is why isOpen can
        // be checked without running a frame; a negative value would mean a refusal.
        EventMgr::Instance().PushEvent(EventEnum::PackGetBtn, engine::Args{int64_t{0}, chart});
        EXPECT_FALSE(Pack().isOpen) << "a pick with no delay completes at once";
        EXPECT_FALSE(BattleManager::Instance().isPackPlane);
        driver->Frames(2);
        EXPECT_TRUE(driver->IsActive(Panel + "/" + std::string(c.shown)));
        EXPECT_FALSE(driver->IsActive(Plane));
        if (c.plane == BattlePlaneType::Battle) {
            EXPECT_EQ(Fight().playerCardList, hand) << "the fight gets its hand back";
            driver->Seconds(1.5);  // a redraw would have dealt the hand full by now
            EXPECT_EQ(Fight().playerCardList, hand) << "the fight goes on: no new deal";
        } else {
            EXPECT_TRUE(Fight().playerCardList.empty());
        }
    }
}

TEST_F(PackagePlaneTest, TheLastPickOpensThePackTheDoublingTributeQueued)
{
    GongPinCollect& tributes = GongPinCollect::Instance();
    // Tribute 18 has to be held before 10 is added, since it is what doubles it: one pack opens at
    // once and the id 10 is left in the queue for a second.
    tributes.AddGongPin(18);
    tributes.AddGongPin(10);  // doubled: opens its pack and queues one more
    driver->Seconds(0.4);
    ASSERT_EQ(tributes.TmpPackageList(), std::vector<int32_t>{10});
    ASSERT_EQ(Pack().packId, 34);
    // Two different cards are picked, the first and the last shown, both with no delay. The second
    // pick ends the pack and takes the queued entry, so the queue is empty at once while the new
    // pack still needs time to open.
    EventMgr::Instance().PushEvent(EventEnum::PackGetBtn, engine::Args{int64_t{0}, ShownCards().front()});
    EventMgr::Instance().PushEvent(EventEnum::PackGetBtn, engine::Args{int64_t{0}, ShownCards().back()});
    EXPECT_TRUE(tributes.TmpPackageList().empty());
    driver->Seconds(0.4);
    EXPECT_TRUE(Pack().isOpen) << "the queued pack is open";
    EXPECT_EQ(Pack().packId, 34);
    // Both packs have the id 34, so the id alone cannot tell them apart. The count went from two
    // to zero with the picks above, and being two again shows that a new pack is open.
    EXPECT_EQ(Pack().chooseCount, 2);
}

TEST_F(PackagePlaneTest, SkippingRunsTheSkipPackageHeroesOneAfterAnotherThenReturns)
{
    Open(HeroPack);
    ASSERT_TRUE(driver->Press(Plane + "/JumpBtn"));
    EXPECT_FALSE(BattleManager::Instance().isPackPlane);
    driver->Frames(2);
    EXPECT_TRUE(driver->IsActive(Panel + "/ShopPlane")) << "without such heroes the shop is back at once";
    EXPECT_EQ(heroShows.count, 0);

    // Two heroes of the same kind are needed to see that their effects run one after the other:
    // one event at the press, the second 0.2 s later.
    auto first = std::make_shared<HeroInfo>(SkipPackageHero);
    auto second = std::make_shared<HeroInfo>(SkipPackageHero);
    HeroCollect::Instance().heroCardList = {first, second};
    // A skip adds 3 to a hero's data. Comparing with the starting value after two presses shows
    // that the effects ran once: a repeated run would give start + 6 and four events.
    const int32_t start = first->data;
    Open(HeroPack);
    ASSERT_TRUE(driver->Press(Plane + "/JumpBtn"));
    EXPECT_EQ(heroShows.count, 1) << "the second waits 0.2 s";
    // The plane has to stay up while effects are pending; the return to the shop comes after the
    // last hero.
    EXPECT_TRUE(driver->IsActive(Plane));
    ASSERT_TRUE(driver->Press(Plane + "/JumpBtn")) << "a second press while the effects play";
    driver->Seconds(0.5);
    EXPECT_EQ(heroShows.count, 2);
    EXPECT_EQ(first->data, start + 3);
    EXPECT_EQ(second->data, start + 3);
    EXPECT_TRUE(driver->IsActive(Panel + "/ShopPlane"));
    EXPECT_FALSE(Pack().isOpen);
}

TEST_F(PackagePlaneTest, APackSavedAfterOneOfTwoPicksResumesWithTheRestAndThePicksLeft)
{
    Open(TwoHeroPack);
    const std::vector<int32_t> offered = ShownHeroes();
    // With no delay the pick is counted before the save, so this covers the plain case; a save
    // during the delay has a test of its own.
    EventMgr::Instance().PushEvent(EventEnum::PackGetBtn, engine::Args{int64_t{0}, offered[2]});
    SaveAndResume();
    ASSERT_TRUE(Pack().isOpen);
    // The first number stays at the pack's four offers and the second falls to the picks left, so
    // the title does not read 3选1 although three tiles remain.
    EXPECT_EQ(Title(), Row(TwoHeroPack) + "（4选1）") << "the title shows the picks left";
    EXPECT_EQ(Pack().chooseCount, 1);
    // The third offer was taken, so the first, second and fourth come back in their old order.
    EXPECT_EQ(ShownHeroes(), (std::vector<int32_t>{offered[0], offered[1], offered[3]}));
    EventMgr::Instance().PushEvent(EventEnum::PackGetBtn, engine::Args{int64_t{0}, offered[0]});
    EXPECT_FALSE(Pack().isOpen) << "the last pick ends the restored pack";
}

// A pack bought in the shop opens 100 ms after its event; a focus loss inside those 100 ms saves the
// run, and the resumed run must open the pack that was paid for, with the offers it would have shown.
TEST_F(PackagePlaneTest, APackSavedInTheMomentBeforeItOpensResumesOpen)
{
    BattleManager& run = BattleManager::Instance();
    EventMgr::Instance().PushEvent(EventEnum::RefreshPackagePlane,
                                   engine::Args::Of(TwoHeroPack, 1, ESourceType::BaiHuo));
    driver->Frames(1);  // well inside the 100 ms
    // Copied now, because the plane is rebuilt further down and the restored offers have to equal
    // this draw, not a new one.
    const std::vector<int32_t> drawn = Pack().heroList;
    ASSERT_EQ(drawn.size(), 4u) << "the offers are drawn with the purchase";
    // The app dies here: the run as saved at the focus loss, the run screen gone with its timers.
    PlayerDataManager::Instance().SaveByJsonEx(PlayerDataConst::GameSaveData, run.ToSaveData());
    // Closing the panel drops the pending opening. If it stayed, its timer could open the pack by
    // itself and the test would pass even if the save had lost it.
    UIManager::Instance().Close(UIID::UIBattlePanel);
    driver->Seconds(0.3);
    // The run is loaded while no panel is open, so the panel shown next builds itself from the
    // loaded state, as after a start of the app.
    run.LoadGameData();
    UIManager::Instance().Show(UIID::UIBattlePanel);
    driver->Seconds(0.5);
    ASSERT_TRUE(Pack().isOpen) << "the paid pack comes back";
    EXPECT_EQ(Pack().packId, TwoHeroPack);
    EXPECT_EQ(ShownHeroes(), drawn);
    EXPECT_EQ(Pack().chooseCount, 2);
}

TEST_F(PackagePlaneTest, ARunSavedWhileAPickWaitsResumesWithThatPickCounted)
{
    Open(TwoHeroPack);
    const std::vector<int32_t> offered = ShownHeroes();
    ASSERT_TRUE(driver->Press(PathOf(*Shown("HeroCards")[1])));
    driver->Seconds(0.2);
    PressInBubble("GetBtn");
    // Makes sure the save falls inside the delay; if the pick had already counted, the test would
    // repeat the plain resume case.
    ASSERT_EQ(Pack().chooseCount, 2) << "the pick still waits out its delay";
    SaveAndResume();
    // Runs past the time at which the interrupted pick would have counted. The count is still one
    // afterwards, so the pick was neither lost in the save nor counted a second time by an old
    // timer.
    driver->Seconds(0.5);
    ASSERT_TRUE(Pack().isOpen);
    EXPECT_EQ(HeroCollect::Instance().heroCardList.size(), 1u);
    EXPECT_EQ(ShownHeroes(), (std::vector<int32_t>{offered[0], offered[2], offered[3]})) << "the taken hero is gone";
    EXPECT_EQ(Pack().chooseCount, 1);
    EXPECT_EQ(Title(), Row(TwoHeroPack) + "（4选1）");
    // The mask was raised for a wait that the reload cut short. Left up, it would keep the resumed
    // screen from taking input.
    EXPECT_FALSE(UIManager::Instance().HasMaskReason(EMaskType::Game));

    // Saved during the last pick's delay, the run comes back out of the finished pack.
    ASSERT_TRUE(driver->Press(PathOf(*Shown("HeroCards")[0])));
    driver->Seconds(0.2);
    PressInBubble("GetBtn");
    SaveAndResume();
    driver->Seconds(0.5);
    EXPECT_EQ(HeroCollect::Instance().heroCardList.size(), 2u);
    EXPECT_FALSE(Pack().isOpen);
    EXPECT_FALSE(BattleManager::Instance().isPackPlane);
    EXPECT_TRUE(driver->IsActive(Panel + "/ShopPlane"));
    EXPECT_FALSE(driver->IsActive(Plane));
    EXPECT_FALSE(UIManager::Instance().HasMaskReason(EMaskType::Game));
}

TEST_F(PackagePlaneTest, ASpellPackRestoresTheDecksOwnCardsAsTargetsAndKeepsARefusedSpell)
{
    Open(TwoSpellPack);
    const std::vector<int32_t> spells = ShownTiles();
    ASSERT_EQ(spells.size(), 4u);
    // A delay of -1 reports that the spell refused. The pack must keep both the pick and the
    // offer, so the refused spells[0] is still in the cached text after spells[1] has been taken.
    EventMgr::Instance().PushEvent(EventEnum::PackGetBtn, engine::Args{int64_t{-1}, spells[0]});
    EXPECT_EQ(Pack().chooseCount, 2) << "a refusal counts no pick";
    EventMgr::Instance().PushEvent(EventEnum::PackGetBtn, engine::Args{int64_t{0}, spells[1]});
    EXPECT_EQ(BattleManager::Instance().fashuListStr, PackagePlane::JoinIds({spells[0], spells[2], spells[3]}))
        << "the refused spell is still offered";
    std::set<int32_t> targets;
    for (const CardPtr& card : ShownCards()) targets.insert(card->CardValue);

    SaveAndResume();
    ASSERT_TRUE(Pack().isOpen);
    EXPECT_EQ(ShownTiles(), (std::vector<int32_t>{spells[0], spells[2], spells[3]}));
    std::set<int32_t> restored;
    for (engine::SceneObject* widget : Shown("SoldierCards")) {
        const SoldierCardUI* card = widget->GetComponent<SoldierCardUI>();
        restored.insert(card->GetCard()->CardValue);
        // Compares pointers: a restored target must be the deck's own card, or a spell would
        // change a copy and leave the deck as it was.
        EXPECT_EQ(card->GetCard(), GameCore::Instance().GetCard(card->GetCard()->CardValue));
        EXPECT_FALSE(card->isPack) << "targets are selected, not taken";
        EXPECT_FALSE(card->notDrag);
    }
    EXPECT_EQ(restored, targets);

    // With its spells gone the pack is still a spell pack: its targets never become free offers.
    BattleManager::Instance().fashuListStr.clear();
    SaveAndResume();
    EXPECT_TRUE(ShownTiles().empty());
    EXPECT_FALSE(Pack().isPack);
    EXPECT_EQ(Shown("SoldierCards").size(), targets.size());
    ASSERT_TRUE(driver->Press(PathOf(*Shown("SoldierCards").front())));
    driver->Seconds(0.2);
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::SoldierInfoShow)) << "a target is no offer";
}

TEST_F(PackagePlaneTest, ARefusingSpellLeavesItsTileAndCountsNoPick)
{
    // Without a selected card and without heroes each of these refuses.
    const std::set<std::string> refusing = {"AddGoldWaxSeal", "GuangHuan",           "AddRedWaxSeal",
                                            "AddBlueWaxSeal", "AddPurpleWaxSeal",    "YinMiShengWu",
                                            "LingZhi",        "ShengMingShiZiZhang", "YaoFa"};
    engine::SceneObject* tile = nullptr;
    // A spell pack need not contain a refusing spell, so further indexes are opened until one
    // does. The loop stops on that opening, which keeps the found tile part of the pack now on
    // screen.
    for (int32_t index = 1; index < 20 && !tile; ++index) {
        Open(SpellPack, index);
        for (engine::SceneObject* shown : Shown("FunctionCards"))
            if (refusing.count(Table::Find<Table::TbFaShu>(std::stoi(shown->Name()))->Skill)) tile = shown;
    }
    ASSERT_NE(tile, nullptr);
    const int32_t spell = std::stoi(tile->Name());
    // The text must be the same after the refusal, so that a save made later still offers this
    // spell.
    const std::string cached = BattleManager::Instance().fashuListStr;
    ASSERT_TRUE(driver->Press(PathOf(*tile)));
    driver->Seconds(0.2);
    EXPECT_EQ(driver->TextOf(Bubble + "/GetBtn"), "使用");
    EXPECT_EQ(driver->TextOf(Bubble + "/Title"), Table::Find<Table::TbFaShu>(spell)->BossName);
    PressInBubble("GetBtn");
    // Gives a pick that was wrongly started time to be counted; checked right after the press, the
    // count would be one either way.
    driver->Seconds(1.5);
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::SoldierInfoShow)) << "the bubble closes";
    EXPECT_TRUE(tile->ActiveSelf()) << "the spell is still offered";
    EXPECT_EQ(Pack().chooseCount, 1);
    EXPECT_TRUE(Pack().isOpen);
    EXPECT_EQ(BattleManager::Instance().fashuListStr, cached);
    EXPECT_FALSE(UIManager::Instance().HasMaskReason(EMaskType::Game));
}

TEST_F(PackagePlaneTest, NoSecondOfferIsUsedWhileTheLastPickWaitsOutItsDelay)
{
    // HuoJi's delay outlasts its card destruction, whose end lifts the input mask.
    engine::SceneObject* huoJi = nullptr;
    engine::SceneObject* other = nullptr;
    for (int32_t index = 1; index < 60 && !(huoJi && other); ++index) {
        Open(SpellPack, index);
        // Both are cleared for each opening, because the tiles have to come from the same pack: a
        // find from an earlier index is no longer on offer.
        huoJi = other = nullptr;
        for (engine::SceneObject* tile : Shown("FunctionCards"))
            (Table::Find<Table::TbFaShu>(std::stoi(tile->Name()))->Skill == "HuoJi" ? huoJi : other) = tile;
    }
    ASSERT_TRUE(huoJi && other);
    Counter returns;
    EventMgr::Instance().RegistEvent(EventEnum::RefreshShopPlane, EventBinding(&returns, &Counter::On));
    const int32_t gold = BattleManager::Instance().CurrentTotalGold;
    ASSERT_TRUE(driver->Press(PathOf(*huoJi)));
    driver->Seconds(0.2);
    PressInBubble("GetBtn");
    // HuoJi gives a wait of 1200 ms, the length of its card destruction, and the pick's own delay
    // comes on top. After 1.25 s the destruction's mask is gone while the pick is still uncounted,
    // which is the gap this test aims at.
    driver->Seconds(1.25);
    // Whether the press gets through is left open. What counts is the outcome: the gold rises by
    // 20 once, the shop is refreshed once and the count stops at zero instead of going below it.
    if (driver->Press(PathOf(*other))) {
        driver->Seconds(0.2);
        driver->Press(Bubble + "/GetBtn");
    }
    driver->Seconds(2);
    EventMgr::Instance().RemoveEvent(EventEnum::RefreshShopPlane, EventBinding(&returns, &Counter::On));
    EXPECT_TRUE(other->ActiveSelf()) << "the pack's one pick is spent";
    EXPECT_EQ(BattleManager::Instance().CurrentTotalGold, gold + 20);
    EXPECT_EQ(returns.count, 1);
    EXPECT_FALSE(Pack().isOpen);
    EXPECT_EQ(Pack().chooseCount, 0);
}

TEST_F(PackagePlaneTest, ASkipWhileAPickWaitsEndsThePackOnce)
{
    struct Case {
        int32_t pack;
        bool skips;  // false: the last pick is taken, so nothing is left to skip
    };
    // Both packs are skipped while HuoJi's pick waits. In the one-pick pack that pick already ends
    // the pack, so the skip must do nothing and play no hero effect; in the two-pick pack one pick
    // is left, so the skip counts and the hero's effect plays once.
    for (const Case& c : {Case{SpellPack, false}, Case{TwoSpellPack, true}}) {
        SCOPED_TRACE(c.pack);
        HeroCollect::Instance().heroCardList = {std::make_shared<HeroInfo>(SkipPackageHero)};
        engine::SceneObject* huoJi = nullptr;
        for (int32_t index = 1; index < 60 && !huoJi; ++index) {
            Open(c.pack, index);
            for (engine::SceneObject* tile : Shown("FunctionCards"))
                if (Table::Find<Table::TbFaShu>(std::stoi(tile->Name()))->Skill == "HuoJi") huoJi = tile;
        }
        ASSERT_NE(huoJi, nullptr);
        // The fixture's counter runs on through both cases and is set back here so that the second
        // does not include events of the first.
        heroShows.count = 0;
        Counter returns;
        EventMgr::Instance().RegistEvent(EventEnum::RefreshShopPlane, EventBinding(&returns, &Counter::On));
        ASSERT_TRUE(driver->Press(PathOf(*huoJi)));
        driver->Seconds(0.2);
        PressInBubble("GetBtn");
        driver->Seconds(1.25);  // the destruction is over, the pick's delay is not
        // The result is ignored because the button may or may not take the press; the single
        // return to the shop below must hold in both cases.
        driver->Press(Plane + "/JumpBtn");
        driver->Seconds(2);
        EventMgr::Instance().RemoveEvent(EventEnum::RefreshShopPlane, EventBinding(&returns, &Counter::On));
        EXPECT_EQ(returns.count, 1);
        EXPECT_EQ(heroShows.count, c.skips ? 1 : 0) << "the skip's hero effects";
        EXPECT_FALSE(Pack().isOpen);
        EXPECT_EQ(Pack().chooseCount, 0);
        EXPECT_FALSE(UIManager::Instance().HasMaskReason(EMaskType::Game));
    }
}

TEST_F(PackagePlaneTest, ASoldierPackRestoresNewCardsWithTheirOwnSeals)
{
    Open(SoldierPack);
    // One entry for each of the five offers, matched by position. The last stays without a seal,
    // so restoring a plain card is covered as well.
    const std::vector<EWaxSealType> seals = {EWaxSealType::Gold, EWaxSealType::Red, EWaxSealType::Blue,
                                             EWaxSealType::Purple, EWaxSealType::None};
    for (std::size_t i = 0; i < Pack().soldierCardList.size(); ++i)
        if (seals[i] != EWaxSealType::None) Pack().soldierCardList[i]->AddWaxSeal(seals[i]);
    // The cache text was written when the pack opened, before the seals were added. Without
    // writing it again the save would hold the cards as they were then.
    Pack().SevePackCacheData();
    const int32_t deck = GameCore::Instance().GetAllCardCount();
    SaveAndResume();
    ASSERT_EQ(Pack().soldierCardList.size(), 5u);
    for (engine::SceneObject* widget : Shown("SoldierCards")) {
        const SoldierCardUI* shown = widget->GetComponent<SoldierCardUI>();
        const CardPtr& card = shown->GetCard();
        EXPECT_TRUE(shown->notDrag);
        // Restoring has to rebuild the seal object along with its type: both are present or both
        // absent, and where there is an object its type has to agree with the card's field.
        EXPECT_EQ(card->CurWaxSeal != nullptr, card->waxSealType != EWaxSealType::None);
        if (card->CurWaxSeal) {
            EXPECT_EQ(card->CurWaxSeal->CurWaxSealType(), card->waxSealType);
        }
    }
    EXPECT_EQ(GameCore::Instance().GetAllCardCount(), deck) << "offers are not in the deck";
}

TEST_F(PackagePlaneTest, ADestroyingSpellsCardsPlayTheirEndThenItsNewCardsAndMessageShow)
{
    struct Case {
        const char* skill;
        size_t destroyed;
        bool addsCards;
        const char* message;
    };
    for (const Case& c : {Case{"ShiMo", 1, true, nullptr}, Case{"HuoJi", 5, false, "获得20金币!"}}) {
        SCOPED_TRACE(c.skill);
        // Cards destroyed in the previous case are marked as lost. Clearing the mark makes them
        // available again, so the second case also has more than five targets to show.
        for (const CardPtr& card : GameCore::Instance().allCardDic) card->IsLost = 0;
        Open(SpellPack);
        BattleManager::Instance().isPackPlane = true;
        const size_t shown = Shown("SoldierCards").size();
        // Some cards must be left over, otherwise the final check of the closed-up row would
        // compare with zero.
        ASSERT_GT(shown, c.destroyed);
        int32_t spell = 0;
        for (const auto& row : Table::Rows<Table::TbFaShu>())
            if (row.Skill == c.skill) spell = row.Id;
        // The spell is run directly, without a pick, so the pack stays open. The returned 1200 is
        // the wait in milliseconds; the cards leave the hand list within this call, while the
        // Function mask covers the time their end plays on screen.
        EXPECT_EQ(FaShuCollect::Instance().Execute(spell), 1200);
        EXPECT_EQ(Fight().playerCardList.size(), shown - c.destroyed) << "the rule has destroyed them";
        EXPECT_TRUE(UIManager::Instance().HasMaskReason(EMaskType::Function));
        // The checks sit at 0.5 s, inside the destruction, at 1.2 s, when the mask must be gone,
        // and at 1.7 s, when the panel with the new soldiers must have opened for ShiMo and stayed
        // shut for HuoJi.
        driver->Seconds(0.5);
        EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIAddSoldierCard)) << "not before the cards are gone";
        driver->Seconds(0.7);
        EXPECT_FALSE(UIManager::Instance().HasMaskReason(EMaskType::Function));
        if (c.message) {
            EXPECT_TRUE(Toasted(c.message));
        }
        driver->Seconds(0.5);
        EXPECT_EQ(UIManager::Instance().IsOpening(UIID::UIAddSoldierCard), c.addsCards) << "the new soldiers show";
        // Closed here so that the next case does not start with this panel open and mistake it for
        // its own.
        if (UIManager::Instance().IsOpening(UIID::UIAddSoldierCard))
            UIManager::Instance().Close(UIID::UIAddSoldierCard);
        EXPECT_EQ(Shown("SoldierCards").size(), shown - c.destroyed) << "the row closes up without them";
        errors.clear();
    }
}

TEST_F(PackagePlaneTest, SoldierCardsStandCentredUnderFiveAndSpreadFromFiveOn)
{
    Open(SpellPack);
    struct Case {
        int n;
        std::vector<float> xs;
    };
    // Expected x positions. Three cards stand 210 apart around 1, which gives -209, 1 and 211. Ten
    // cards spread over 840 from -420, so nine gaps of about 93.33 put the second at about
    // -326.67; only the first two are compared.
    const std::vector<Case> cases = {{1, {2.f}}, {3, {-209.f, 1.f, 211.f}}, {10, {-420.f, -420.f + 840.f / 9}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        std::vector<CardPtr> cards;
        for (int i = 0; i < c.n; ++i) cards.push_back(GameCore::Instance().allCardDic[static_cast<std::size_t>(i)]);
        // The row is laid out from the hand list, so replacing the list and asking for a refresh
        // tests the layout without drawing a new pack.
        Fight().playerCardList = cards;
        EventMgr::Instance().PushEvent(EventEnum::RefreshSoldierShow);
        const std::vector<engine::SceneObject*> shown = Shown("SoldierCards");
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(c.n));
        for (std::size_t i = 0; i < c.xs.size(); ++i) EXPECT_NEAR(shown[i]->Rect().AnchoredPosition().x, c.xs[i], 0.01);
    }
}

TEST_F(PackagePlaneTest, ANewPackClearsTheCacheAtOnceAndAResetForgetsAnOpenPack)
{
    Open(TwoHeroPack);
    ASSERT_FALSE(BattleManager::Instance().heroListStr.empty());
    // Pushed without Open's wait, so the next check falls before the chart pack appears. The old
    // hero ids must already be gone, since a save in that gap would otherwise bring back the
    // replaced pack.
    EventMgr::Instance().PushEvent(EventEnum::RefreshPackagePlane, engine::Args::Of(ChartPack, 1, ESourceType::BaiHuo));
    EXPECT_TRUE(BattleManager::Instance().heroListStr.empty()) << "a save now must not resume the hero pack";
    driver->Seconds(0.4);
    EXPECT_FALSE(BattleManager::Instance().zhentuListStr.empty());

    Open(SpellPack);
    // The flag decides what a reset does with a pack: set, as in a resumed run, the pack is opened
    // again; cleared, it is forgotten.
    BattleManager::Instance().isPackPlane = false;
    EventMgr::Instance().PushEvent(EventEnum::ResetGame);
    driver->Frames(2);
    EXPECT_FALSE(Pack().isOpen);
    EXPECT_FALSE(driver->IsActive(Plane));
    // A hand with a card in it is needed here, as an empty one would show nothing even if the
    // closed pack still laid out its row.
    Fight().playerCardList = {GameCore::Instance().GetCard(1)};
    EventMgr::Instance().PushEvent(EventEnum::RefreshSoldierShow);
    EXPECT_TRUE(Shown("SoldierCards").empty() || !driver->IsActive(Plane)) << "a closed pack lays out nothing";
}

TEST_F(PackagePlaneTest, TheBubbleStaysWithin360WithItsPointerTowardTheTile)
{
    // The bubble's x is limited to 360 either way. Past the limit the arrow moves to a fixed 56 on
    // the tile's side, not by the excess: 400 is over by 40 and -361 by 1, yet they give 56 and
    // -56. At exactly 360 the arrow is still centred.
    EXPECT_FLOAT_EQ(SoldierInfoShow::BubbleX(400.f), 360.f);
    EXPECT_FLOAT_EQ(SoldierInfoShow::ArrowX(400.f), 56.f);
    EXPECT_FLOAT_EQ(SoldierInfoShow::BubbleX(-361.f), -360.f);
    EXPECT_FLOAT_EQ(SoldierInfoShow::ArrowX(-361.f), -56.f);
    EXPECT_FLOAT_EQ(SoldierInfoShow::ArrowX(360.f), 0.f);
    Open(FiveChartPack);
    const std::vector<engine::SceneObject*> tiles = Shown("FunctionCards");
    ASSERT_EQ(tiles.size(), 5u);
    struct Case {
        engine::SceneObject* tile;
        float x, arrow;
    };
    // The outermost of five tiles lie beyond the limit on either side, so both directions are seen
    // on the real screen as well.
    for (const Case& c : {Case{tiles.back(), 360.f, 56.f}, Case{tiles.front(), -360.f, -56.f}}) {
        ASSERT_TRUE(driver->Press(PathOf(*c.tile)));
        driver->Seconds(0.3);
        EXPECT_FLOAT_EQ(driver->AnchoredPositionOf(Bubble).x, c.x);
        EXPECT_FLOAT_EQ(driver->AnchoredPositionOf(Bubble + "/Arrow").x, c.arrow);
        EXPECT_GT(driver->AnchoredPositionOf(Bubble).y, c.tile->Rect().AnchoredPosition().y);
    }
}

TEST_F(PackagePlaneTest, TheBubbleTextsOfAStoneSoldierAndOfTheChartOfAllTypes)
{
    Open(SoldierPack);
    const CardPtr card = ShownCards().front();
    card->SetStrengCardTypeEnum(StrengCardTypeEnum::ShiTou, false);
    // The bubble is shown directly with an empty tile handle, since this test reads its texts and
    // not its position.
    UIManager::Instance().Show(UIID::SoldierInfoShow,
                               engine::Args::Of(PackageTypeEnum::Soldier, card, engine::Handle<engine::SceneObject>()));
    driver->Seconds(0.2);
    EXPECT_EQ(driver->TextOf(Bubble + "/Title"), "石头兵");
    EXPECT_EQ(driver->TextOf(Bubble + "/Des").find("基础攻击"), std::string::npos);
    UIManager::Instance().Close(UIID::SoldierInfoShow);

    // Back to an ordinary soldier, so that the base attack line, absent for the stone soldier,
    // appears again.
    card->SetStrengCardTypeEnum(StrengCardTypeEnum::Null, false);
    // The shown attack is the sum of both values: 7 + 3 gives the 10 expected at the start of the
    // text.
    card->score = 7;
    card->HeroScore = 3;
    UIManager::Instance().Show(UIID::SoldierInfoShow,
                               engine::Args::Of(PackageTypeEnum::Soldier, card, engine::Handle<engine::SceneObject>()));
    driver->Seconds(0.2);
    EXPECT_EQ(driver->TextOf(Bubble + "/Des").rfind("基础攻击：10", 0), 0u);
    UIManager::Instance().Close(UIID::SoldierInfoShow);

    UIManager::Instance().Show(UIID::SoldierInfoShow, engine::Args::Of(PackageTypeEnum::ZhenTu, int32_t{13},
                                                                       engine::Handle<engine::SceneObject>()));
    driver->Seconds(0.2);
    EXPECT_EQ(driver->TextOf(Bubble + "/Des"), Table::Find<Table::TbZhenTu>(13)->Description);
}

TEST_F(PackagePlaneTest, AHeroTileShowsItsStarsNormalOrSixSpecialAndSizesThemByPlace)
{
    int32_t five = 0, six = 0;
    for (const auto& row : Table::Rows<Table::TbHero>()) {
        // Takes the first table row with each star count, so the test does not depend on
        // particular hero ids; a remaining 0 means there is no such hero and stops the test.
        if (row.Star == 5 && !five) five = row.Id;
        if (row.Star == 6 && !six) six = row.Id;
    }
    ASSERT_TRUE(five && six);
    illHeroCard* tile = driver->Find(Plane + "/HeroCards/HeroTile0")->GetComponent<illHeroCard>();
    engine::SceneObject* stars = driver->Find(Plane + "/HeroCards/HeroTile0/Stars");
    auto* grid = stars->GetComponent<engine::GridLayoutGroup>();
    struct Case {
        int32_t hero;
        bool inPack;
        int shown;
        std::string sprite;
        float spacing, cell;
    };
    // In a pack the star cells are 36.48 wide, which is 0.8 of the 45.6 used elsewhere. Six stars
    // also use another sprite and a spacing of -10, so they overlap and take 6 * 36.48 - 50 =
    // 168.88, less than the 182.4 of five.
    for (const Case& c : {Case{five, true, 5, "star", 0.f, 36.48f}, Case{six, true, 6, "star_six", -10.f, 36.48f},
                          Case{five, false, 5, "star", 0.f, 45.6f}}) {
        SCOPED_TRACE(c.hero);
        tile->ChangeHeroInfo(c.hero, c.inPack);
        driver->Frames(2);
        int active = 0;
        for (int i = 0; i < stars->ChildCount(); ++i) {
            // Unused star objects stay in the row switched off, so they are left out of the count;
            // the child's own flag is read because no pack is open here.
            if (!stars->GetChild(i)->ActiveSelf()) continue;
            ++active;
            EXPECT_EQ(driver->SpriteOf(PathOf(*stars->GetChild(i))), c.sprite);
        }
        EXPECT_EQ(active, c.shown);
        EXPECT_FLOAT_EQ(grid->Spacing().x, c.spacing);
        EXPECT_FLOAT_EQ(grid->CellSize().x, c.cell);
        EXPECT_EQ(driver->TextOf(Plane + "/HeroCards/HeroTile0/Name"), HeroCollect::Instance().GetHero(c.hero)->Name);
    }
}

TEST_F(PackagePlaneTest, CacheIdTextJoinsWithBarsAndSkipsPiecesThatAreNotIds)
{
    EXPECT_EQ(PackagePlane::JoinIds({12, 7}), "12|7");
    EXPECT_EQ(PackagePlane::JoinIds({}), "");
    EXPECT_EQ(PackagePlane::SplitIds("12|7"), (std::vector<int32_t>{12, 7}));
    // An empty text means no offers. It must not be split into one empty piece and reported as
    // unreadable.
    EXPECT_TRUE(PackagePlane::SplitIds("").empty());
    // A bad piece costs just itself: 3 and 5 survive, and the error names the x, so a damaged save
    // still resumes with the offers that can be read.
    EXPECT_EQ(PackagePlane::SplitIds("3|x|5"), (std::vector<int32_t>{3, 5}));
    EXPECT_TRUE(HasError("缓存的编号无法读取: x"));
    EXPECT_EQ(PackagePlane::Title("英雄包", 3, 1), "英雄包（3选1）");
}

}  // namespace

// A spell's result stays on the plane for the wait it gives (符文: its 500 ms and the pick's 500 ms):
// the cards have turned over to their one new troop well before the pack closes.
TEST_F(PackagePlaneTest, ASpellsChangedCardsShowUntilThePickIsCounted)
{
    engine::SceneObject* fuWen = nullptr;
    for (int32_t index = 1; index < 60 && !fuWen; ++index) {
        Open(SpellPack, index);
        for (engine::SceneObject* tile : Shown("FunctionCards"))
            if (Table::Find<Table::TbFaShu>(std::stoi(tile->Name()))->Skill == "FuWen") fuWen = tile;
    }
    ASSERT_NE(fuWen, nullptr);
    std::set<std::string> suits;
    for (const CardPtr& card : ShownCards()) suits.insert(card->CardColor);
    // If the targets already shared one troop type, the check for a single type afterwards would
    // pass without the spell doing its work.
    ASSERT_GT(suits.size(), 1u) << "the cast has something to change";
    ASSERT_TRUE(driver->Press(PathOf(*fuWen)));
    driver->Seconds(0.2);
    PressInBubble("GetBtn");
    // The whole wait is 1 s, so 0.85 s after the press the result is on show and the pack still
    // open; the further 0.2 s below go past the end.
    driver->Seconds(0.85);
    ASSERT_TRUE(driver->IsActive(Plane)) << "still up as the wait ends";
    ASSERT_TRUE(Pack().isOpen);
    std::set<std::string> shownSuits, icons;
    for (engine::SceneObject* widget : Shown("SoldierCards")) {
        const SoldierCardUI* card = widget->GetComponent<SoldierCardUI>();
        shownSuits.insert(card->GetCard()->CardColor);
        // The sprite on screen is collected next to the card's data, because the data may change
        // while the widget still shows the old troop.
        icons.insert(driver->SpriteOf(card->soldierTypeImg->Object().Path()));
        EXPECT_FALSE(card->backCardObj->ActiveSelf()) << "turned over";
        // An angle near zero means that the turn has finished; a card caught halfway would show
        // neither side properly.
        EXPECT_NEAR(widget->Rect().LocalEulerAngles().y, 0.f, 1.f);
    }
    EXPECT_EQ(shownSuits.size(), 1u);
    EXPECT_EQ(icons.size(), 1u) << "every card shows the one new troop";
    EXPECT_TRUE(driver->Screenshot(Shot("run_pack_spell_result.png")));
    driver->Seconds(0.2);
    EXPECT_FALSE(Pack().isOpen) << "the pick is counted once the wait has passed";
    EXPECT_FALSE(driver->IsActive(Plane));
}
