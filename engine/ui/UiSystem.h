#pragma once
// The UI's part of the frame: fitting canvases to the screen, drawing every canvas and answering
// raycasts. Canvases are the top-level objects carrying a Canvas, drawn by SortingOrder then by
// top-level order; inside a canvas, hierarchy order (see Graphic.h).
#include <vector>

#include "engine/Math.h"

namespace engine {

class Renderer;
class SceneObject;
class Graphic;
struct AppOptions;

struct RaycastHit {
    SceneObject* object = nullptr;
    Graphic* graphic = nullptr;
};

namespace UiSystem {

// Draws a whole frame into the output: clear, every canvas, end of frame (present).
void RenderFrame(Renderer& output);
// Draws the canvases only (between the caller's BeginFrame and EndFrame).
void DrawCanvases(Renderer& output);
// Every hit at the point, top-most first.
std::vector<RaycastHit> RaycastAll(Vector2 screen);
// The top-most hit's object, or null.
SceneObject* Raycast(Vector2 screen);

// Wires the UI into the frame loop: the input phase (Input::ProcessFrame) and the render phase
// (RenderFrame into the Screen's output), the scene's keep-world-placement hook and the component
// names. Safe to call more than once.
void Install();

// Registers the template names of the UI's own components: "Canvas", "Image", "Text".
void RegisterComponents();

// The app's output: a headless 540 x 960 software surface, or the resizable 540 x 960 window (falling
// back to headless, logged, when no window can be opened). Becomes the Screen's output and stays
// until ShutDownOutput; Install is called too.
void StartOutput(bool headless);
void ShutDownOutput();
// The app start step: StartOutput(options.headless) and sprites from the content catalogue
// (CatalogSprites). Added with AddStartStep in app/main.cpp, before the widgets' step. With --screenshot FILE (or
// $KINGDOMS_SCREENSHOT) the last frame is saved there as a PNG when the app quits.
void StartStep(const AppOptions& options);

}  // namespace UiSystem

}  // namespace engine
