#pragma once
// The base of the managers that live on a scene object (audio sources, routines, pooled objects): found
// in the scene, or made on a new top-level object named after the type with "_Singleton". Once a
// component of a type has been destroyed (also at quit), Instance() of that type yields none for good.
#include <string>
#include <typeinfo>

#include "core/singleton/SingletonReset.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

template <class T>
class SceneSingleton : public engine::Component {
public:
    static T* Instance()
    {
        if (applicationIsQuiting) return nullptr;
        if (T* live = instance.Get()) return live;
        T* found = engine::FindFirstActive<T>();
        if (!found) {
            engine::SceneObject* object =
                engine::SceneObject::Create(singleton_detail::TypeName(typeid(T)) + "_Singleton");
            found = object->AddComponent<T>();
        }
        instance = found;
        RegisterResetOnce();
        return found;
    }

    static bool ApplicationIsQuiting() { return applicationIsQuiting; }

protected:
    // Subclasses that override it call this last.
    void OnDestroy() override
    {
        applicationIsQuiting = true;
        RegisterResetOnce();
    }

private:
    static void RegisterResetOnce()
    {
        if (resetRegistered) return;
        resetRegistered = true;
        singleton_detail::RegisterReset([] {
            instance.Reset();
            applicationIsQuiting = false;
            resetRegistered = false;
        });
    }

    static inline engine::Handle<T> instance;
    static inline bool applicationIsQuiting = false;
    static inline bool resetRegistered = false;
};
