#pragma once
// The glow behind a tips panel's picture: a full turn every 6 s, linear, for as long as the panel
// lives, tagged with the panel object's name so its Dispose can stop it.
#include <string>

namespace engine {
class SceneObject;
}

namespace BookGlow {

inline constexpr float TurnSeconds = 6.f;

void Spin(engine::SceneObject* glow, const std::string& tag);
void Stop(const std::string& tag);

}  // namespace BookGlow
