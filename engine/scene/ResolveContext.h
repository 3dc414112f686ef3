#pragma once
// Engine-internal: how Properties resolve references, and where messages say they came from.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine::detail {

// Objects a path from the instance root reaches, and the clone's object that stands for each.
using RemapList = std::vector<std::pair<Handle<SceneObject>, Handle<SceneObject>>>;

struct ResolveContext {
    SceneObject* root = nullptr;  // paths start here
    // When cloning a live object: originals inside the cloned subtree map to their copies.
    const std::unordered_map<const SceneObject*, SceneObject*>* remap = nullptr;
    // Left by an earlier clone whose instance root stayed outside it.
    const RemapList* earlier = nullptr;
    std::string templateName;
    std::string objectPath;
    std::string componentType;

    SceneObject* Resolve(std::string_view path) const
    {
        SceneObject* target = root ? root->Find(path) : nullptr;
        if (target && earlier)
            for (const auto& [from, to] : *earlier)
                if (from.Get() == target) {
                    target = to.Get();
                    break;
                }
        if (target && remap) {
            auto it = remap->find(target);
            if (it != remap->end()) return it->second;
        }
        return target;
    }
};

}  // namespace engine::detail
