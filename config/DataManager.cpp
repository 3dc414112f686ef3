/*
 * Requests each table's text by key and records arrivals in completeDic, where a key turns true
 * only once its text has parsed. InitTable queues the requests, OnTableText parses and stores each
 * answer, and CheckLoadTableComplete scans the list from a timer and announces at most once per
 * InitTable. Both timers capture this, so StopPoll has to cancel them before the manager goes
 * away.
 */
#include "config/DataManager.h"

#include "core/assets/AaMgr.h"
#include "core/log/RyxDebug.h"
#include "core/timer/Timer.h"

namespace Table {

namespace {

void LogInfo(const std::string& message)
{
    RyxDebug::Log(message, RyxDebug::COLOR::BABYBLUE);
}

void LogError(const std::string& message)
{
    RyxDebug::LogError(message);
}

void LoadThroughAssetLoader(const std::string& fileName, std::function<void(const std::string*)> done)
{
    AaMgr::Instance().LoadTableAsync(fileName, [done = std::move(done)](const TextAsset* asset) {
        if (asset) {
            // The copy lives only for the duration of done, so a receiver must parse or copy the
            // text before it returns, as OnTableText does.
            std::string text(asset->Text());
            done(&text);
        } else {
            done(nullptr);
        }
    });
}

}  // namespace

DataManager::DataManager() : textLoader(LoadThroughAssetLoader), self(std::make_shared<DataManager*>(this))
{}

DataManager::~DataManager()
{
    StopPoll();
}

void DataManager::Init()
{
    completeDic.clear();
    LogInfo("DataManager 初始化--->");
}

void DataManager::Dispose()
{
    gameConfig = nullptr;
    completeDic.clear();
}

void DataManager::InitTable()
{
    AddTable<TbGameConfig>();
    AddTable<TbLevelBattle>();
    AddTable<TbGongPin>();
    AddTable<TbBossCard>();
    AddTable<TbHero>();
    AddTable<TbWeapon>();
    AddTable<TbZhengLing>();
    AddTable<TbLevelBoss>();
    AddTable<TbLevelGongPin>();
    AddTable<TbCard>();
    AddTable<TbStrengCard>();
    AddTable<TbWaxSeal>();
    AddTable<TbUI>();
    AddTable<TbLevelPackage>();
    AddTable<TbLevelHero>();
    AddTable<TbLevelJinNang>();
    AddTable<TbLevelZhenTu>();
    AddTable<TbLevelFaShu>();
    AddTable<TbPackage>();
    AddTable<TbCardType>();
    AddTable<TbMonster>();
    AddTable<TbStageInfo>();
    AddTable<TbZhenTu>();
    AddTable<TbJinNang>();
    AddTable<TbFaShu>();
    AddTable<TbHead>();
    AddTable<TbSoldierWeapon>();
    AddTable<TbCamp>();
    AddTable<TbDeck>();
    AddTable<TbGuide>();
    AddTable<TbDifficulty>();
    AddTable<TbGuidePeiZhi>();
    AddTable<TbHeroesCombination>();
    AddTable<TbText>();
    AddTable<TbItem>();
    AddTable<TbNewbie>();
    AddTable<TbLanguage>();
    AddTable<TbLevelZhenLing>();
    AddTable<TbAchievement>();
    // Re-arms the announcement. Answers that arrived during the calls above have at most armed a
    // timer, so none of them has announced yet.
    announced = false;
    StartPoll();
}

template <class T>
void DataManager::AddTable()
{
    const std::string key = T::LowerCase(T::ClassName);
    // A key listed twice is refused before a second request goes out, so completeDic holds one
    // entry per key.
    for (const auto& entry : completeDic)
        if (entry.first == key) {
            LogError("配置表" + key + "重复加载");
            return;
        }
    // The entry must exist before the request: a loader may answer inside the textLoader call, and
    // OnTableText can only mark a key that is already listed.
    completeDic.emplace_back(key, false);
    std::weak_ptr<DataManager*> weak = self;
    textLoader(key, [weak, key](const std::string* text) {
        if (auto alive = weak.lock()) (*alive)->OnTableText(key, std::make_unique<T>(), text);
    });
}

void DataManager::OnTableText(const std::string& key, std::unique_ptr<TableBase> table, const std::string* text)
{
    // No text: the asset loader has logged the failed address; the key stays outstanding.
    if (!text) return;
    try {
        table->_LoadData(*text);
    } catch (const std::exception& e) {
        // The start-up now waits in InitGame for good; say why.
        LogError(std::string("配置表加载失败：") + e.what());
        return;
    }
    // An existing table under this key is kept and the new one dropped, so pointers that GetData
    // or gameConfig already hold stay valid.
    tables.try_emplace(key, std::move(table));
    bool allIn = true;
    for (auto& entry : completeDic) {
        if (entry.first == key) entry.second = true;
        allIn = allIn && entry.second;
    }
    LogInfo("配置表" + key + "已加载");
    // The last table in: announce on the next tick instead of waiting for the poll. Not from inside
    // this callback: a load that answers at once runs it while InitTable is still adding tables,
    // before the InitGame state has subscribed.
    if (allIn && !announced && soonTimer == -1)
        soonTimer = Timer::Instance().CallLater([this] {
            // Cleared first, so that StopPoll, reached through the check below, does not remove
            // the timer that is just firing.
            soonTimer = -1;
            // The list is scanned again because allIn may have been true too early: with a loader
            // that answers at once, the first table is the only entry, already true, and arms this
            // tick before the second is added.
            CheckLoadTableComplete();
        });
}

void DataManager::CheckLoadTableComplete()
{
    bComplete = true;
    for (const auto& entry : completeDic)
        if (!entry.second) {
            bComplete = false;
            break;
        }
    if (!bComplete || announced) return;
    LogInfo("表格加载完毕");
    // Stop the poll before the subscribers run: a failing one must not make the next tick announce again.
    announced = true;
    StopPoll();
    if (!OnTableLoaded.Empty()) OnTableLoaded.Invoke();
}

void DataManager::StartPoll()
{
    // Drops a loop left from an earlier InitTable, so one poll runs at a time.
    if (timer != -1) Timer::Instance().RemoveTimer(timer);
    timer = Timer::Instance().AddLoop(1000, [this] { CheckLoadTableComplete(); });
}

void DataManager::StopPoll()
{
    if (timer != -1) Timer::Instance().RemoveTimer(timer);
    timer = -1;
    if (soonTimer != -1) Timer::Instance().RemoveTimer(soonTimer);
    soonTimer = -1;
}

const GameCfg* DataManager::GameConfig()
{
    // Only a found table is cached; after a miss the next call looks it up again.
    if (!gameConfig) {
        gameConfig = GetData<TbGameConfig>();
        if (!gameConfig) {
            LogError("---没有获取到配置表GameConfig数据---");
            return nullptr;
        }
    }
    return &gameConfig->Get(1);
}

}  // namespace Table
