#pragma once
// Loads the configuration tables once per process, keeps them by key (the class name lower-cased)
// and announces through OnTableLoaded when all 39 are in: on the tick after the last one arrives,
// with the poll (CheckLoadTableComplete once a second) as the fallback.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/Notification.h"
#include "config/Tables.h"
#include "core/singleton/Singleton.h"

namespace Table {

class DataManager : public Singleton<DataManager> {
public:
    // Fetches the text at "Table/" + fileName + ".json" and calls done with it, or with none when
    // it does not load. The default goes through the asset loader.
    using TextLoader =
        std::function<void(const std::string& fileName, std::function<void(const std::string* text)> done)>;

    DataManager();
    ~DataManager() override;

    void Init() override;
    void Dispose() override;
    void Update() override {}

    // Requests the 39 tables in the fixed order and starts the completion poll.
    void InitTable();
    void CheckLoadTableComplete();

    // The registered table, or none while it is not loaded (TbRankRewardPreview never is).
    template <class T>
    const T* GetData() const
    {
        static const std::string key = T::LowerCase(T::ClassName);
        auto it = tables.find(key);
        return it == tables.end() ? nullptr : dynamic_cast<const T*>(it->second.get());
    }

    // Row 1 of the settings table; none (with an error log) while the table is not loaded. A loaded
    // table without row 1 throws TableLookupError.
    const GameCfg* GameConfig();

    Notification OnTableLoaded;

    void SetTextLoader(TextLoader loader) { textLoader = std::move(loader); }
    bool Complete() const { return bComplete; }
    int PollTimer() const { return timer; }

    static constexpr const char* TablePath = "Table/{0}.json";

private:
    template <class T>
    void AddTable();
    void OnTableText(const std::string& key, std::unique_ptr<TableBase> table, const std::string* text);
    void StartPoll();
    void StopPoll();

    std::map<std::string, std::unique_ptr<TableBase>> tables;
    const TbGameConfig* gameConfig = nullptr;
    // In the order the loads were requested; false while a load is outstanding.
    std::vector<std::pair<std::string, bool>> completeDic;
    bool bComplete = true;
    bool announced = false;
    int timer = -1;
    int soonTimer = -1;  // the one-tick check armed by the last arrival
    TextLoader textLoader;
    // Load callbacks that outlive this manager (a test's loader keeps them) find it gone.
    std::shared_ptr<DataManager*> self;
};

}  // namespace Table
