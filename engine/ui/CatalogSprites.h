#pragma once
// Sprites from the content catalogue, the resolver SpriteSource uses in the app. Names:
// - "Hero/guanyu.png" (any name ending in .png, .jpg or .jpeg): the whole picture at that address;
// - "Atlas/Common.spriteatlasv2:btn_ok": the sprite "btn_ok" of the atlas at that address;
// - "Common/btn_ok": shorthand for "Atlas/Common.spriteatlasv2:btn_ok".
// An atlas file is SpriteAtlas JSON plus "page": the address of its picture (by default the atlas
// address with the extension replaced by ".png"). Loaded atlases stay in memory, so later requests
// answer at once; a picture stays while something shows it. A failed load is logged and answers null
// (the image then shows its placeholder); the next request of that name tries again. A load running
// when the main catalogue is replaced completes from the new one.
#include <functional>
#include <memory>
#include <string>

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/SpriteSource.h"

namespace engine {

class ContentCatalog;

namespace CatalogSprites {

// Makes this the SpriteSource resolver, loading from the catalogue (the main one when null).
void Install(ContentCatalog* catalog = nullptr);
void Resolve(const std::string& name, SpriteSource::Done done);
void LoadAtlas(const std::string& address, std::function<void(std::shared_ptr<SpriteAtlas>)> done);
// Forgets what was loaded (and what failed).
void Clear();

}  // namespace CatalogSprites

}  // namespace engine
