#pragma once
// A worn achievement's badge in the player detail. Template property: "image".
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
}

class UIRankAcheveivementItem : public engine::Component {
public:
    engine::Handle<engine::Image> image;

    // An id the achievement table lacks leaves the badge as it was.
    void SetData(int32_t id);

protected:
    void Deserialize(const engine::Properties& properties) override;
};
