#pragma once
// Engine-internal: how Properties resolve references, and where messages say they came from.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/SceneObject.h"

namespace engine::detail {

struct ResolveContext {
    SceneObject* root = nullptr;  // paths start here
    // When cloning a live object: originals inside the cloned subtree map to their copies.
    const std::unordered_map<const SceneObject*, SceneObject*>* remap = nullptr;
    std::string templateName;
    std::string objectPath;
    std::string componentType;

    SceneObject* Resolve(std::string_view path) const
    {
        SceneObject* target = root ? root->Find(path) : nullptr;
        if (target && remap) {
            auto it = remap->find(target);
            if (it != remap->end())
                return it->second;
        }
        return target;
    }
};

}  // namespace engine::detail
