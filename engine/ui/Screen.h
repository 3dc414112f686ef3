#pragma once
// The output the UI draws to: its size in pixels (the window's, resized by the player, or the
// headless surface's), 540 x 960 when nothing is attached.
namespace engine {

class Renderer;

namespace Screen {
int Width();
int Height();
// Dots per inch of the display the window is on; 160 (a phone's baseline) headless or when unknown.
float Dpi();
// The renderer whose output the UI uses; null detaches it. The caller keeps ownership; a renderer
// destroyed while attached detaches itself (Output() is null from then on).
void SetOutput(Renderer* renderer);
Renderer* Output();
}  // namespace Screen

}  // namespace engine
