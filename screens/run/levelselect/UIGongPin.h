#pragma once
// One owned tribute in the level select's row: its icon and name; a tap shows its details.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Text;
class Button;
}  // namespace engine

class UIGongPin : public engine::Component {
public:
    int32_t gongPinID = 0;
    engine::Handle<engine::Image> gongPinImg;
    engine::Handle<engine::Text> gongPinTxt;
    engine::Handle<engine::Button> btn;

    void RefreshInfo(int32_t id);
    void GongPinBtn();

protected:
    void Deserialize(const engine::Properties& properties) override;
    void Start() override;
};
