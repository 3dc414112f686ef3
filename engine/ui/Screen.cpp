#include "engine/ui/Screen.h"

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

void SetOutput(Renderer* renderer)
{
    output = renderer;
}

Renderer* Output()
{
    return output;
}

}  // namespace engine::Screen
