#pragma once
// Joins the app shell to the engine's app runner: registers the shell's component types and adds the
// start step that builds the root scene (the UI root, the tips root and the GameManager object).
namespace engine {
class SceneObject;
}

class GameManager;

namespace AppShell {

void RegisterComponents();
// Hooks the lower folders take from higher ones: the seeded weighted draws take the run seed.
void WireServices();
void AddStartStep();
// The root scene as the start step builds it; also used by tests.
GameManager* BuildRootScene();

}  // namespace AppShell
