#pragma once
// The asset loader: every asset by its address from the content catalogue, through one generic load
// that caches what loaded for as long as the app runs.
//
// - A cached address answers before the call returns (a callback form calls back inside the call);
//   an uncached one in a later frame, when the catalogue has delivered.
// - A failed load logs "资源加载失败：" + address as an error, delivers none and stays uncached, so the
//   next request asks the catalogue again. Two requests made before the first finished both ask; the
//   first to finish is cached.
// - An address cached as one kind and asked for as another is a content error: logged, none delivered.
// - Atlases are also kept by path, a failed one as none: every later request for it logs
//   "图集{0}没有找到" and asks the catalogue no more.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/AtlasName.h"
#include "core/assets/CacheHandle.h"
#include "core/assets/ModelNameEnum.h"
#include "core/singleton/Singleton.h"
#include "engine/Async.h"
#include "engine/content/ContentAsset.h"
#include "engine/render/Sprite.h"

namespace engine {
class SceneObject;
class SpriteAtlas;
class Template;
}  // namespace engine

using TextAsset = engine::ContentAsset;
template <class T>
using AssetPtr = std::shared_ptr<const T>;
using TemplatePtr = AssetPtr<engine::Template>;

class AaMgr : public Singleton<AaMgr> {
public:
    void Init() override;
    void Dispose() override;

    // Callback forms; the callback may be empty.
    void LoadTableAsync(const std::string& fileName, std::function<void(const TextAsset*)> action);
    void LoadSpriteAsync(const std::string& fileName, std::function<void(engine::SpritePtr)> action);
    void LoadGameObjectAsync(const std::string& fileName, std::function<void(TemplatePtr)> action);
    // A new object made from the template at the full address, under root with local scale 1; none
    // when the template does not load or root went while it loaded.
    void LoadUIAsync(const std::string& fileName, engine::SceneObject* root,
                     std::function<void(engine::SceneObject*)> action);
    // The sprite of the atlas; nothing is called when the atlas or the sprite is missing.
    void LoadSpriteAtlasAsync(AtlasName atlasName, const std::string& spriteName,
                              std::function<void(engine::SpritePtr)> action);

    // Pending-result forms, by full address.
    engine::Async<AssetPtr<TextAsset>> LoadTextAssetAsync(ModelNameEnum modelName, const std::string& assetName);
    engine::Async<TemplatePtr> LoadGameObjectAsync(ModelNameEnum modelName, const std::string& assetName);
    engine::Async<engine::SpritePtr> LoadSpriteAsync(ModelNameEnum modelName, const std::string& assetName);
    engine::Async<engine::SpritePtr> LoadHeroSpriteAsync(ModelNameEnum modelName, const std::string& name);
    engine::Async<engine::SpritePtr> LoadFaShuSpriteAsync(ModelNameEnum modelName, const std::string& name);
    // The generic load under all the others. T is TextAsset, engine::Template, engine::Sprite or
    // engine::SpriteAtlas.
    template <class T>
    engine::Async<AssetPtr<T>> LoadAssetAsync(ModelNameEnum modelName, const std::string& assetName);

    bool IsCached(const std::string& assetName) const { return cacheHandleDic.count(assetName) > 0; }
    const CacheHandle* FindCached(const std::string& assetName) const;
    // Groups and their addresses, in the order they first asked.
    const std::map<ModelNameEnum, std::vector<std::string>>& ModelAssets() const { return modelAssetDic; }

private:
    template <class T>
    void Fetch(const std::string& address, std::function<void(AssetPtr<T>, engine::ContentHandle, std::string)> done);
    template <class T>
    void Keep(const std::string& address, ModelNameEnum modelName, AssetPtr<T> asset, engine::ContentHandle handle);
    void Join(CacheHandle& entry, ModelNameEnum modelName);

    std::map<std::string, CacheHandle> cacheHandleDic;
    std::map<ModelNameEnum, std::vector<std::string>> modelAssetDic;
    std::map<std::string, AssetPtr<engine::SpriteAtlas>> cacheAtlas;
    // Catalogue answers that arrive after a test reset find the loader gone.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

extern template engine::Async<AssetPtr<TextAsset>> AaMgr::LoadAssetAsync<TextAsset>(ModelNameEnum, const std::string&);
extern template engine::Async<TemplatePtr> AaMgr::LoadAssetAsync<engine::Template>(ModelNameEnum, const std::string&);
extern template engine::Async<engine::SpritePtr> AaMgr::LoadAssetAsync<engine::Sprite>(ModelNameEnum,
                                                                                       const std::string&);
extern template engine::Async<AssetPtr<engine::SpriteAtlas>> AaMgr::LoadAssetAsync<engine::SpriteAtlas>(
    ModelNameEnum, const std::string&);
