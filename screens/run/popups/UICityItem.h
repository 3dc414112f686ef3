#pragma once
// One row of the city list: the level's number and the defence of its city against the level's boss.
// Template properties: "cityLevelLb", "cityDefenseLb" (Texts).
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
}

class UICityItem : public engine::Component {
public:
    engine::Handle<engine::Text> cityLevelLb, cityDefenseLb;

    // i is the level's index from 0.
    void SetData(int32_t i);

protected:
    void Deserialize(const engine::Properties& properties) override;
};
