/*
 * Drives the opened picture book on the authored tables and checks what a player would see: pages,
 * counters, filters, scrolling, tips panels and red dots. A test rebuilds the catalogue with the
 * heroes to lock, marks new heroes if it needs them, then opens the book and presses tabs, tiles
 * and buttons by their scene paths. Rows appear over several frames, so the tests wait for them
 * before reading a grid. Expected hero order is computed from the table itself, while most other
 * expected numbers are written out and have to follow the authored content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/TableLookup.h"
#include "config/Tables.h"
#include "core/events/EventMgr.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/reddot/RedNodeMgr.h"
#include "core/save/PlayerDataManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/GridLayoutGroup.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "screens/book/BookFixture.h"
#include "screens/lobby/book/UIBookHeroView.h"
#include "screens/lobby/book/UIBookItem.h"
#include "screens/lobby/book/UIBookManager.h"
#include "ui/panels/UIID.h"
#include "ui/panels/UIManager.h"

namespace {

// Receives an event through a member binding and counts the calls, ignoring the arguments.
struct Counter {
    int count = 0;
    void On(const engine::Args&) { ++count; }
};

// Hero ids of the authored table by stars, then id: the hero page's order.
std::vector<std::string> SortedHeroIds(int star = 0)
{
    // The pointers refer to rows of the loaded table, so nothing is copied until the ids are
    // written out. The star argument is the real number of stars, with 0 for all heroes, unlike
    // the dropdown, where option 4 means six stars.
    std::vector<const Table::HeroCfg*> rows;
    for (const Table::HeroCfg& row : Table::Rows<Table::TbHero>())
        if (star == 0 || row.Star == star) rows.push_back(&row);
    // The id decides only between heroes of equal stars, so a three-star hero with a high id still
    // comes before a four-star hero with a low one.
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
        return a->Star != b->Star ? a->Star < b->Star : a->Id < b->Id;
    });
    std::vector<std::string> ids;
    for (const auto* row : rows) ids.push_back(std::to_string(row->Id));
    return ids;
}

class BookPanelTest : public BookFixture {
protected:
    // A missing object or one without a text gives an empty string, so the comparison fails with a
    // readable message instead of the test crashing.
    static std::string TextIn(const engine::SceneObject& root, const std::string& path)
    {
        const engine::SceneObject* o = root.Find(path);
        const engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->GetText() : std::string();
    }
    // A null parent counts as zero children, so the waiting loop can be used on a grid that was
    // not found.
    static int Active(const engine::SceneObject* parent)
    {
        int n = 0;
        for (int i = 0; parent && i < parent->ChildCount(); ++i) n += parent->GetChild(i)->ActiveSelf() ? 1 : 0;
        return n;
    }
    const std::string heroGrid = Grid("HeroPage");
    // Tiles are named after their hero's id, so a tile is found by id wherever sorting or
    // filtering puts it.
    std::string Tile(const std::string& id) const { return heroGrid + "/" + id; }
};

TEST_F(BookPanelTest, EveryKindHasItsPageTitleCounterAndRows)
{
    Rebuild({});
    OpenBook();
    // Rows equal the counter for the item kinds, but a decree row shows a pair, so 32 decrees fill
    // 16 rows. A null icon skips the icon check.
    const struct {
        const char* button;
        const char* page;
        const char* title;
        const char* counter;
        int rows;
        float cellHeight;
        const char* icon;
    } kinds[] = {
        {"JinNangBtn", "ItemPage", "锦囊", "锦囊：26/26", 26, 225, "icon_jinnang"},
        {"ZhenTuBtn", "ItemPage", "阵图", "阵图：13/13", 13, 225, "icon_zhentu"},
        {"FaShuBtn", "ItemPage", "法术", "法术：17/17", 17, 225, "icon_fashu"},
        {"BossBtn", "ItemPage", "Boss", "Boss：26/26", 26, 240, "icon_boss"},
        {"StrengthBtn", "ItemPage", "强化士兵", "强化士兵：9/9", 9, 275, "icon_strength"},
        {"WaxSealBtn", "ItemPage", "蜡封", "蜡封：4/4", 4, 225, "icon_waxseal"},
        {"PackageBtn", "ItemPage", "礼包", "礼包：20/20", 20, 225, "icon_package"},
        {"GongPinBtn", "ItemPage", "贡品", "贡品：24/24", 24, 225, "icon_gongpin"},
        {"ZhengLingBtn", "ZhengLingPage", "政令", "政令：32/32", 16, 225, nullptr},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.button);
        // Stops at a tab that cannot be pressed, since the page found below would still be the
        // previous kind's.
        ASSERT_TRUE(PressKind(kind.button));
        // The item template serves every item kind: each kind has its own copy, the one shown is the last.
        const engine::SceneObject* pages = driver->Find(std::string(Book) + "/Pages");
        ASSERT_NE(pages, nullptr);
        const engine::SceneObject* page = nullptr;
        for (int i = 0; i < pages->ChildCount(); ++i)
            if (pages->GetChild(i)->ActiveSelf()) page = pages->GetChild(i);
        ASSERT_NE(page, nullptr);
        // Item pages share a name, so they are read through the object, not a path.
        engine::SceneObject* content = page->Find("Scroll/Viewport/Content");
        // Waits up to 300 frames for the rows; if they do not all come, the row count below
        // reports it.
        for (int frame = 0; frame < 300 && Active(content) < kind.rows; ++frame) driver->Frames(1);
        EXPECT_EQ(TextIn(*page, "Title"), kind.title);
        EXPECT_EQ(TextIn(*page, "Counter"), kind.counter);
        EXPECT_EQ(Active(content), kind.rows);
        // Item kinds share one template but not one cell height, for example 240 for Boss and 275
        // for the soldier enhancements, so this shows that the size was set for the kind.
        EXPECT_FLOAT_EQ(content->GetComponent<engine::GridLayoutGroup>()->CellSize().y, kind.cellHeight);
        if (kind.icon) {
            EXPECT_EQ(page->Find("Icon")->GetComponent<engine::Image>()->SpriteName(), kind.icon);
        }
        EXPECT_TRUE(driver->Screenshot(Shot(std::string("book_page_") + kind.button + ".png")));
    }
    // Weapons are checked apart from the table above because their page has two grids, each with
    // its own label and count.
    ASSERT_TRUE(PressKind("WeaponBtn"));
    WaitForChildren(Page("WeaponPage") + "/SoldierGrid", 3);
    EXPECT_EQ(driver->TextOf(Page("WeaponPage") + "/Title"), "武器");
    EXPECT_EQ(driver->TextOf(Page("WeaponPage") + "/HeroLabel"), "英雄武器：4/4");
    EXPECT_EQ(driver->TextOf(Page("WeaponPage") + "/SoldierLabel"), "士兵武器：3/3");
    EXPECT_EQ(ActiveChildren(Page("WeaponPage") + "/HeroGrid").size(), 4u);
    EXPECT_EQ(ActiveChildren(Page("WeaponPage") + "/SoldierGrid").size(), 3u);
    EXPECT_TRUE(driver->Screenshot(Shot("book_page_WeaponBtn.png")));
    // The message is evaluated only when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BookPanelTest, HeroGridIsSortedByStarsThenIdAndFiltered)
{
    // Heroes 1 and 4 have three stars and 52 has six, which gives both filters below a locked hero
    // to find or leave out.
    Rebuild({1, 4, 52});
    OpenBook();
    const std::vector<std::string> all = SortedHeroIds();
    WaitForChildren(heroGrid, static_cast<int>(all.size()));
    EXPECT_EQ(ActiveChildren(heroGrid), all);
    // The counter follows the heroes listed, not the ones collected: it reads 133/133 although
    // three are locked, and 2/2 once the filter leaves two.
    EXPECT_EQ(driver->TextOf(Page("HeroPage") + "/Counter"), "133/133");
    EXPECT_EQ(UIBookManager::Instance().HeroBookDatas().front()->Id(), Table::Rows<Table::TbHero>().front().Id)
        << "the page sorts its own list, not the catalogue's";
    EXPECT_TRUE(driver->IsActive(Tile("1") + "/Lock"));
    EXPECT_FALSE(driver->IsActive(Tile("7") + "/Lock"));
    EXPECT_TRUE(driver->Screenshot(Shot("book_hero_page.png")));

    auto* star = driver->Find(Page("HeroPage") + "/StarDropdown")->GetComponent<engine::Dropdown>();
    auto* type = driver->Find(Page("HeroPage") + "/TypeDropdown")->GetComponent<engine::Dropdown>();
    // Option 1 stands for three stars and type 2 for locked heroes.
    star->SetValue(1);
    type->SetValue(2);
    driver->Seconds(0.3);
    EXPECT_EQ(ActiveChildren(heroGrid), (std::vector<std::string>{"1", "4"})) << "the locked three-star heroes";
    EXPECT_EQ(driver->TextOf(Page("HeroPage") + "/Counter"), "2/2");
    star->SetValue(4);
    type->SetValue(1);
    driver->Seconds(0.3);
    std::vector<std::string> sixStars = SortedHeroIds(6);
    // Hero 52 has to stay a six-star hero in the authored table, because erase needs find to
    // return an existing element.
    sixStars.erase(std::find(sixStars.begin(), sixStars.end(), "52"));
    EXPECT_EQ(ActiveChildren(heroGrid), sixStars) << "the collected six-star heroes (52 is locked)";
    // Six-star heroes show an object of their own in place of the usual stars.
    EXPECT_TRUE(driver->IsActive(Tile(sixStars.back()) + "/Stars6"));
    EXPECT_FALSE(driver->IsActive(Tile(sixStars.back()) + "/Stars"));
}

TEST_F(BookPanelTest, TheGridScrollsToTheRowOfTheFirstNewHero)
{
    Rebuild({});
    const std::vector<std::string> order = SortedHeroIds();
    // The hero at position 7 is marked before the one at position 0. The grid must go to the first
    // in the marked list, not to the marked hero nearest the top, which would need no scrolling.
    Mark({std::stoi(order[7]), std::stoi(order[0])});
    OpenBook();
    auto* scroll = driver->Find(Page("HeroPage") + "/Scroll")->GetComponent<engine::ScrollRect>();
    auto* grid = driver->Find(heroGrid)->GetComponent<engine::GridLayoutGroup>();
    // The grid has three columns, so position 7 is in row 7 / 3 = 2 counted from zero. Two rows,
    // each with its spacing, lie above it, and the top padding is added to them.
    const float rowTwo = 2 * (grid->CellSize().y + grid->Spacing().y) + grid->Padding().top;
    EXPECT_FLOAT_EQ(driver->AnchoredPositionOf(heroGrid).y, rowTwo) << "position 7 sits in the third row";
    EXPECT_TRUE(driver->IsActive(Tile(order[7]) + "/RedPoint"));
    EXPECT_FALSE(driver->IsActive(Tile(order[1]) + "/RedPoint"));

    // Star option 4 leaves the new hero out: the grid goes to the top.
    driver->Find(Page("HeroPage") + "/StarDropdown")->GetComponent<engine::Dropdown>()->SetValue(4);
    driver->Seconds(0.3);
    // A normalized position of 1 is the top of the scroll view.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.f);

    // Away to the decrees and back: the same page, not refilled, scrolls again.
    const engine::SceneObject* page = driver->Find(Page("HeroPage"));
    const engine::SceneObject* firstTile = driver->Find(heroGrid)->GetChild(0);
    driver->Find(Page("HeroPage") + "/StarDropdown")->GetComponent<engine::Dropdown>()->SetValue(0);
    driver->Seconds(0.3);
    // Read after the filter is back at 0, because changing the filter fills the grid anew; this is
    // the tile that must still be first after the trip to the decrees.
    firstTile = driver->Find(heroGrid)->GetChild(0);
    PressKind("ZhengLingBtn");
    // Moves the hidden grid to the top, so finding it at the third row later proves a new scroll
    // and not a position left from before.
    driver->Find(heroGrid)->Rect().SetAnchoredPosition({0.f, 0.f});
    PressKind("HeroBtn");
    // Comparing the object itself shows that the page was kept, where a new copy under the same
    // path would pass a check by name.
    EXPECT_EQ(driver->Find(Page("HeroPage")), page);
    EXPECT_EQ(driver->Find(heroGrid)->GetChild(0), firstTile) << "shown again without refilling";
    EXPECT_FLOAT_EQ(driver->AnchoredPositionOf(heroGrid).y, rowTwo);

    // Replaces the marked list with an empty one, so the next return to the page has no hero to
    // scroll to.
    Mark({});
    PressKind("ZhengLingBtn");
    PressKind("HeroBtn");
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.f) << "no new hero: the top";
}

TEST_F(BookPanelTest, TheHeroTipsClearTheNewMarkAndTheRedDotsFollow)
{
    Rebuild({});
    const std::vector<std::string> order = SortedHeroIds();
    // With a single marked hero, opening its tips must empty the list and so clear the tile's
    // point and the tab's dot together.
    Mark({std::stoi(order[0])});
    OpenBook();
    const std::string redDot = std::string(Book) + "/Tabs/HeroBtn/RedPoint";
    EXPECT_TRUE(driver->IsActive(redDot));
    EXPECT_TRUE(driver->IsActive(Tile(order[0]) + "/RedPoint"));

    ASSERT_TRUE(driver->Press(Tile(order[0])));
    driver->Seconds(0.5);
    // Tips are placed under Canvas/4 while the book is under Canvas/1, so the book stays open and
    // its tile can still be read behind them.
    const std::string tips = "Canvas/4/UIBookHeroTipsPanel(Clone)";
    ASSERT_TRUE(UIManager::Instance().IsOpening(UIID::UIBookHeroTipsPanel));
    const Table::HeroCfg* row = Table::Find<Table::TbHero>(std::stoi(order[0]));
    EXPECT_EQ(driver->TextOf(tips + "/Box/Name"), row->Name);
    EXPECT_EQ(driver->TextOf(tips + "/Box/Des"), row->MagicDes);
    EXPECT_TRUE(driver->IsActive(tips + "/Box/Got"));
    EXPECT_FALSE(driver->IsActive(tips + "/Lock"));
    EXPECT_TRUE(driver->Screenshot(Shot("book_hero_tips.png")));
    EXPECT_FALSE(driver->IsActive(Tile(order[0]) + "/RedPoint")) << "the tile's point goes at once";
    EXPECT_FALSE(driver->IsActive(redDot)) << "and the book's dot with the last new hero";
    EXPECT_EQ(RedNodeMgr::Instance().GetRedCount(RedNodeEnum::Main_Book), 0);
    EXPECT_TRUE(PlayerDataManager::Instance().GetUserSaveData().PlayerUnlockNewHero.empty()) << "written to the user";

    ASSERT_TRUE(driver->Press(tips + "/Box/Ok"));
    driver->Seconds(0.3);
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIBookHeroTipsPanel));

    // Tips opened as the lucky draw opens them keep the mark.
    Mark({std::stoi(order[1])});
    UIManager::Instance().Show(UIID::UIBookHeroTipsPanel,
                               engine::Args::Of(UIBookManager::Instance().HeroBookDatas()[1], false));
    driver->Seconds(0.3);
    // The saved list and the red dot count are both read, since the mark has to remain in each of
    // them.
    EXPECT_EQ(PlayerDataManager::Instance().PlayerUnlockNewHero()->size(), 1u);
    EXPECT_EQ(RedNodeMgr::Instance().GetRedCount(RedNodeEnum::Main_Book), 1);
}

TEST_F(BookPanelTest, ALockedHeroLeadsToTheLuckyDraw)
{
    Rebuild({52});
    OpenBook();
    // Showing the locked heroes alone brings 52 to the start of the grid, where its tile can be
    // tapped. In the full list a six-star hero comes after all those with fewer stars.
    driver->Find(Page("HeroPage") + "/TypeDropdown")->GetComponent<engine::Dropdown>()->SetValue(2);
    WaitForChildren(heroGrid, 1);
    ASSERT_TRUE(driver->Press(Tile("52")));
    driver->Seconds(0.5);
    const std::string tips = "Canvas/4/UIBookHeroTipsPanel(Clone)";
    // The locked state swaps the parts of the panel: the lock and the unlock hint appear and the
    // collected sign is hidden, the reverse of the tips for a collected hero.
    EXPECT_TRUE(driver->IsActive(tips + "/Lock"));
    EXPECT_TRUE(driver->IsActive(tips + "/Box/LockTips"));
    EXPECT_FALSE(driver->IsActive(tips + "/Box/Got"));
    EXPECT_TRUE(driver->IsActive(tips + "/Stars6"));
    EXPECT_TRUE(driver->Screenshot(Shot("book_hero_tips_locked.png")));
    ASSERT_TRUE(driver->Press(tips + "/Box/LockTips/Unlock"));
    driver->Seconds(0.5);
    // The unlock button has to close both the tips and the book beneath them, besides opening the
    // draw.
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIBookHeroTipsPanel));
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIBookPanel));
    EXPECT_TRUE(UIManager::Instance().IsOpening(UIID::UILuckyDraw)) << "the lucky draw opens";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BookPanelTest, OnlyABookFromTheNavigationBarReturnsToTheLobby)
{
    Counter returns;
    EventMgr::Instance().RegistEvent(EventEnum::ReturnMain, EventBinding(&returns, &Counter::On));
    Rebuild({});
    // The book closes in both passes, but just one of them may send the event, so the total after
    // the loop is 1 and not 2.
    for (const bool fromBar : {false, true}) {
        OpenBook(fromBar);
        ASSERT_TRUE(driver->Press(std::string(Book) + "/Return"));
        driver->Seconds(0.3);
        EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIBookPanel));
    }
    EXPECT_EQ(returns.count, 1);
}

TEST_F(BookPanelTest, RowsComeBackFromThePoolWithOneTapEach)
{
    Rebuild({});
    OpenBook();
    PressKind("WeaponBtn");
    WaitForChildren(Page("WeaponPage") + "/SoldierGrid", 3);
    // Soldier weapons are listed as 1, 2, 3, so child 1 is weapon 2, the id used for the
    // description below.
    const engine::SceneObject* soldierRow = driver->Find(Page("WeaponPage") + "/SoldierGrid")->GetChild(1);
    ASSERT_TRUE(driver->Press(*soldierRow));
    driver->Seconds(0.5);
    const std::string tips = "Canvas/4/UIBookItemTipsPanel(Clone)";
    EXPECT_EQ(driver->TextOf(tips + "/Box/Name"), "铠甲");
    EXPECT_TRUE(driver->Screenshot(Shot("book_weapon_tips.png")));
    EXPECT_EQ(driver->TextOf(tips + "/Box/Des"), Table::Find<Table::TbSoldierWeapon>(2)->Des);
    // Sprite names count from 1 and picture indexes from 0, so index 1 shows the sprite ending in
    // 2.
    EXPECT_EQ(driver->SpriteOf(tips + "/Item"), "weapon_soldier_2") << "picture 1 in the tips as in the row";
    EXPECT_EQ(soldierRow->Find("Item")->GetComponent<engine::Image>()->SpriteName(), "weapon_soldier_2");
    ASSERT_TRUE(driver->Press(tips + "/Box/Ok"));
    driver->Seconds(0.3);
    EXPECT_FALSE(UIManager::Instance().IsOpening(UIID::UIBookItemTipsPanel));

    ASSERT_TRUE(driver->Press(std::string(Book) + "/Return"));
    driver->Seconds(0.3);
    // Closing the book returns the four hero weapon rows and the three soldier weapon rows to one
    // shared pool.
    EXPECT_EQ(ObjectPoolManager::Instance()->ParkedCount("UIBookPanel/UIBookWeaponItem"), 7);
    OpenBook();
    PressKind("WeaponBtn");
    WaitForChildren(Page("WeaponPage") + "/SoldierGrid", 3);
    EXPECT_EQ(ObjectPoolManager::Instance()->ParkedCount("UIBookPanel/UIBookWeaponItem"), 0) << "all seven reused";
    EXPECT_EQ(ActiveChildren(Page("WeaponPage") + "/HeroGrid").size(), 4u);
    // A row taken from the pool may still carry the listener from its earlier use. If refilling
    // only added another, one tap would be handled twice, so exactly one listener is expected on
    // each reused row.
    for (const engine::SceneObject* grid :
         {driver->Find(Page("WeaponPage") + "/HeroGrid"), driver->Find(Page("WeaponPage") + "/SoldierGrid")})
        for (int i = 0; i < grid->ChildCount(); ++i)
            EXPECT_EQ(grid->GetChild(i)->GetComponent<engine::Button>()->onClick.ListenerCount(), 1)
                << grid->GetChild(i)->Path();
}

}  // namespace
