#include "core/assets/AaMgr.h"

#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/content/ContentCatalog.h"

void AaMgr::Init()
{
    engine::Log::Info("初始化aaMgr");
    cacheHandleDic.clear();
}

void AaMgr::Dispose()
{}

void AaMgr::LoadTableAsync(const std::string& fileName, std::function<void(const TextAsset*)> action)
{
    const std::string address = "Table/" + fileName + ".json";
    if (auto it = cacheHandleDic.find(address); it != cacheHandleDic.end()) {
        if (action) engine::Guard("AaMgr.LoadTableAsync", [&] { action(it->second.Get()); });
        return;
    }
    std::weak_ptr<bool> token = alive;
    auto load = engine::ContentCatalog::Main().Load(address, engine::ContentKind::Text);
    load.OnComplete([this, token, address, action](const engine::Async<engine::ContentHandle>& op) {
        if (token.expired()) return;
        if (!op.Succeeded()) {
            engine::Log::Error("资源加载失败：" + address);
            if (action) action(nullptr);
            return;
        }
        auto [it, added] = cacheHandleDic.try_emplace(address, op.Result().Duplicate());
        if (action) action(it->second.Get());
    });
}
