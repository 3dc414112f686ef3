/*
 * A routine plays the icon's movement by starting tweens and waiting next to them, so a wait
 * shorter than its tween lets two movements overlap.
 */
#include "ui/coins/CoinbarEffect.h"

#include "engine/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectMath.h"

void CoinbarEffect::CoinbarEffectAni(engine::Vector3 startPoint, engine::Handle<engine::SceneObject> targetTar)
{
    StartRoutine(BeginCoinbarMove(startPoint, targetTar));
}

engine::Routine CoinbarEffect::BeginCoinbarMove(engine::Vector3 startPoint,
                                                engine::Handle<engine::SceneObject> targetTar)
{
    engine::Handle<engine::SceneObject> self(&Object());
    engine::Tween::Scale(self, 1.f, 0.1f);
    // Scatters up to 1.5 units to either side and up to 1 unit down.
    const engine::Vector3 scattered{startPoint.x + engine::UnseededRandom::Range(-1.5f, 1.5f),
                                    startPoint.y + engine::UnseededRandom::Range(-1.f, 0.f), 0.f};
    engine::Tween::Move(self, scattered, 0.4f);
    co_await engine::WaitSeconds(0.4);
    // The target may have been destroyed during the scatter; then the icon shrinks where it is.
    if (engine::SceneObject* target = targetTar.Get()) {
        engine::Tween::Move(self, engine::WorldPosition(*target), 0.6f);
        // Waits 0.4 s of the 0.6 s flight, so the shrink covers its last 0.2 s.
        co_await engine::WaitSeconds(0.4);
    }
    engine::Tween::Scale(self, 0.f, 0.2f).SetEase(engine::Ease::InOutQuart);
    co_await engine::WaitSeconds(0.2);
}
