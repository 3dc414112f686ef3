/*
 * Drives a DataManager through a loader that only records requests, so each test chooses when a
 * table's text arrives, whether it fails, and what it contains. A test normally calls InitTable,
 * adds subscribers to OnTableLoaded, delivers texts and then either calls CheckLoadTableComplete
 * itself or advances the shared timer so that the poll does it. The fixture resets the singletons
 * before anything else is built, because the timer is shared between tests. Results are read from
 * the subscriber calls, the table pointers and the captured log lines.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "config/DataManager.h"
#include "core/singleton/SingletonReset.h"
#include "core/timer/Timer.h"
#include "engine/Log.h"

namespace {

using namespace Table;

// Keeps each table's completion callback so a test decides when, and with what, it arrives.
class FakeLoader {
public:
    // The returned function holds a pointer to this FakeLoader, so the loader must outlive every
    // use of it. A repeated request for one name adds a second entry to requested but replaces the
    // callback in pending.
    DataManager::TextLoader Loader()
    {
        return [this](const std::string& fileName, std::function<void(const std::string*)> done) {
            requested.push_back(fileName);
            pending[fileName] = std::move(done);
        };
    }
    // Calls a copy of the callback and leaves the entry in pending, so one key can be delivered
    // several times with different texts. The text is passed by address and only lives for the
    // duration of the call. A key that was never requested makes at() throw.
    void Deliver(const std::string& key, const std::string& text = "[]")
    {
        auto done = pending.at(key);
        done(&text);
    }
    // A null text pointer is how a failed load is reported, as opposed to an empty table, which
    // arrives as "[]".
    void Fail(const std::string& key) { pending.at(key)(nullptr); }
    // Answers in request order, and also answers again for tables a test has already delivered. A
    // delivery must not cause a new request, since that would grow the vector being walked.
    void DeliverAllBut(const std::string& skipped = {})
    {
        for (const auto& key : requested)
            if (key != skipped) Deliver(key);
    }

    std::vector<std::string> requested;
    std::map<std::string, std::function<void(const std::string*)>> pending;
};

class LogCapture {
public:
    LogCapture()
    {
        engine::Log::SetEcho(false);
        // The hook captures this, so the object must stay in place until the destructor has
        // removed the hook.
        hook = engine::Log::AddHook([this](const std::string& message, const std::string&, engine::LogType type) {
            lines.push_back({message, type});
        });
    }
    ~LogCapture()
    {
        engine::Log::RemoveHook(hook);
        engine::Log::SetEcho(true);
    }
    // Counts lines, not occurrences: the type must match exactly and the text may appear anywhere
    // in the message.
    int Count(const std::string& part, engine::LogType type) const
    {
        int n = 0;
        for (const auto& line : lines)
            if (line.type == type && line.message.find(part) != std::string::npos) ++n;
        return n;
    }

    struct Line {
        std::string message;
        engine::LogType type;
    };
    std::vector<Line> lines;

private:
    int hook = 0;
};

// Puts the reset into a constructor so that it can run as part of the fixture's member
// initialisation, ahead of the members declared after it.
struct FreshSingletons {
    FreshSingletons() { ResetSingletonsForTests(); }
};

class DataManagerTest : public testing::Test {
protected:
    // The loader is set before Init, and InitTable is left to the tests so that they can check the
    // state before it or swap the loader first.
    DataManagerTest()
    {
        manager.SetTextLoader(loader.Loader());
        manager.Init();
    }

    // Advances the timer in frames of 100 ms; returns the time reached.
    int RunFrames(int frames)
    {
        // The time moves on before the tick, so a subscriber that reads it sees the end of the
        // current frame: the first frame reports 100. Counting in whole milliseconds keeps the
        // comparisons exact.
        for (int i = 0; i < frames; ++i) {
            now += 100;
            Timer::Instance().Tick(0.1);
        }
        return now;
    }

    // Must stay the first member: members are built in declaration order, and the reset has to
    // precede the log hook, the loader and the manager.
    FreshSingletons fresh;
    int now = 0;
    LogCapture log;
    // Declared before the manager and therefore destroyed after it, because the manager is given a
    // function that points back into this loader.
    FakeLoader loader;
    DataManager manager;
};

// A single settings row with id 1. GameConfigFailsClearlyWithoutRowOne searches for the id field
// by its exact spelling, including the space after the colon.
const std::string kSettings = R"([{"id": 1, "refresh_shop_coin": 5, "interest_limit": 5, "discount": 0,
    "pub_max_count": 2, "bag_max_count": 2, "hero_weapon": 10, "jin_nang": 30, "zhen_tu": 30, "soldier": 20,
    "soldier_weapon": 10, "package_soldier_greater": 20, "shibai_talk": "1*2", "send_mail_cost": ""}])";

TEST_F(DataManagerTest, RequestsTheTablesInTheFixedOrder)
{
    manager.InitTable();
    const std::vector<std::string> expected = {
        "tbgameconfig", "tblevelbattle",   "tbgongpin",           "tbbosscard",     "tbhero",        "tbweapon",
        "tbzhengling",  "tblevelboss",     "tblevelgongpin",      "tbcard",         "tbstrengcard",  "tbwaxseal",
        "tbui",         "tblevelpackage",  "tblevelhero",         "tbleveljinnang", "tblevelzhentu", "tblevelfashu",
        "tbpackage",    "tbcardtype",      "tbmonster",           "tbstageinfo",    "tbzhentu",      "tbjinnang",
        "tbfashu",      "tbhead",          "tbsoldierweapon",     "tbcamp",         "tbdeck",        "tbguide",
        "tbdifficulty", "tbguidepeizhi",   "tbheroescombination", "tbtext",         "tbitem",        "tbnewbie",
        "tblanguage",   "tblevelzhenling", "tbachievement"};
    EXPECT_EQ(loader.requested, expected);
    EXPECT_EQ(log.Count("DataManager 初始化--->", engine::LogType::Log), 1);
}

TEST_F(DataManagerTest, CompletionIsAnnouncedOnceToTheSubscribersPresentWhenItStarts)
{
    manager.InitTable();
    loader.DeliverAllBut();
    std::vector<std::string> calls;
    int lateId = 0;
    manager.OnTableLoaded.Add([&] {
        calls.push_back("first");
        // Adds to the subscriber list while it is being announced. The new entry must neither
        // disturb the walk nor be called, even by the later checks.
        lateId = manager.OnTableLoaded.Add([&] { calls.push_back("late"); });
    });
    int secondId = 0;
    // The id is known only once Add has returned, so the callback captures the variable by
    // reference and reads it when the announcement runs.
    secondId = manager.OnTableLoaded.Add([&] {
        calls.push_back("second");
        manager.OnTableLoaded.Remove(secondId);
    });
    manager.OnTableLoaded.Add([&] { calls.push_back("third"); });

    manager.CheckLoadTableComplete();
    manager.CheckLoadTableComplete();
    manager.CheckLoadTableComplete();

    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_NE(lateId, 0);
    EXPECT_TRUE(manager.Complete());
    EXPECT_EQ(log.Count("表格加载完毕", engine::LogType::Log), 1);
    // One line for each of the 39 names in the request order test.
    EXPECT_EQ(log.Count("已加载", engine::LogType::Log), 39);
}

TEST_F(DataManagerTest, ASubscriberRemovedDuringTheAnnouncementIsNotCalled)
{
    manager.InitTable();
    loader.DeliverAllBut();
    std::vector<std::string> calls;
    // Still 0 when the first subscriber is added, but set to the real id before the announcement
    // reads it through the reference.
    int goneId = 0;
    manager.OnTableLoaded.Add([&] {
        calls.push_back("first");
        manager.OnTableLoaded.Remove(goneId);
    });
    goneId = manager.OnTableLoaded.Add([&] { calls.push_back("gone"); });
    manager.OnTableLoaded.Add([&] { calls.push_back("third"); });
    manager.CheckLoadTableComplete();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
}

TEST_F(DataManagerTest, AFailingSubscriberDoesNotStopTheOthersOrRepeatTheAnnouncement)
{
    manager.InitTable();
    loader.DeliverAllBut();
    int later = 0;
    // The exception must be caught per subscriber: the next one still runs, and the second check
    // must not announce again, so "boom" is logged once.
    manager.OnTableLoaded.Add([] { throw std::runtime_error("boom"); });
    manager.OnTableLoaded.Add([&] { ++later; });
    manager.CheckLoadTableComplete();
    manager.CheckLoadTableComplete();
    EXPECT_EQ(later, 1);
    EXPECT_EQ(log.Count("boom", engine::LogType::Exception), 1);
}

TEST_F(DataManagerTest, EverythingInIsAnnouncedAtTheNextTickNotTheFirstSecond)
{
    manager.InitTable();
    loader.DeliverAllBut();
    std::vector<int> announcedAt;
    manager.OnTableLoaded.Add([&] { announcedAt.push_back(now); });
    ASSERT_NE(manager.PollTimer(), -1);
    // Saved now because PollTimer() returns -1 after the announcement, and the old id is needed to
    // show that the timer has stopped.
    const int timer = manager.PollTimer();
    EXPECT_TRUE(announcedAt.empty());
    RunFrames(1);
    RunFrames(50);
    // The announcement comes at the first 100 ms frame, not at 1000, and the 50 further frames add
    // no second entry.
    EXPECT_EQ(announcedAt, (std::vector<int>{100}));
    EXPECT_EQ(log.Count("表格加载完毕", engine::LogType::Log), 1);
    EXPECT_FALSE(Timer::Instance().IsActive(timer));
    EXPECT_EQ(manager.PollTimer(), -1);
}

TEST_F(DataManagerTest, ALateTableIsAnnouncedAtTheTickAfterItArrives)
{
    manager.InitTable();
    loader.DeliverAllBut("tbui");
    std::vector<int> announcedAt;
    manager.OnTableLoaded.Add([&] { announcedAt.push_back(now); });
    // Reaches 2400 with one table missing. The table then arrives between frames, so the
    // announcement falls at 2500 rather than on the next whole second, 3000.
    RunFrames(24);
    EXPECT_TRUE(announcedAt.empty());
    loader.Deliver("tbui");
    EXPECT_TRUE(announcedAt.empty());
    RunFrames(1);
    RunFrames(20);
    EXPECT_EQ(announcedAt, (std::vector<int>{2500}));
}

// Loads that answer inside the request (a cached table) all arrive while InitTable is still adding:
// the announcement still waits for the subscriber that InitGame adds right after.
TEST_F(DataManagerTest, TablesThatArriveInsideInitTableAreAnnouncedToTheLaterSubscriber)
{
    // The request is recorded before it is answered, because Deliver looks the callback up in
    // pending.
    manager.SetTextLoader([this](const std::string& key, std::function<void(const std::string*)> done) {
        loader.Loader()(key, std::move(done));
        loader.Deliver(key);
    });
    manager.InitTable();
    int announced = 0;
    manager.OnTableLoaded.Add([&] { ++announced; });
    EXPECT_EQ(announced, 0);
    RunFrames(1);
    EXPECT_EQ(announced, 1);
    RunFrames(30);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(log.Count("表格加载完毕", engine::LogType::Log), 1);
}

TEST_F(DataManagerTest, WithoutATableThePollRunsEverySecondForever)
{
    manager.InitTable();
    loader.DeliverAllBut("tbtext");
    int announced = 0;
    manager.OnTableLoaded.Add([&] { ++announced; });
    // 600 frames of 100 ms make a minute, after which the poll must still be active.
    RunFrames(600);
    EXPECT_EQ(announced, 0);
    EXPECT_TRUE(Timer::Instance().IsActive(manager.PollTimer()));
}

TEST_F(DataManagerTest, CompletionWaitsForTheLastTable)
{
    manager.InitTable();
    int announced = 0;
    manager.OnTableLoaded.Add([&] { ++announced; });
    loader.DeliverAllBut("tbachievement");
    manager.CheckLoadTableComplete();
    manager.CheckLoadTableComplete();
    EXPECT_FALSE(manager.Complete());
    EXPECT_EQ(announced, 0);
    loader.Deliver("tbachievement");
    // A delivery only registers the table. The announcement needs a later check, even for the last
    // table.
    EXPECT_EQ(announced, 0);
    manager.CheckLoadTableComplete();
    EXPECT_EQ(announced, 1);
}

TEST_F(DataManagerTest, ATableThatNeverArrivesKeepsTheStartUpWaiting)
{
    manager.InitTable();
    int announced = 0;
    manager.OnTableLoaded.Add([&] { ++announced; });
    loader.DeliverAllBut("tbhero");
    loader.Fail("tbhero");
    for (int tick = 0; tick < 10; ++tick) manager.CheckLoadTableComplete();
    EXPECT_EQ(announced, 0);
    EXPECT_FALSE(manager.Complete());
    EXPECT_EQ(manager.GetData<TbHero>(), nullptr);
    // One failed table blocks completion but not access to the tables that did arrive.
    EXPECT_NE(manager.GetData<TbWeapon>(), nullptr);
}

TEST_F(DataManagerTest, AMalformedTableIsLoggedAsAnErrorAndStaysUnloaded)
{
    manager.InitTable();
    int announced = 0;
    manager.OnTableLoaded.Add([&] { ++announced; });
    loader.DeliverAllBut("tbcard");
    // The first row is valid and the second has text where a number belongs. One bad row rejects
    // the whole table, and the message gives both the row's id, 2, and its zero-based position, 1.
    loader.Deliver("tbcard", R"([{"id": 1, "color_type": 1, "value": 1, "price": 1},
                                 {"id": 2, "color_type": "Jian", "value": 2, "price": 1}])");
    manager.CheckLoadTableComplete();
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(manager.GetData<TbCard>(), nullptr);
    EXPECT_EQ(
        log.Count("tbcard: row id 2 (index 1): field \"color_type\": a number is required", engine::LogType::Error), 1);
    EXPECT_EQ(log.Count("配置表tbcard已加载", engine::LogType::Log), 0);
}

TEST_F(DataManagerTest, GetDataFindsOnlyRegisteredTables)
{
    manager.InitTable();
    EXPECT_EQ(manager.GetData<TbHero>(), nullptr);
    // An empty array still counts as a loaded table, so the pointer becomes non-null even without
    // rows.
    loader.Deliver("tbhero", R"([])");
    const TbHero* heroes = manager.GetData<TbHero>();
    ASSERT_NE(heroes, nullptr);
    EXPECT_EQ(manager.GetData<TbHero>(), heroes);
    // This table is not among the requested ones, so it stays null before and after completion.
    EXPECT_EQ(manager.GetData<TbRankRewardPreview>(), nullptr);
    loader.DeliverAllBut();
    manager.CheckLoadTableComplete();
    EXPECT_EQ(manager.GetData<TbRankRewardPreview>(), nullptr);
}

TEST_F(DataManagerTest, ASecondTextForARegisteredKeyKeepsTheFirstTable)
{
    manager.InitTable();
    loader.Deliver("tbhead", R"([{"id": 1, "path": "first"}])");
    const TbHead* first = manager.GetData<TbHead>();
    // The pointer from the first delivery must stay valid and keep its row. The loaded message is
    // still logged for both deliveries, hence the count of 2.
    loader.Deliver("tbhead", R"([{"id": 1, "path": "second"}])");
    EXPECT_EQ(manager.GetData<TbHead>(), first);
    EXPECT_EQ(first->Get(1).Path, "first");
    EXPECT_EQ(log.Count("配置表tbhead已加载", engine::LogType::Log), 2);
}

TEST_F(DataManagerTest, GameConfigIsRowOneOnceTheSettingsAreLoaded)
{
    EXPECT_EQ(manager.GameConfig(), nullptr);
    // Each call without settings logs its own error, so two calls give two lines, and the
    // successful calls below must leave that count alone.
    EXPECT_EQ(manager.GameConfig(), nullptr);
    EXPECT_EQ(log.Count("---没有获取到配置表GameConfig数据---", engine::LogType::Error), 2);

    manager.InitTable();
    loader.Deliver("tbgameconfig", kSettings);
    const GameCfg* settings = manager.GameConfig();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->RefreshShopCoin, 5);
    EXPECT_EQ(settings->ShibaiTalk, "1*2");
    EXPECT_EQ(manager.GameConfig(), settings);
    EXPECT_EQ(log.Count("---没有获取到配置表GameConfig数据---", engine::LogType::Error), 2);
}

TEST_F(DataManagerTest, GameConfigFailsClearlyWithoutRowOne)
{
    manager.InitTable();
    std::string withoutRowOne = kSettings;
    // The 7 characters replaced are exactly the id field with its value, which leaves a loaded
    // settings table whose only row has id 2.
    withoutRowOne.replace(withoutRowOne.find("\"id\": 1"), 7, "\"id\": 2");
    loader.Deliver("tbgameconfig", withoutRowOne);
    ASSERT_NE(manager.GetData<TbGameConfig>(), nullptr);
    try {
        // A missing table gives null, but a loaded table without row 1 throws, with the table name
        // and id in the message.
        manager.GameConfig();
        FAIL() << "expected a lookup error";
    } catch (const TableLookupError& e) {
        EXPECT_STREQ(e.what(), "tbgameconfig: no row with id 1");
    }
}

TEST_F(DataManagerTest, LoadCallbacksArrivingAfterTheManagerIsGoneDoNothing)
{
    // Declared outside the inner block so that its stored callbacks outlive the manager they were
    // made for.
    FakeLoader lateLoader;
    {
        DataManager shortLived;
        shortLived.SetTextLoader(lateLoader.Loader());
        shortLived.Init();
        shortLived.InitTable();
    }
    lateLoader.DeliverAllBut();
    // The fixture's own manager never requests tables here, so any loaded message could only come
    // from the destroyed one.
    EXPECT_EQ(log.Count("已加载", engine::LogType::Log), 0);
}

}  // namespace
