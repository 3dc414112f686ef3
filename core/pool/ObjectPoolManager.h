#pragma once
// Keeps list items and icons for reuse, by template path. Spawn hands out the item parked last for
// the path, or makes one from the template (fetched through the asset loader the first time, kept
// afterwards). Despawn parks an item inactive under the pool's object. Every 60 s, and whenever more
// than 20 items are parked in all, a sweep destroys, 2 s later, every item still parked then.
//
// Items are components that also implement IPoolItem; the pool holds them by handle, so an item
// destroyed by someone else while parked is simply skipped.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/AaMgr.h"
#include "core/pool/IPoolItem.h"
#include "core/singleton/SceneSingleton.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

class ObjectPoolManager : public SceneSingleton<ObjectPoolManager> {
public:
    static constexpr int totalMaxCount = 20;
    static constexpr int DestroyTime = 60;
    static constexpr bool AutoDestroy = true;
    static constexpr int maxCount = 0;
    static constexpr double DestroyDelay = 2.0;

    void Init();

    // Calls back before returning when an item is parked or the template is kept; after the asset
    // loader has delivered otherwise; never for an empty path or a template that does not load.
    template <class T>
    void Spawn(const std::string& path, engine::SceneObject* parent, std::function<void(T*)> callback)
    {
        SpawnItem(
            path, parent,
            [callback](engine::Component* made) {
                T* item = dynamic_cast<T*>(made);
                if (item && callback) callback(item);
            },
            [](engine::SceneObject& object) -> engine::Component* { return object.GetComponent<T>(); });
    }
    template <class T>
    void Despawn(T* t)
    {
        DespawnItem(t, t);
    }
    void StartAutoDestroy();

    int ParkedCount() const;
    int ParkedCount(const std::string& path) const;
    bool HasTemplate(const std::string& path) const { return templates.count(path) > 0; }
    engine::SceneObject* Root() const { return root.Get(); }

protected:
    void OnDestroy() override;

private:
    using Made = std::function<void(engine::Component*)>;
    using Pick = std::function<engine::Component*(engine::SceneObject&)>;
    void SpawnItem(const std::string& path, engine::SceneObject* parent, Made made, Pick pick);
    void DespawnItem(IPoolItem* item, engine::Component* component);
    engine::Component* MakeItem(const TemplatePtr& source, engine::SceneObject* parent, const Pick& pick);
    engine::Routine DestroyGameObjct(std::string path);

    engine::Handle<engine::SceneObject> root;
    std::map<std::string, std::vector<engine::Handle<engine::Component>>> poolDic;
    std::map<std::string, TemplatePtr> templates;
    int sweepTimer = -1;
};
