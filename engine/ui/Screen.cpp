/*
 * Holds the one renderer the UI measures against and answers size and density queries from it,
 * with fixed values when none is usable.
 */
#include "engine/ui/Screen.h"

#include <SDL.h>

#include "engine/render/Renderer.h"

namespace engine::Screen {

namespace {
Renderer* output = nullptr;
// Expires with the renderer, so Output can return null instead of a dangling pointer.
std::weak_ptr<const void> outputAlive;
}  // namespace

int Width()
{
    Renderer* out = Output();
    return out ? out->Width() : 540;
}

int Height()
{
    Renderer* out = Output();
    return out ? out->Height() : 960;
}

float Dpi()
{
    Renderer* out = Output();
    if (!out || out->IsHeadless() || !SDL_WasInit(SDL_INIT_VIDEO)) return 160.f;
    float dpi = 0;
    // Asks for display 0; a failed call, zero or NaN gives 160.
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0 || !(dpi > 0)) return 160.f;
    return dpi;
}

void SetOutput(Renderer* renderer)
{
    output = renderer;
    outputAlive = renderer ? renderer->Liveness() : std::weak_ptr<const void>();
}

Renderer* Output()
{
    return output && !outputAlive.expired() ? output : nullptr;
}

}  // namespace engine::Screen
