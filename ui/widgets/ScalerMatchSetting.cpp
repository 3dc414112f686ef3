/*
 * Compares width over height of the screen with that of the reference and sets the canvas match
 * once on Awake; later size changes need another AutoSetMatch call.
 */
#include "ui/widgets/ScalerMatchSetting.h"

#include "engine/scene/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

void ScalerMatchSetting::Deserialize(const engine::Properties& properties)
{
    properties.Read("standardWidth", standardWidth);
    properties.Read("standardHeight", standardHeight);
}

void ScalerMatchSetting::Awake()
{
    scaler = Object().GetComponent<engine::Canvas>();
    AutoSetMatch();
}

void ScalerMatchSetting::AutoSetMatch()
{
    AutoSetMatch(engine::Screen::Width(), engine::Screen::Height());
}

void ScalerMatchSetting::AutoSetMatch(int screenWidth, int screenHeight)
{
    engine::Canvas* canvas = scaler.Get();
    // Both heights are divisors below.
    if (!canvas || screenHeight <= 0 || standardHeight <= 0) return;
    const float reference = standardWidth / standardHeight;
    const float screen = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    // For 1080 x 2400, 0.5625 exceeds 0.45, so adjustor becomes 1.25 and the match is 0, the
    // width.
    if (reference > screen) adjustor = reference / screen;
    canvas->SetMatchWidthOrHeight(adjustor == 0 ? 1.f : 0.f);
}
