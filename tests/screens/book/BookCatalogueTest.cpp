/*
 * Checks the book's catalogue against small tables written in memory, without opening a panel. A
 * test calls Load to hand over the tables and initialise the heroes, then Rebuild to set the
 * locked hero ids and have UIBookManager build its lists from both. The lists, pairs, filters and
 * lock flags are then compared with values worked out from those tables. The managers are
 * singletons, so they are reset on both sides of a test, and errors logged in between become test
 * failures. The picture index test at the end needs none of this and runs without the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "config/DataManager.h"
#include "config/Tables.h"
#include "content/heroes/HeroCollect.h"
#include "core/singleton/SingletonReset.h"
#include "engine/Log.h"
#include "net/GameConfiguredMgr.h"
#include "screens/book/BookTables.h"
#include "screens/lobby/book/BookEntry.h"
#include "screens/lobby/book/UIBookManager.h"
#include "support/InMemoryTables.h"

namespace {

using Entry = std::pair<int, int>;  // id, sub type

// Keeps the tables as plain data until a test calls Load, so SetUp itself builds no catalogue.
class BookCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSingletonsForTests();
        engine::Log::SetEcho(false);
        // The hook captures this fixture, so TearDown has to remove it before the object goes
        // away. Other log types pass through without being kept.
        hook = engine::Log::AddHook([this](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error || type == engine::LogType::Exception) errors.push_back(message);
        });
        using BookTables::Rows;
        // Heroes 10 and 11 of 3 stars, 12 and 13 of 4 stars, 14 of 6 stars.
        tables["tbhero"] = Rows("tbhero", {{{"id", 10}, {"star", 3}},
                                           {{"id", 11}, {"star", 3}},
                                           {{"id", 13}, {"star", 4}},
                                           {{"id", 12}, {"star", 4}},
                                           {{"id", 14}, {"star", 6}}});
        tables["tbbosscard"] = Rows("tbbosscard", {{{"id", 1}}, {{"id", 2}}, {{"id", 3}}, {{"id", 4}}, {{"id", 5}}});
        // An unlock of 0 means the decree unlocks nothing; show 0 keeps it out of the book.
        auto decree = [](int id, int show, int unlock) {
            return nlohmann::json{{"id", id}, {"show", show}, {"unlock", unlock}};
        };
        // The rows cover the pairing cases: 1 unlocks the listed 2, 4 names 9, which has no row,
        // 5, 6 and 7 form a chain, and 8 names 3, which is not shown.
        tables["tbzhengling"] =
            Rows("tbzhengling", {decree(1, 1, 2), decree(2, 1, 0), decree(3, 0, 0), decree(4, 1, 9), decree(5, 1, 6),
                                 decree(6, 1, 7), decree(7, 1, 0), decree(8, 1, 3)});
        // Id 9 here and id 4 among the soldier weapons are extra and stand first, so a list copied
        // from the tables would differ from the fixed seven both in content and in order.
        tables["tbweapon"] = Rows("tbweapon", {{{"id", 9}},
                                               {{"id", 5}, {"name", "大剑"}, {"magic_des", "士气+10"}},
                                               {{"id", 6}},
                                               {{"id", 7}},
                                               {{"id", 8}}});
        tables["tbsoldierweapon"] = Rows(
            "tbsoldierweapon", {{{"id", 4}}, {{"id", 1}}, {{"id", 2}, {"name", "铠甲"}, {"des", "护甲"}}, {{"id", 3}}});
        tables["tbwaxseal"] = Rows("tbwaxseal", {{{"id", 1}}, {{"id", 2}}});
    }
    void TearDown() override
    {
        // Errors are reported while the list is complete. The hook goes before the reset, so
        // messages logged by the reset no longer reach this fixture.
        for (const std::string& e : errors) ADD_FAILURE() << e;
        engine::Log::RemoveHook(hook);
        engine::Log::SetEcho(true);
        ResetSingletonsForTests();
    }

    // Has to run before Rebuild, since the catalogue is built from the loaded tables.
    void Load()
    {
        LoadTables(tables);
        HeroCollect::Instance().Init();
    }
    void Rebuild(std::vector<int32_t> locked)
    {
        // The locked ids go in first because SetData reads them while building the entries;
        // changing them afterwards has no effect until the next rebuild.
        GameConfiguredMgr::Instance().remain = std::move(locked);
        UIBookManager::Instance().SetData();
    }

    // Keeps the list's order, so comparing the result checks order as well as content.
    static std::vector<int> Ids(const BookDataList& list)
    {
        std::vector<int> ids;
        for (const UIBookDataPtr& e : list) ids.push_back(e->Id());
        return ids;
    }
    // Hero and soldier weapons are numbered separately, so the id is paired with the sub type: 0
    // for a hero weapon, 1 for a soldier weapon.
    static std::vector<Entry> Weapons(const BookDataList& list)
    {
        std::vector<Entry> entries;
        for (const UIBookDataPtr& e : list) entries.emplace_back(e->Id(), e->SubType());
        return entries;
    }
    // The ids come out in the order of the book list, not in the order they were given to Rebuild.
    static std::vector<int> Locked(const BookDataList& list)
    {
        std::vector<int> ids;
        for (const UIBookDataPtr& e : list)
            if (e->LockItem()) ids.push_back(e->Id());
        return ids;
    }

    std::map<std::string, std::string> tables;
    // Filled by the log hook during the test and turned into failures in TearDown.
    std::vector<std::string> errors;
    // The handle from AddHook, needed to remove that same hook again.
    int hook = 0;
};

TEST_F(BookCatalogueTest, ListsFollowTheTablesWithTheirFixedExceptions)
{
    Load();
    Rebuild({});
    const UIBookManager& book = UIBookManager::Instance();
    EXPECT_EQ(Ids(book.BossBookDatas()), (std::vector<int>{3, 4, 5})) << "the city guards 1 and 2 stay out";
    EXPECT_EQ(Ids(book.ZhengLingBookDatas()), (std::vector<int>{1, 2, 4, 5, 6, 7, 8})) << "only decrees shown";
    EXPECT_EQ(Weapons(book.WeaponBookDatas()),
              (std::vector<Entry>{{5, 0}, {6, 0}, {7, 0}, {8, 0}, {1, 1}, {2, 1}, {3, 1}}))
        << "seven fixed weapons whatever the weapon tables hold";
    EXPECT_EQ(Ids(book.HeroBookDatas()), (std::vector<int>{10, 11, 13, 12, 14})) << "heroes in file order";
    EXPECT_EQ(Ids(book.WaxSealBookDatas()), (std::vector<int>{1, 2}));
    EXPECT_TRUE(book.JinNangBookDatas().empty()) << "an empty table gives an empty list";
}

TEST_F(BookCatalogueTest, DecreePairsTakeTheUnlockedDecreeOnlyWhenItIsListed)
{
    Load();
    Rebuild({});
    // Zero can stand for a missing second decree because no decree in the table has id 0.
    struct Row {
        int first;
        int second;  // 0: none
    };
    std::vector<Row> rows;
    for (const ZhengLingGroupBookData& pair : UIBookManager::Instance().GetZhengLingGroupList())
        rows.push_back({pair.mBookData1->Id(), pair.mBookData2 ? pair.mBookData2->Id() : 0});
    // Decrees 2 and 7 unlock nothing and already stand second in a pair, so they open no row of
    // their own. Decree 6 also stands second, yet opens a row because it unlocks 7.
    const std::vector<std::pair<int, int>> expected = {
        {1, 2},          // unlocks a listed decree
        {4, 0},          // unlocks a decree the table lacks
        {5, 6},          // 6 is unlocked by 5 and unlocks 7: it shows twice
        {6, 7}, {8, 0},  // unlocks a decree that is not shown
    };
    // Stops here on a different length, since the loop below indexes both lists by the same
    // counter.
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(std::make_pair(rows[i].first, rows[i].second), expected[i]) << "row " << i;
}

TEST_F(BookCatalogueTest, HeroLockFollowsTheServerListUntilUnlockedOrRebuilt)
{
    Load();
    Rebuild({12, 14, 99});
    UIBookManager& book = UIBookManager::Instance();
    EXPECT_EQ(Locked(book.HeroBookDatas()), (std::vector<int>{12, 14})) << "an id no hero has locks nothing";

    // Taken before the unlock, so the later check on it shows that the copied list points to the
    // same entries as the catalogue.
    const BookDataList handedOut = book.GetHeroList(0, 0);
    book.UnlockHero(12);
    // No hero has id 77, so this call must change nothing.
    book.UnlockHero(77);
    EXPECT_EQ(Locked(book.HeroBookDatas()), (std::vector<int>{14})) << "unlocked without a rebuild";
    EXPECT_EQ(Locked(handedOut), (std::vector<int>{14})) << "a list handed out shares the entries";

    // Hero 12 is given as locked again and comes back locked, so an earlier UnlockHero does not
    // outlast a rebuild.
    Rebuild({12, 14});
    EXPECT_EQ(Locked(book.HeroBookDatas()), (std::vector<int>{12, 14})) << "the next rebuild reads the list again";
    EXPECT_FALSE(book.BossBookDatas().front()->LockItem()) << "only heroes lock";
}

TEST_F(BookCatalogueTest, HeroFilters)
{
    Load();
    Rebuild({11, 12});
    // Star option 0 keeps all stars and option n keeps heroes of n + 2 stars, so 2 means four
    // stars. Type 0 keeps all heroes, 1 the collected ones and other values the locked ones. With
    // 11 and 12 locked, option 2 finds 13 and 12, and type 1 leaves 13.
    const struct {
        int star;
        int type;
        std::vector<int> ids;
    } cases[] = {
        {0, 0, {10, 11, 13, 12, 14}},
        {1, 0, {10, 11}},  // option 1: three stars
        {2, 1, {13}},      // collected four-star heroes
        {2, 2, {12}},      // locked four-star heroes
        {0, 2, {11, 12}},  // every locked hero
        {0, 7, {11, 12}},  // any other type keeps the locked ones
        {4, 1, {14}},      // option 4: six stars
        {3, 0, {}},        // no five-star hero
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ids(UIBookManager::Instance().GetHeroList(c.star, c.type)), c.ids)
            << "star " << c.star << ", type " << c.type;
}

// The entries are shared with the catalogue, but the list holding them is a copy.
TEST_F(BookCatalogueTest, AFilteredListIsTheCallersOwn)
{
    Load();
    Rebuild({});
    UIBookManager& book = UIBookManager::Instance();
    BookDataList all = book.GetHeroList(0, 0);
    std::reverse(all.begin(), all.end());
    // After the reversal the copy reads 14, 12, 13, 11, 10, so this drops 10.
    all.pop_back();
    EXPECT_EQ(Ids(book.HeroBookDatas()), (std::vector<int>{10, 11, 13, 12, 14}))
        << "sorting or trimming what the filter gave leaves the catalogue's order";
}

TEST_F(BookCatalogueTest, ClearEmptiesEveryListAndASecondRebuildReplacesThem)
{
    Load();
    UIBookManager& book = UIBookManager::Instance();
    // Clearing before anything was built must work too and leave each kind with an empty list.
    book.Clear();
    for (int kind = 0; kind < BookTypeCount; ++kind)
        EXPECT_TRUE(book.BookDatas(static_cast<EBookType>(kind)).empty()) << "kind " << kind << " before a rebuild";
    Rebuild({});
    book.Clear();
    for (int kind = 0; kind < BookTypeCount; ++kind)
        EXPECT_TRUE(book.BookDatas(static_cast<EBookType>(kind)).empty()) << "kind " << kind << " after Clear";
    // BookTypeCount is one past the last kind and has no list, yet the lookup still has to return
    // an empty one.
    EXPECT_TRUE(book.BookDatas(static_cast<EBookType>(BookTypeCount)).empty()) << "a value outside the kinds";
}

TEST_F(BookCatalogueTest, EachEntryReadsTheTableOfItsKind)
{
    Load();
    Rebuild({});
    const UIBookManager& book = UIBookManager::Instance();
    // The cast gives null when the object is of another type, so a non-null result proves which
    // table the entry refers to.
    EXPECT_NE(dynamic_cast<const Table::TbHero*>(book.HeroBookDatas().front()->Cfg()), nullptr);
    EXPECT_NE(dynamic_cast<const Table::TbBossCard*>(book.BossBookDatas().front()->Cfg()), nullptr);
    const BookDataList& weapons = book.WeaponBookDatas();
    // The list starts with the hero weapons and ends with the soldier weapons, so its two ends
    // cover both tables.
    EXPECT_NE(dynamic_cast<const Table::TbWeapon*>(weapons.front()->Cfg()), nullptr);
    EXPECT_NE(dynamic_cast<const Table::TbSoldierWeapon*>(weapons.back()->Cfg()), nullptr);

    const BookEntry::Record heroWeapon = BookEntry::Describe(*weapons[0]);
    EXPECT_EQ(heroWeapon.name, "大剑");
    EXPECT_EQ(heroWeapon.description, "士气+10") << "a hero weapon's description is its skill text";
    EXPECT_EQ(heroWeapon.index, 2);
    // Positions 0 to 3 hold the hero weapons and position 4 soldier weapon 1, so position 5 is
    // soldier weapon 2, whose picture index is 1.
    const BookEntry::Record soldierWeapon = BookEntry::Describe(*weapons[5]);
    EXPECT_EQ(soldierWeapon.description, "护甲");
    EXPECT_EQ(soldierWeapon.index, 1);
    EXPECT_EQ(BookEntry::Describe(*book.HeroBookDatas().front()).source, BookEntry::PictureSource::None)
        << "heroes are drawn by their own tiles";
}

TEST(BookPictureIndex, IdsMapToTheirPictures)
{
    // Index 0 is both the first picture and the fallback for an id outside the range, as with
    // enhancement 10 or wax seal 5. Hero weapons do not start at their lowest id: 7 and 8 take
    // pictures 0 and 1, then 5 and 6 take 2 and 3.
    const struct {
        int (*select)(int);
        const char* what;
        std::vector<std::pair<int, int>> idToIndex;
    } cases[] = {
        {BookEntry::StrengShow, "enhancement", {{1, 0}, {2, 1}, {9, 8}, {10, 0}, {0, 0}}},
        {BookEntry::WaxShow, "wax seal", {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 0}}},
        {BookEntry::BossWeaponShow, "hero weapon", {{7, 0}, {8, 1}, {5, 2}, {6, 3}, {4, 0}, {9, 0}}},
        {BookEntry::SoliderWeaponShow, "soldier weapon", {{1, 0}, {2, 1}, {3, 2}, {4, 0}}},
    };
    for (const auto& c : cases)
        for (const auto& [id, index] : c.idToIndex) EXPECT_EQ(c.select(id), index) << c.what << " " << id;
}

}  // namespace
