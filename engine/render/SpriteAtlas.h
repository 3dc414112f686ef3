#pragma once
// Many sprites over one bitmap, looked up by name. The atlas file is our JSON:
//   {"sprites": [{"name": "btn", "x": 0, "y": 0, "w": 64, "h": 32, "border": [8, 8, 8, 8],
//                 "pivot": [0.5, 0.5]}, ...]}
// with x, y from the bitmap's top left and border as left, bottom, right, top (both optional).
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteAtlas {
public:
    // nullptr (error set) when the JSON is malformed; entries with bad fields are skipped and named
    // in `error` while the rest load.
    static std::shared_ptr<SpriteAtlas> Parse(std::string_view json, std::shared_ptr<Bitmap> page,
                                              std::string* error = nullptr);

    void Add(SpritePtr sprite);
    // None for a name the atlas lacks, silently.
    SpritePtr GetSprite(std::string_view name) const;
    std::size_t Count() const { return sprites.size(); }
    std::vector<std::string> Names() const;

private:
    std::unordered_map<std::string, SpritePtr> sprites;
};

}  // namespace engine
