/*
 * Loads assets by address along one path: LoadAssetAsync answers from cacheHandleDic or has Fetch
 * ask the catalogue, Kind<T> decodes what arrives, and Keep stores the asset with its content
 * handle. The named loads build an address and hand it to that path. Atlases have a Fetch of their
 * own, which loads the page picture along the same path first, and a second cache by path.
 * Catalogue callbacks that use the loader hold a weak token on alive and do nothing once it has
 * expired.
 */
#include "core/assets/AaMgr.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/helpers/EngineUtils.h"
#include "core/log/RyxDebug.h"
#include "engine/Log.h"
#include "engine/content/ContentCatalog.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace {

// Says for each asset type which content kind to ask the catalogue for and how to decode it. The
// general form has no body, so a type without a specialisation does not compile in the general
// Fetch; atlases need none because their Fetch does not use it.
template <class T>
struct Kind;

template <>
struct Kind<TextAsset> {
    static constexpr engine::ContentKind content = engine::ContentKind::Text;
    static AssetPtr<TextAsset> Decode(const engine::ContentHandle& handle, const std::string&, std::string&)
    {
        // The text shares the hold's lifetime: the asset stays loaded while anyone holds the text.
        auto hold = std::make_shared<engine::ContentHandle>(handle.Duplicate());
        // The aliasing constructor: the pointer is the handle's asset while the count is that of
        // hold, so no text is copied.
        return AssetPtr<TextAsset>(hold, hold->Get());
    }
};

template <>
struct Kind<engine::Template> {
    static constexpr engine::ContentKind content = engine::ContentKind::Template;
    static TemplatePtr Decode(const engine::ContentHandle& handle, const std::string& address, std::string& error)
    {
        // Instances are named after the file: "UIPrefabs/UICommon/MessageTips.prefab" makes "MessageTips(Clone)".
        std::string name = address.substr(address.rfind('/') == std::string::npos ? 0 : address.rfind('/') + 1);
        // The folders are already cut off, so a dot in a folder name cannot shorten the name. Only
        // the last extension goes: "a.b.prefab" gives "a.b".
        if (std::size_t dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
        auto parsed = engine::Template::Parse(handle->Text(), name);
        if (!parsed) error = parsed.error;
        return parsed.value;
    }
};

template <>
struct Kind<engine::Sprite> {
    static constexpr engine::ContentKind content = engine::ContentKind::Image;
    static engine::SpritePtr Decode(const engine::ContentHandle& handle, const std::string& address, std::string& error)
    {
        auto bitmap = engine::Bitmap::Decode(handle->Bytes(), &error);
        // A picture that does not decode gives no sprite, and the reason is left in error for the
        // caller to log.
        return bitmap ? engine::Sprite::FromBitmap(std::move(bitmap), address) : nullptr;
    }
};

// The picture an atlas file draws its sprites from: its "page", else the atlas address ending in .png.
std::string PageOf(const std::string& atlasAddress, const nlohmann::json& doc)
{
    // A text that did not parse arrives as a discarded value, which is not an object, and so falls
    // through to the address rule.
    if (doc.is_object() && doc.contains("page") && doc["page"].is_string()) return doc["page"].get<std::string>();
    std::size_t dot = atlasAddress.rfind('.');
    std::size_t slash = atlasAddress.rfind('/');
    // A dot before the last slash belongs to a folder: "a.b/icons" gives "a.b/icons.png", while
    // "a/icons.json" gives "a/icons.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return atlasAddress + ".png";
    return atlasAddress.substr(0, dot) + ".png";
}

std::string FormatAtlasMissing(AtlasName atlas)
{
    std::string text = "图集{0}没有找到";
    text.replace(text.find("{0}"), 3, AtlasNameText(atlas));
    return text;
}

}  // namespace

// Loads still under way are not cancelled: alive is left as it is, so they enter the emptied cache
// when they finish.
void AaMgr::Init()
{
    engine::Log::Info("初始化aaMgr");
    cacheHandleDic.clear();
    modelAssetDic.clear();
    cacheAtlas.clear();
}

// Forgets the atlases kept by path, and with them the remembered failures. Atlases that loaded
// stay in cacheHandleDic, so the next request finds them there without the catalogue.
void AaMgr::Dispose()
{
    cacheAtlas.clear();
}

// The pointer stays good while other assets are added, since map nodes do not move, but not past
// Init, which clears the map.
const CacheHandle* AaMgr::FindCached(const std::string& assetName) const
{
    auto it = cacheHandleDic.find(assetName);
    return it == cacheHandleDic.end() ? nullptr : &it->second;
}

// Records the link both ways, group in entry and address in group. The early return keeps the two
// lists in step, with each pair listed once however often a group asks.
void AaMgr::Join(CacheHandle& entry, ModelNameEnum modelName)
{
    if (std::find(entry.modelNameList.begin(), entry.modelNameList.end(), modelName) != entry.modelNameList.end())
        return;
    entry.modelNameList.push_back(modelName);
    modelAssetDic[modelName].push_back(entry.assetName);
}

template <class T>
void AaMgr::Keep(const std::string& address, ModelNameEnum modelName, AssetPtr<T> asset, engine::ContentHandle handle)
{
    auto [it, added] = cacheHandleDic.try_emplace(address);
    if (!added) {
        // A second load of the address that began before the first finished stays out of the map
        // (its handle lets go as it goes).
        return;
    }
    it->second.assetName = address;
    it->second.handle = std::move(handle);
    it->second.asset = std::move(asset);
    // The stored pointer has lost its type; LoadAssetAsync compares this kind before it casts the
    // pointer back.
    it->second.kind = typeid(T);
    Join(it->second, modelName);
}

// Calls done either with an asset and a handle, or with no asset and an error text that may be
// empty. It does not touch the cache, which is left to the done that LoadAssetAsync passes.
template <class T>
void AaMgr::Fetch(const std::string& address, std::function<void(AssetPtr<T>, engine::ContentHandle, std::string)> done)
{
    engine::ContentCatalog::Main()
        .Load(address, Kind<T>::content)
        .OnComplete([address, done](const engine::Async<engine::ContentHandle>& op) {
            // An operation may succeed and still carry an empty handle, which counts as a failure
            // here.
            if (!op.Succeeded() || !op.Result()) {
                done(nullptr, {}, op.Error());
                return;
            }
            std::string error;
            AssetPtr<T> asset = Kind<T>::Decode(op.Result(), address, error);
            if (!asset) {
                done(nullptr, {}, error);
                return;
            }
            // The duplicate is a hold of its own for the cache entry, apart from the one the
            // operation carries.
            done(std::move(asset), op.Result().Duplicate(), {});
        });
}

// Chains two loads, the atlas text and then its page, and calls done after both. The
// specialisation has to stand before the instantiations further down, which would otherwise use
// the general Fetch.
template <>
void AaMgr::Fetch<engine::SpriteAtlas>(
    const std::string& address,
    std::function<void(AssetPtr<engine::SpriteAtlas>, engine::ContentHandle, std::string)> done)
{
    std::weak_ptr<bool> token = alive;
    engine::ContentCatalog::Main()
        .Load(address, engine::ContentKind::Text)
        .OnComplete([this, token, address, done](const engine::Async<engine::ContentHandle>& op) {
            // The page load below goes through this loader, so it must still exist.
            if (token.expired()) return;
            if (!op.Succeeded() || !op.Result()) {
                done(nullptr, {}, op.Error());
                return;
            }
            // Shared, so that copies of the page callback use one hold, which keeps the atlas file
            // loaded while the page is fetched.
            auto handle = std::make_shared<engine::ContentHandle>(op.Result().Duplicate());
            std::string text((*handle)->Text());
            // With exceptions turned off, a malformed text gives a discarded value instead of
            // throwing. This parse only serves to find the page; SpriteAtlas::Parse reads the text
            // again below.
            nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
            // The page is an asset of its own, cached like any other picture.
            LoadAssetAsync<engine::Sprite>(ModelNameEnum::Atlas, PageOf(address, doc))
                .OnComplete([text, handle, done](const engine::Async<engine::SpritePtr>& page) {
                    engine::ContentHandle kept = handle->Duplicate();
                    if (!page.Result()) {
                        done(nullptr, {}, "its page did not load");
                        return;
                    }
                    std::string error;
                    auto atlas = engine::SpriteAtlas::Parse(text, page.Result()->GetBitmap(), &error);
                    if (!atlas) {
                        done(nullptr, {}, error);
                        return;
                    }
                    // Error text beside a parsed atlas is only a warning; the atlas is still
                    // delivered.
                    if (!error.empty()) engine::Log::Warning("AaMgr: " + error);
                    done(atlas, std::move(kept), {});
                });
        });
}

// A cached address gives a result that is already complete on return. Otherwise the result is
// pending: the callback completes its captured copy, which stands for the same result as the one
// returned to the caller.
template <class T>
engine::Async<AssetPtr<T>> AaMgr::LoadAssetAsync(ModelNameEnum modelName, const std::string& assetName)
{
    engine::Async<AssetPtr<T>> result;
    if (auto it = cacheHandleDic.find(assetName); it != cacheHandleDic.end()) {
        // The request counts for its group even when the kind check below turns it down.
        Join(it->second, modelName);
        if (it->second.kind != typeid(T)) {
            engine::Log::Error("资源加载失败：" + assetName + " (not of the kind asked for)");
            result.Complete(nullptr);
        } else {
            result.Complete(std::static_pointer_cast<const T>(it->second.asset));
        }
        return result;
    }
    std::weak_ptr<bool> token = alive;
    Fetch<T>(assetName, [this, token, assetName, modelName, result](AssetPtr<T> asset, engine::ContentHandle handle,
                                                                    std::string error) {
        // Without the loader the result is left pending, so nothing waiting on it is called.
        if (token.expired()) return;
        if (!asset) {
            engine::Log::Error("资源加载失败：" + assetName + (error.empty() ? "" : " (" + error + ")"));
            result.Complete(nullptr);
            return;
        }
        // Kept before the result completes, so that a callback asking for the same address again
        // finds it cached.
        Keep<T>(assetName, modelName, asset, std::move(handle));
        result.Complete(std::move(asset));
    });
    return result;
}

// The template bodies are visible only in this source, so other callers link to these four
// instantiations, which the header declares extern. A further type needs a line here and one
// there, besides its Kind or its own Fetch.
template engine::Async<AssetPtr<TextAsset>> AaMgr::LoadAssetAsync<TextAsset>(ModelNameEnum, const std::string&);
template engine::Async<TemplatePtr> AaMgr::LoadAssetAsync<engine::Template>(ModelNameEnum, const std::string&);
template engine::Async<engine::SpritePtr> AaMgr::LoadAssetAsync<engine::Sprite>(ModelNameEnum, const std::string&);
template engine::Async<AssetPtr<engine::SpriteAtlas>> AaMgr::LoadAssetAsync<engine::SpriteAtlas>(ModelNameEnum,
                                                                                                 const std::string&);

engine::Async<AssetPtr<TextAsset>> AaMgr::LoadTextAssetAsync(ModelNameEnum modelName, const std::string& assetName)
{
    return LoadAssetAsync<TextAsset>(modelName, assetName);
}

engine::Async<TemplatePtr> AaMgr::LoadGameObjectAsync(ModelNameEnum modelName, const std::string& assetName)
{
    return LoadAssetAsync<engine::Template>(modelName, assetName);
}

engine::Async<engine::SpritePtr> AaMgr::LoadSpriteAsync(ModelNameEnum modelName, const std::string& assetName)
{
    return LoadAssetAsync<engine::Sprite>(modelName, assetName);
}

engine::Async<engine::SpritePtr> AaMgr::LoadHeroSpriteAsync(ModelNameEnum modelName, const std::string& name)
{
    return LoadSpriteAsync(modelName, "Hero/" + name + ".png");
}

engine::Async<engine::SpritePtr> AaMgr::LoadFaShuSpriteAsync(ModelNameEnum modelName, const std::string& name)
{
    return LoadSpriteAsync(modelName, "Icon/FaShu/" + name + ".png");
}

// The action gets a raw pointer that it does not own. A caller that keeps the text for longer can
// use LoadTextAssetAsync, whose shared pointer holds the asset.
void AaMgr::LoadTableAsync(const std::string& fileName, std::function<void(const TextAsset*)> action)
{
    LoadTextAssetAsync(ModelNameEnum::Table, "Table/" + fileName + ".json")
        .OnComplete([action](const engine::Async<AssetPtr<TextAsset>>& op) {
            if (action) action(op.Result().get());
        });
}

void AaMgr::LoadSpriteAsync(const std::string& fileName, std::function<void(engine::SpritePtr)> action)
{
    LoadSpriteAsync(ModelNameEnum::UI, fileName + ".png")
        .OnComplete([action](const engine::Async<engine::SpritePtr>& op) {
            if (action) action(op.Result());
        });
}

// Takes a short name, unlike LoadUIAsync, which passes its address on as it is:
// "UICommon/MessageTips" becomes "UIPrefabs/UICommon/MessageTips.prefab".
void AaMgr::LoadGameObjectAsync(const std::string& fileName, std::function<void(TemplatePtr)> action)
{
    LoadGameObjectAsync(ModelNameEnum::UI, "UIPrefabs/" + fileName + ".prefab")
        .OnComplete([action](const engine::Async<TemplatePtr>& op) {
            if (action) action(op.Result());
        });
}

void AaMgr::LoadUIAsync(const std::string& fileName, engine::SceneObject* root,
                        std::function<void(engine::SceneObject*)> action)
{
    engine::Handle<engine::SceneObject> parent = root;
    // An empty handle alone cannot tell a root that was never given from one destroyed during the
    // load. In the first case the object is made without a parent, in the second it is not made
    // and the action gets null.
    const bool rooted = root != nullptr;
    LoadGameObjectAsync(ModelNameEnum::UI, fileName)
        .OnComplete([parent, rooted, action](const engine::Async<TemplatePtr>& op) {
            engine::SceneObject* made = nullptr;
            if (op.Result() && (!rooted || parent))
                made = EngineUtils::InstantiateGameObject(*op.Result(), parent.Get());
            if (action) action(made);
        });
}

void AaMgr::LoadSpriteAtlasAsync(AtlasName atlasName, const std::string& spriteName,
                                 std::function<void(engine::SpritePtr)> action)
{
    const std::string path = AtlasPath(atlasName);
    // Shared by the cached and the loaded path, so both treat a missing atlas alike. A sprite that
    // the atlas lacks is passed over without a log line.
    auto deliver = [atlasName, spriteName, action](const AssetPtr<engine::SpriteAtlas>& atlas) {
        if (!atlas) {
            RyxDebug::LogError(FormatAtlasMissing(atlasName));
            return;
        }
        if (engine::SpritePtr sprite = atlas->GetSprite(spriteName); sprite && action) action(sprite);
    };
    if (auto it = cacheAtlas.find(path); it != cacheAtlas.end()) {
        deliver(it->second);
        return;
    }
    std::weak_ptr<bool> token = alive;
    LoadAssetAsync<engine::SpriteAtlas>(ModelNameEnum::Atlas, path)
        .OnComplete([this, token, path, deliver](const engine::Async<AssetPtr<engine::SpriteAtlas>>& op) {
            if (token.expired()) return;
            // Stores a null atlas as well, which is how a failure is remembered: the lookup above
            // then delivers null without another load, until Init or Dispose clears the map. If
            // two requests overlap, the first answer stays in the map and each request delivers
            // its own.
            cacheAtlas.try_emplace(path, op.Result());
            deliver(op.Result());
        });
}
