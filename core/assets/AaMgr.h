#pragma once
// Stand-in: the least its callers need until the real one is built (what it covers is said below).
// Stands in for the asset loader until it is built: only the table text load, through the content catalogue.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/singleton/Singleton.h"
#include "engine/content/ContentAsset.h"

using TextAsset = engine::ContentAsset;

class AaMgr : public Singleton<AaMgr> {
public:
    void Init() override;
    void Dispose() override;

    // Loads "Table/" + fileName + ".json" and calls action with the text asset, or with none when
    // the address does not load ("资源加载失败：" + address is then logged as an error and the next
    // request asks the catalogue again). A cached address calls back before the call returns.
    void LoadTableAsync(const std::string& fileName, std::function<void(const TextAsset*)> action);

private:
    std::map<std::string, engine::ContentHandle> cacheHandleDic;
    // Catalogue answers that arrive after a test reset find the loader gone.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
