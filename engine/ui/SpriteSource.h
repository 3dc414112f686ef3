#pragma once
// How a sprite name from a template ("Atlas/Common.spriteatlasv2:btn_ok", "Hero/name.png") becomes a
// sprite. The content layer installs the resolver; it calls `done` once, now (cached) or in a later
// frame, with the sprite or null when there is none. Without a resolver every name is missing and
// images show their placeholders.
#include <functional>
#include <string>

#include "engine/render/Sprite.h"

namespace engine::SpriteSource {

using Done = std::function<void(SpritePtr sprite)>;
using Resolver = std::function<void(const std::string& name, Done done)>;

void SetResolver(Resolver resolver);
void Resolve(const std::string& name, Done done);

}  // namespace engine::SpriteSource
