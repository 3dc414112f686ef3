#pragma once
// A new row of a template ("UIPrefabs/" + path + ".prefab") under parent, handed to done with its T;
// nothing is called when the template does not load, the parent went meanwhile or the row lacks T.
#include <functional>
#include <string>

#include "core/assets/AaMgr.h"
#include "engine/scene/SceneObject.h"

template <class T>
void LoadRow(const std::string& path, engine::SceneObject* parent, std::function<void(T*)> done)
{
    if (!parent) return;
    AaMgr::Instance().LoadUIAsync("UIPrefabs/" + path + ".prefab", parent,
                                  [done = std::move(done)](engine::SceneObject* made) {
                                      T* row = made ? made->GetComponent<T>() : nullptr;
                                      if (row && done) done(row);
                                  });
}
