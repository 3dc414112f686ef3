#pragma once
// What the object pool asks of a poolable item: its template path (below "UIPrefabs/", without
// ".prefab"; the pool key) and its own scene object. Implemented by item components.
#include <string>

namespace engine {
class SceneObject;
}

class IPoolItem {
public:
    virtual ~IPoolItem() = default;
    virtual std::string GetAssetPath() const = 0;
    virtual engine::SceneObject* GetGameObject() = 0;
};
