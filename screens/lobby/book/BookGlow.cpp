/*
 * Starts and stops an endless turn of a glow object; the tag passed to Spin is the only thing by
 * which Stop finds the tween again.
 */
#include "screens/lobby/book/BookGlow.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace BookGlow {

void Spin(engine::SceneObject* glow, const std::string& tag)
{
    if (!glow) return;
    engine::Tween::LocalRotate(engine::Handle<engine::SceneObject>(glow), {0.f, 0.f, 360.f}, TurnSeconds,
                               engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetId(tag);
}

void Stop(const std::string& tag)
{
    engine::Tween::Kill(tag);
}

}  // namespace BookGlow
