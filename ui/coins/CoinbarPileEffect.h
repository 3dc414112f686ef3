#pragma once
// A pile of currency icons: dressed by currency, then each icon flies to the target 0.05 s after the
// one before, the fly sound plays, and the target pulses once per two icons; the pile then goes
// inactive, free for reuse.
// Template properties: "coinLayer" (the icons, in order), "coinSprite" (sprite names by currency:
// 1 gold bars, 2 diamonds, 3 tickets, 4 ad-free vouchers; entry 0 unused).
#include <string>
#include <vector>

#include "config/ConfigEnums.h"
#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace engine {
class SceneObject;
}

class CoinbarPileEffect : public engine::Component {
public:
    static constexpr engine::Vector2 StartAnchor{0.f, -358.f};

    std::vector<engine::Handle<engine::SceneObject>> coinLayer;
    std::vector<std::string> coinSprite;

    void StartCoinPos(MoneyEnum moneyEnum);
    void ShowCoinbarPileEffect(engine::Vector3 startPoint, engine::Handle<engine::SceneObject> targetTar);
    engine::Routine BeginCoinbarMove(engine::Vector3 startPoint, engine::Handle<engine::SceneObject> targetTar);
    // The sprite each icon was last dressed with.
    const std::string& DressedSprite() const { return dressed; }

protected:
    void Deserialize(const engine::Properties& properties) override;

private:
    std::string dressed;
};
