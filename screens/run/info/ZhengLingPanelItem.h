#pragma once
// One bought decree in the decree tab of the run information: its picture and name; a tap tells the
// tab (ZhengLingPanelItemClick), which shows its description bubble.
#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "ui/panels/UIBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ZhengLingPanelItem : public UIBase, public engine::IPointerClickHandler {
public:
    engine::Handle<engine::Image> ImgSelected, ImgZhangLing;
    engine::Handle<engine::Text> zlName, des;
    bool isSelected = false;

    std::string SlName() const;
    std::string Des() const;

    void Init() override {}
    // Arguments: the decree id.
    void Show(const engine::Args& args) override;
    void Hide() override {}
    void Dispose() override {}
    void Close() {}
    void Selected();
    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    void Deserialize(const engine::Properties& properties) override;
};
