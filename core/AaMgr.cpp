/*
 * Reads table texts from disk inside the call and keeps each one in a map by address, so a loaded
 * table is not read again until Init or SetContentFolder empties the map. A failed read is not
 * kept, so the next request tries the file again.
 */
#include "core/AaMgr.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/AppData.h"
#include "engine/Guard.h"
#include "engine/Log.h"

AaMgr& AaMgr::Instance()
{
    static AaMgr instance;
    return instance;
}

void AaMgr::Init()
{
    engine::Log::Info("初始化aaMgr");
    cacheHandleDic.clear();
}

void AaMgr::Dispose() {}

void AaMgr::SetContentFolder(std::string folder)
{
    contentFolder = std::move(folder);
    // Addresses do not include the folder, so texts kept from the old folder would answer for the
    // new one.
    cacheHandleDic.clear();
}

std::string AaMgr::ContentFolder() const
{
    if (!contentFolder.empty())
        return contentFolder;
    return (std::filesystem::path(engine::AppData::BinaryFolder()) / "assets").string();
}

void AaMgr::LoadTableAsync(const std::string& fileName, std::function<void(const TextAsset*)> action)
{
    const std::string address = "Table/" + fileName + ".json";
    const TextAsset* asset = nullptr;
    if (auto it = cacheHandleDic.find(address); it != cacheHandleDic.end()) {
        asset = &it->second;
    } else {
        std::ifstream in(std::filesystem::path(ContentFolder()) / address, std::ios::binary);
        if (in) {
            std::ostringstream text;
            text << in.rdbuf();
            // Map nodes stay put as others are added, so this pointer holds until the cache is
            // cleared.
            asset = &cacheHandleDic.emplace(address, TextAsset{text.str()}).first->second;
        } else {
            engine::Log::Error("资源加载失败：" + address);
        }
    }
    if (action)
        engine::Guard("AaMgr.LoadTableAsync", [&] { action(asset); });
}
