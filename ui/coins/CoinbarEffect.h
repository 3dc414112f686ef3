#pragma once
// One icon of a currency pile: pops out around the pile, flies to the target and shrinks away, 1 s
// in all.
#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace engine {
class SceneObject;
}

class CoinbarEffect : public engine::Component {
public:
    void CoinbarEffectAni(engine::Vector3 startPoint, engine::Handle<engine::SceneObject> targetTar);
    engine::Routine BeginCoinbarMove(engine::Vector3 startPoint, engine::Handle<engine::SceneObject> targetTar);
};
