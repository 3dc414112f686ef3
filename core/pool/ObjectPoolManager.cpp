/*
 * Reuses scene objects by parking them in one stack per template path. A spawn tries the parked
 * items, then the kept template, and only then an asynchronous load, while a despawn puts the item
 * back on its stack. Sweeps come from the timer or from too many parked items, and they start one
 * delayed routine per path. Init must run first, as it sets the root that parked items hang under.
 * Handles guard whatever may be destroyed between a call and its callback.
 */
#include "core/pool/ObjectPoolManager.h"

#include <utility>

#include "core/helpers/EngineUtils.h"
#include "core/log/RyxDebug.h"
#include "core/timer/Timer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

void ObjectPoolManager::Init()
{
    Object().SetKeepAcrossScenes(true);
    root = &Object();
    poolDic.clear();
    templates.clear();
    // A repeated Init would otherwise leave the earlier timer running beside the new one.
    Timer::Instance().RemoveTimer(sweepTimer);
    engine::Handle<ObjectPoolManager> self(this);
    // The sweep timer is app-wide, not bound to an owner; the handle only keeps a gone pool from being swept.
    sweepTimer = Timer::Instance().AddLoop(DestroyTime * 1000, [self] {
        if (ObjectPoolManager* pool = self.Get()) pool->StartAutoDestroy();
    });
}

void ObjectPoolManager::OnDestroy()
{
    if (sweepTimer != -1) Timer::Instance().RemoveTimer(sweepTimer);
    sweepTimer = -1;
    SceneSingleton<ObjectPoolManager>::OnDestroy();
}

engine::Component* ObjectPoolManager::MakeItem(const TemplatePtr& source, engine::SceneObject* parent, const Pick& pick)
{
    engine::SceneObject* object = EngineUtils::InstantiateGameObject(*source, parent);
    if (!object) return nullptr;
    engine::Component* item = pick(*object);
    // The template lacks the wanted component, so the fresh object is destroyed here; nobody else
    // holds it yet.
    if (!item) {
        RyxDebug::LogError("ObjectPoolManager: " + source->Name() + " has no component of the item's class");
        engine::Destroy(object);
        return nullptr;
    }
    object->SetActive(true);
    return item;
}

void ObjectPoolManager::SpawnItem(const std::string& path, engine::SceneObject* parent, Made made, Pick pick)
{
    if (path.empty()) return;
    if (auto stack = poolDic.find(path); stack != poolDic.end()) {
        // Handles of destroyed items are dropped until a live one turns up. If the stack runs
        // empty, the template path below takes over.
        while (!stack->second.empty()) {
            engine::Handle<engine::Component> parked = stack->second.back();
            stack->second.pop_back();
            engine::Component* item = parked.Get();
            if (!item) continue;  // destroyed while parked
            item->Object().SetActive(true);
            item->Object().SetParent(parent, true);
            made(item);
            return;
        }
    }
    if (auto kept = templates.find(path); kept != templates.end()) {
        if (engine::Component* item = MakeItem(kept->second, parent, pick)) made(item);
        return;
    }
    engine::Handle<ObjectPoolManager> self(this);
    engine::Handle<engine::SceneObject> under = parent;
    // Remembers whether a parent was asked for. When the load ends, an empty handle alone could
    // not tell "no parent wanted" from "the parent is gone", and only the second cancels the
    // spawn.
    const bool rooted = parent != nullptr;
    AaMgr::Instance().LoadGameObjectAsync(path, [self, under, rooted, path, made, pick](TemplatePtr source) {
        ObjectPoolManager* pool = self.Get();
        if (!pool || !source || (rooted && !under)) return;
        // Two spawns of one path may both be loading before a template is kept. try_emplace keeps
        // the first template, and each callback still makes its own item.
        pool->templates.try_emplace(path, source);
        if (engine::Component* item = pool->MakeItem(source, under.Get(), pick)) made(item);
    });
}

void ObjectPoolManager::DespawnItem(IPoolItem* item, engine::Component* component)
{
    if (!item || !component) return;
    engine::SceneObject* object = item->GetGameObject();
    if (!object) return;
    // Creates the stack when this path is parked for the first time.
    auto& stack = poolDic[item->GetAssetPath()];
    object->SetParent(root.Get(), true);
    object->SetActive(false);
    stack.emplace_back(component);
    // The 21st parked item starts a sweep. Nothing is destroyed at once, so items can still be
    // taken back during the delay.
    if (ParkedCount() > totalMaxCount) StartAutoDestroy();
}

int ObjectPoolManager::ParkedCount() const
{
    int count = 0;
    for (const auto& [path, stack] : poolDic) count += static_cast<int>(stack.size());
    return count;
}

int ObjectPoolManager::ParkedCount(const std::string& path) const
{
    auto it = poolDic.find(path);
    return it == poolDic.end() ? 0 : static_cast<int>(it->second.size());
}

void ObjectPoolManager::StartAutoDestroy()
{
    // While the pool's object is inactive, no sweep routines are started.
    if (!Object().ActiveInHierarchy()) return;
    for (const auto& [path, stack] : poolDic) StartRoutine(DestroyGameObjct(path));
}

// The path is taken by value because the routine outlives the loop that started it. An item parked
// during the wait is destroyed too, while one spawned again has left the stack and survives.
engine::Routine ObjectPoolManager::DestroyGameObjct(std::string path)
{
    co_await engine::WaitSeconds(DestroyDelay);
    auto stack = poolDic.find(path);
    if (stack == poolDic.end()) co_return;
    // The stack is emptied before anything is destroyed, so no doomed item can be handed out. The
    // clear is needed because a moved-from vector has no guaranteed content.
    auto items = std::move(stack->second);
    stack->second.clear();
    for (auto& parked : items) {
        if (engine::Component* item = parked.Get()) engine::Destroy(&item->Object());
    }
}
