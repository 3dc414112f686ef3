#include "engine/ui/Screen.h"

#include <SDL.h>

#include "engine/render/Renderer.h"

namespace engine::Screen {

namespace {
Renderer* output = nullptr;
}

int Width()
{
    return output ? output->Width() : 540;
}

int Height()
{
    return output ? output->Height() : 960;
}

float Dpi()
{
    if (!output || output->IsHeadless() || !SDL_WasInit(SDL_INIT_VIDEO)) return 160.f;
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0 || !(dpi > 0)) return 160.f;
    return dpi;
}

void SetOutput(Renderer* renderer)
{
    output = renderer;
}

Renderer* Output()
{
    return output;
}

}  // namespace engine::Screen
